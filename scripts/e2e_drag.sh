#!/bin/bash
# Drags glyph 0x41 of the SeaBIOS 8x16 font onto 0x42 with button 1, closes
# with F3 and answers the file-changed prompt with Enter ("Сохpанить и
# выйти"): the file on disk has exactly those two glyphs exchanged.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

here="$(cd "$(dirname "$0")" && pwd)"
rom="$E2E_TMP/vgabios.bin"
cp /usr/share/seabios/vgabios-stdvga.bin "$rom" || e2e_fail "no SeaBIOS image"
cp "$rom" "$E2E_TMP/original.bin"

e2e_start_on "$rom" -f:16 -o:29632
wid=$MAIN

shot="$E2E_TMP/before.png"
e2e_screenshot "$shot" "$wid"
read -r tx ty <<<"$(python3 "$here/glyph_screen.py" origin "$shot")" ||
  { e2e_keep_shots; e2e_fail "no glyph table on the screen"; }
read -r wx wy _ _ <<<"$(e2e_window_geometry "$wid")"

# Centres of the cells of 0x41 (column 4, row 1) and 0x42 (column 4, row 2)
# on the screen.
x1=$((wx + tx + 5 * 26 + 13)); y1=$((wy + ty + 2 * 26 + 13))
x2=$((wx + tx + 5 * 26 + 13)); y2=$((wy + ty + 3 * 26 + 13))
e2e_drag 1 "$x1" "$y1" "$x2" "$y2"
e2e_wait_for "the drop did not change the table" 20 e2e_window_changed "$wid" "$shot"
e2e_screenshot "$E2E_TMP/dropped.png" "$wid"

e2e_key F3
# The prompt's ground (0, 127, 127) must be in front of the main window.
e2e_until 20 e2e_exit_prompt_shown || { e2e_keep_shots; e2e_fail "the file-changed prompt is not visible"; }
e2e_key Return
code="$(e2e_wait_exit)" || e2e_fail "pmvexa did not end after the prompt"
[ "$code" = 0 ] || e2e_fail "exit code $code"

python3 "$here/glyph_screen.py" exchanged "$E2E_TMP/original.bin" "$rom" 29632 16 0x41 0x42 ||
  { e2e_keep_shots; e2e_fail "the saved file is not the exchange of glyphs 0x41 and 0x42"; }
e2e_keep_shots
e2e_pass
