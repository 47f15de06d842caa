#!/bin/bash
# Slides the 8x16 view of the SeaBIOS VGA BIOS from offset 0 to its font at
# 29632 with the navigation keys, checks every glyph cell on the screen
# against the file, quits with F3 and starts again without options: the
# history brings back the same view.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

here="$(cd "$(dirname "$0")" && pwd)"
rom="$E2E_TMP/vgabios.bin"
cp /usr/share/seabios/vgabios-stdvga.bin "$rom" || e2e_fail "no SeaBIOS image"

e2e_start_on "$rom" -f:16
wid=$MAIN

# 29632 = 7 * 4096 (End) + 3 * 256 (Page Down) + 192 (Right).
for _ in 1 2 3 4 5 6 7; do e2e_key End; done
for _ in 1 2 3; do e2e_key Page_Down; done
keys=()
for _ in $(seq 192); do keys+=(Right); done
# The program takes its keys in order; a short gap between them is enough.
E2E_KEY_DELAY=8 e2e_key "${keys[@]}"

# True when the table shows the 8x16 font at 29632.
shows_font() {
  e2e_screenshot "$shot" "$wid"
  python3 "$here/glyph_screen.py" check "$shot" "$rom" 29632 16
}
shot="$E2E_TMP/navigated.png"
e2e_until 20 shows_font ||
  { e2e_keep_shots; e2e_fail "the table does not show the 8x16 font at 29632 (screenshot $shot)"; }

e2e_key F3
code="$(e2e_wait_exit)" || e2e_fail "pmvexa did not end after F3"
[ "$code" = 0 ] || e2e_fail "exit code $code after F3"

# The same file without -f:16: the history remembers 8x16 at 29632.
e2e_start_on "$rom"
wid=$MAIN
shot="$E2E_TMP/recalled.png"
shows_font ||
  { e2e_keep_shots; e2e_fail "the view was not recalled from the history (screenshot $shot)"; }
e2e_key F3
e2e_wait_exit >/dev/null || e2e_fail "pmvexa did not end the second time"
e2e_keep_shots
e2e_pass
