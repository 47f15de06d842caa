# Installs the Debian packages a command needs, when some are missing.
#   ensure_packages <package>...
# As root: "apt-get update" (once per call) and "apt-get install -y". As
# another user: prints the one command to run and ends the caller with 1.

ensure_packages() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  # Several builds may install at once: one at a time, each waiting for
  # dpkg's own lock too.
  (
    flock 9
    apt-get -o DPkg::Lock::Timeout=600 update &&
      apt-get -o DPkg::Lock::Timeout=600 install -y "${missing[@]}"
  ) 9>/var/lock/pmvexa-packages.lock || exit 1
}

# What building and running need.
# libfontconfig-dev: the layer starts fontconfig itself, before the display is
# open (platform/window/pm_thread_beside.cpp).
# zlib1g-dev: gzip-compressed fonts (.psf.gz, .pcf.gz, .bdf.gz) and the gzip
# members the font finder reads inside the data.
# liblzma-dev, libzstd-dev, libbz2-dev, liblz4-dev, pkg-config: the xz, LZMA,
# Zstandard, bzip2 and LZ4 streams, whole files and members inside the data.
PMVEXA_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools zlib1g-dev libfontconfig-dev
  liblzma-dev libzstd-dev libbz2-dev liblz4-dev pkg-config)
# qt6-translations-l10n holds Qt's own Russian texts (qtbase_ru.qm), for the file
# dialogs and standard buttons.
PMVEXA_RUN_PACKAGES=(seabios fonts-dejavu-core qt6-translations-l10n)
# What the tests add: GoogleTest, Google Benchmark, the X tools of the
# end-to-end scripts (python3 reads their screenshots; openbox is the window
# manager of the dialog checks), and clang with its libFuzzer runtime.
PMVEXA_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool imagemagick
  x11-utils xauth openbox clang libclang-rt-14-dev python3)
# The real consumers of exported fonts and a console font to import:
# psfxtable, FontForge, bdftopcf, console-cyrillic's PSF fonts.
PMVEXA_TEST_PACKAGES+=(kbd fontforge-nox xfonts-utils console-cyrillic)
# The console fonts that the font finder's tests find (PSF1, PSF2 and DOS
# code-page files).
PMVEXA_TEST_PACKAGES+=(console-setup-linux console-data)
# The interchange checks: pcf2bdf decodes PCF independently, bdf2psf (and its
# equivalents tables) makes console fonts of BDF, gcc compiles the C arrays;
# the X11 misc fonts (8x13, Terminus) and Unifont are real PCF and BDF input.
PMVEXA_TEST_PACKAGES+=(pcf2bdf bdf2psf gcc xfonts-base xfonts-terminus unifont)
# The save tests set and compare ACLs and extended attributes: setfacl and
# getfacl (acl), setfattr and getfattr (attr).
PMVEXA_TEST_PACKAGES+=(acl attr)
# The compressors whose streams the finder and the document reader must
# know as their own tools write them.
PMVEXA_TEST_PACKAGES+=(xz-utils zstd bzip2 lz4)
# Libraries whose fonts the finder's real-case tests find at the offsets
# their own data pointers name: libaa's aa_font* records.
PMVEXA_TEST_PACKAGES+=(libaa1)
# The package checks: dpkg-shlibdeps (dpkg-dev) computes the package's
# dependencies, lintian judges it, groff and man render the manual pages,
# desktop-file-validate and appstreamcli check the desktop entry and the
# metainfo.
PMVEXA_TEST_PACKAGES+=(dpkg-dev lintian groff-base man-db desktop-file-utils appstream)
