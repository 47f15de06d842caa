# The Debian package: builds it with CPack from a Release build of its own
# (build-test/package-release, kept between runs), checks its fields and
# lintian, installs it with dpkg into a fresh root, runs both programs from
# there (the editor must load the recoding library of the package), checks
# the manual pages, the desktop entry, the metainfo and the completion as
# installed, and removes it again.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

source_dir=$(cd "$E2E_SCRIPTS/.." && pwd)
build=$(dirname "$(dirname "$PMVEXA")")
release="$build/package-release"
version=$(sed -n 's/^project(pmVexa VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || e2e_fail "no version in project() of CMakeLists.txt"

# ---------------------------------------------------------------- build
e2e_log "building the Release programs in $release"
if [ ! -f "$release/CMakeCache.txt" ]; then
  cmake -S "$source_dir" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DPMVEXA_TESTS=OFF -DPMVEXA_BENCH=OFF > "$E2E_TMP/configure.log" 2>&1 ||
    { cat "$E2E_TMP/configure.log" >&2; e2e_fail "cmake configure failed"; }
fi
cmake --build "$release" -j"${PMVEXA_JOBS:-2}" > "$E2E_TMP/build.log" 2>&1 ||
  { tail -n 40 "$E2E_TMP/build.log" >&2; e2e_fail "the Release build failed"; }
deb="$release/pmvexa_${version}_amd64.deb"
rm -f "$deb"
(cd "$release" && cpack -G DEB) > "$E2E_TMP/cpack.log" 2>&1 ||
  { cat "$E2E_TMP/cpack.log" >&2; e2e_fail "cpack -G DEB failed"; }
[ -s "$deb" ] || e2e_fail "cpack made no $(basename "$deb")"

# ---------------------------------------------------------------- the package itself
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pmvexa ] || e2e_fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || e2e_fail "Version: $(field Version), project() says $version"
[ "$(field Architecture)" = amd64 ] || e2e_fail "Architecture: $(field Architecture)"
case "$(field Section)" in fonts | utils) ;; *) e2e_fail "Section: $(field Section)" ;; esac
field Maintainer | grep -qE '^[^<]+ <[^@ ]+@[^> ]+>$' || e2e_fail "Maintainer: $(field Maintainer)"
[ "$(field Description | wc -l)" -ge 3 ] || e2e_fail "no long description"
# Computed from the binaries: Qt's widgets for the editor, zlib for both.
for library in libqt6widgets6 zlib1g libc6; do
  field Depends | grep -qw "$library" || e2e_fail "Depends lacks $library: $(field Depends)"
done

# lintian: no error, and every warning is one the README names.
lintian "$deb" > "$E2E_TMP/lintian.log" 2>&1
grep '^E:' "$E2E_TMP/lintian.log" && e2e_fail "lintian reports errors"
install_section=$(sed -n '/^## Install$/,/^## /p' "$source_dir/README.md")
for tag in $(sed -n 's/^W: [^ ]* \([a-z0-9-]*\).*/\1/p' "$E2E_TMP/lintian.log" | sort -u); do
  grep -qF "$tag" <<< "$install_section" || e2e_fail "lintian warns $tag, which the README does not name"
done

# ---------------------------------------------------------------- install into a fresh root
root="$E2E_TMP/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/log"
: > "$root/var/lib/dpkg/status"
dpkg_root() { dpkg --root="$root" --force-not-root --force-script-chrootless "$@"; }
# The fresh root holds no libraries: the dependencies are the machine's.
dpkg_root --force-depends -i "$deb" > "$E2E_TMP/dpkg.log" 2>&1 ||
  { cat "$E2E_TMP/dpkg.log" >&2; e2e_fail "dpkg -i into the fresh root failed"; }
dpkg_root -L pmvexa > "$E2E_TMP/listed" || e2e_fail "dpkg -L pmvexa"
for file in /usr/bin/pmvexa /usr/bin/pmvexa-tool /usr/share/applications/pmvexa.desktop \
  /usr/share/icons/hicolor/48x48/apps/pmvexa.png /usr/share/man/man1/pmvexa.1.gz \
  /usr/share/man/man1/pmvexa-tool.1.gz /usr/share/bash-completion/completions/pmvexa-tool \
  /usr/share/metainfo/org.example.pmvexa.metainfo.xml /usr/share/doc/pmvexa/copyright; do
  grep -qx "$file" "$E2E_TMP/listed" || e2e_fail "dpkg -L does not list $file"
  [ -s "$root$file" ] || e2e_fail "$file is not installed"
done
library=$(grep '/libxltkit\.so$' "$E2E_TMP/listed")
case "$library" in /usr/lib/*/pmvexa/libxltkit.so | /usr/lib/pmvexa/libxltkit.so) ;;
  *) e2e_fail "the recoding library is not in the package's private folder: '$library'" ;; esac

# pmvexa-tool runs from the root, without a display.
tool="$root/usr/bin/pmvexa-tool"
[ "$(env -u DISPLAY "$tool" --version)" = "pmvexa-tool $version" ] || e2e_fail "pmvexa-tool --version"
env -u DISPLAY "$tool" info /usr/share/seabios/vgabios-stdvga.bin > "$E2E_TMP/info" ||
  e2e_fail "pmvexa-tool info failed"
grep -qx $'rom\tdirect' "$E2E_TMP/info" || e2e_fail "pmvexa-tool info: $(cat "$E2E_TMP/info")"

# The manual pages as installed: groff has nothing to say, man renders them.
for page in pmvexa pmvexa-tool; do
  gz="$root/usr/share/man/man1/$page.1.gz"
  gzip -t "$gz" || e2e_fail "$page.1.gz is no gzip file"
  warnings=$(zcat "$gz" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || e2e_fail "groff warns on $page.1: $warnings"
  MANWIDTH=80 man -l "$gz" 2> /dev/null | grep -q "^NAME" || e2e_fail "man -l does not render $page.1.gz"
done

# The desktop entry, its file types, the metainfo.
desktop="$root/usr/share/applications/pmvexa.desktop"
desktop-file-validate "$desktop" > "$E2E_TMP/desktop.log" 2>&1 || { cat "$E2E_TMP/desktop.log" >&2; e2e_fail "desktop-file-validate"; }
grep -qiE 'error|warning' "$E2E_TMP/desktop.log" && { cat "$E2E_TMP/desktop.log" >&2; e2e_fail "desktop-file-validate complains"; }
for type in application/x-font-linux-psf application/x-font-bdf application/x-font-pcf; do
  grep '^MimeType=' "$desktop" | grep -qF "$type;" || e2e_fail "the desktop entry lacks $type"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.pmvexa.metainfo.xml" > "$E2E_TMP/appstream.log" 2>&1 ||
  { cat "$E2E_TMP/appstream.log" >&2; e2e_fail "appstreamcli validate"; }

# The completion as installed: Tab after "pmvexa-tool con".
completion=$(bash -c 'source "$1"; COMP_WORDS=(pmvexa-tool con); COMP_CWORD=1; _pmvexa_tool; echo "${COMPREPLY[*]}"' \
  _ "$root/usr/share/bash-completion/completions/pmvexa-tool")
[ "$completion" = convert ] || e2e_fail "completion of 'pmvexa-tool con' gives '$completion'"

# ---------------------------------------------------------------- the editor from the root
PMVEXA="$root/usr/bin/pmvexa"
# -? shows the help text in a message box and ends with 0 once it is closed.
e2e_start_app '-?'
box=$(e2e_wait_window '.' 60)
e2e_activate "$box"
e2e_key Return
[ "$(e2e_wait_exit 20)" = 0 ] || e2e_fail "pmvexa -? did not end with 0"

# The editor maps the package's recoding library, not the build's.
mapped_library() { grep -o '/[^ ]*libxltkit\.so$' "/proc/$APP_PID/maps" | head -n 1; }
maps_packaged() { [ "$(mapped_library)" = "$(realpath "$root$library")" ]; }
e2e_start_on /usr/share/seabios/vgabios-stdvga.bin -f:16 -o:29632
e2e_until 20 maps_packaged || e2e_fail "mapped '$(mapped_library)', expected $root$library"
e2e_quit_app

# ---------------------------------------------------------------- removal
dpkg_root -r pmvexa > "$E2E_TMP/remove.log" 2>&1 || { cat "$E2E_TMP/remove.log" >&2; e2e_fail "dpkg -r failed"; }
left=$(find "$root/usr" -type f 2> /dev/null)
[ -z "$left" ] || e2e_fail "files left after removal: $left"
e2e_pass
