# Makes the screenshot of the AppStream metainfo: the main window on the
# SeaBIOS VGA BIOS image with its 8x16 font in view, in English, under the
# end-to-end harness's Xvfb display.
#   bash scripts/make_screenshot.sh <path-to-pmvexa> [out.png]
# The default output is packaging/screenshots/main-window.png.
source "$(dirname "$0")/lib/e2e.sh"
out=${2:-$(dirname "$0")/../packaging/screenshots/main-window.png}
e2e_init "$1"
export PMVEXA_LANG=en
# A sanitizer build runs as under ctest.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(dirname "$0")/../tests/lsan.supp:print_suppressions=0}
e2e_start_on /usr/share/seabios/vgabios-stdvga.bin -f:16 -o:29632
e2e_screenshot "$E2E_TMP/main.png" "$MAIN"
e2e_quit_app
mkdir -p "$(dirname "$out")"
# No time or name chunks: the same window gives the same file.
"$E2E_CONVERT" "$E2E_TMP/main.png" -strip "$out" || e2e_fail "cannot write $out"
e2e_log "wrote $out"
e2e_pass
