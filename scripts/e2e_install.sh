# The installed program finds its recoding library in the install's own
# lib folder, and only there: installs the build into a private prefix,
# starts bin/pmvexa from it and looks at the libraries the process mapped.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

build=$(dirname "$(dirname "$PMVEXA")")
prefix="$E2E_TMP/prefix"
cmake --install "$build" --prefix "$prefix" > "$E2E_TMP/install.log" 2>&1 ||
  { cat "$E2E_TMP/install.log" >&2; e2e_fail "cmake --install failed"; }
[ -x "$prefix/bin/pmvexa" ] || e2e_fail "no bin/pmvexa in the install"
[ -x "$prefix/bin/pmvexa-tool" ] || e2e_fail "no bin/pmvexa-tool in the install"
# The tool runs without a display and links no Qt.
env -u DISPLAY "$prefix/bin/pmvexa-tool" --version | grep -q '^pmvexa-tool ' || e2e_fail "pmvexa-tool --version"
if ldd "$prefix/bin/pmvexa-tool" | grep -q 'libQt'; then e2e_fail "pmvexa-tool links Qt"; fi
library=$(find "$prefix" -name libxltkit.so | head -n 1)
[ -n "$library" ] || e2e_fail "no libxltkit.so in the install"
case "$library" in "$prefix"/lib/*) ;; *) e2e_fail "libxltkit.so is not in a lib folder: $library" ;; esac
grep -qx 'Exec=pmvexa %f' "$prefix/share/applications/pmvexa.desktop" || e2e_fail "no desktop entry"
[ -s "$prefix/share/icons/hicolor/48x48/apps/pmvexa.png" ] || e2e_fail "no icon"

# Which libxltkit.so the running program has mapped, if any.
mapped_library() { grep -o '/[^ ]*libxltkit\.so$' "/proc/$APP_PID/maps" | head -n 1; }

# Started from a folder that holds a copy of the library: the installed
# one is used. The library is loaded once the main window has painted.
mkdir -p "$E2E_TMP/elsewhere"
cp "$library" "$E2E_TMP/elsewhere/"
PMVEXA="$prefix/bin/pmvexa"
cd "$E2E_TMP/elsewhere"
e2e_start_app
e2e_wait_window '.' 60 > /dev/null
maps_installed() { [ "$(mapped_library)" = "$(realpath "$library")" ]; }
e2e_until 20 maps_installed || e2e_fail "mapped '$(mapped_library)', expected $library"
kill "$APP_PID"
e2e_wait_exit 20 > /dev/null

# Without the installed library the copy in the current folder is not taken:
# the program says so in a message box over its main window.
rm "$library"
e2e_start_app
e2e_wait_window '.' 60 > /dev/null
e2e_wait_count '^pmVexa$' 2
[ -z "$(mapped_library)" ] || e2e_fail "loaded $(mapped_library) with no library installed"
kill "$APP_PID"
e2e_wait_exit 20 > /dev/null
e2e_pass
