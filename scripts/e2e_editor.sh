#!/bin/bash
# The glyph editor end to end: a click on glyph 0x41 of the SeaBIOS 8x16
# font opens the editor beside the main window; two strokes and a click in
# its grid, Enter, then F3 and Enter on the file-changed prompt ("Сохpанить
# и выйти") leave exactly the drawn rows changed in the file on disk.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

here="$(cd "$(dirname "$0")" && pwd)"
rom="$E2E_TMP/vgabios.bin"
cp /usr/share/seabios/vgabios-stdvga.bin "$rom" || e2e_fail "no SeaBIOS image"
cp "$rom" "$E2E_TMP/original.bin"

e2e_start_on "$rom" -f:16 -o:29632
wid=$MAIN
e2e_shot "$E2E_TMP/main.png" "$wid"
read -r tx ty <<<"$(python3 "$here/glyph_screen.py" origin "$E2E_TMP/main.png")" ||
  e2e_fail "no glyph table in the main window"
read -r wx wy ww wh <<<"$(e2e_window_geometry "$wid")"

# Glyph 0x41 lies in column 4, row 1.
e2e_click 1 $((wx + tx + 5 * 26 + 13)) $((wy + ty + 2 * 26 + 13))
ed="$(e2e_wait_window 'Редактоp значков' 10)"
e2e_wait_focus "$ed"
# The grid is drawn once the editor has been placed beside the main window.
editor_grid() {
  e2e_shot "$E2E_TMP/editor.png" "$ed"
  python3 "$here/nine_screen.py" grid "$E2E_TMP/editor.png"
}
e2e_wait_for "no pixel grid in the editor" 20 editor_grid >/dev/null
read -r ex ey ew eh <<<"$(e2e_window_geometry "$ed")"
e2e_log "main at $wx,$wy ${ww}x$wh, editor at $ex,$ey ${ew}x$eh"
# Beside the main window: its left edge at the main frame's right edge, the
# bottom edges level (the window system may add a border of its own).
[ $((ex - (wx + ww))) -ge -4 ] && [ $((ex - (wx + ww))) -le 4 ] ||
  e2e_fail "editor not right of the main window"
[ $((ey + eh - (wy + wh))) -ge -4 ] && [ $((ey + eh - (wy + wh))) -le 4 ] ||
  e2e_fail "editor not level with the main window"

read -r gx gy s <<<"$(editor_grid)" || e2e_fail "no pixel grid in the editor"
e2e_log "grid at $gx,$gy, cells of $s pixels"
[ "$s" -ge 4 ] || e2e_fail "grid cells of $s pixels"
# Screen centre of pixel (column, row), row 0 at the top.
px() { echo $((ex + gx + $1 * s + s / 2)); }
py() { echo $((ey + gy + $1 * s + s / 2)); }

# Row 0 of 'A' is blank: a stroke over columns 1 to 4 sets them (0x78).
e2e_drag 1 "$(px 1)" "$(py 0)" "$(px 4)" "$(py 0)"
# Row 7 is 1111 1110: a stroke starting on set column 1 clears 1 to 5 (0x82).
e2e_drag 1 "$(px 1)" "$(py 7)" "$(px 5)" "$(py 7)"
# A click on blank pixel (7, 15) sets it (0x01).
e2e_click 1 "$(px 7)" "$(py 15)"
e2e_wait_for "the strokes are not on the grid" 20 e2e_window_changed "$ed" "$E2E_TMP/editor.png"
e2e_shot "$E2E_TMP/edited.png" "$ed"
e2e_key Return
e2e_until 10 e2e_hidden 'Редактоp значков' || e2e_fail "Enter did not close the editor"

e2e_activate "$wid"
e2e_key F3
e2e_wait_exit_prompt
e2e_shot "$E2E_TMP/prompt.png"
e2e_key Return
code="$(e2e_wait_exit)"
[ "$code" = 0 ] || e2e_fail "exit code $code"

python3 "$here/nine_screen.py" edited "$E2E_TMP/original.bin" "$rom" $((29632 + 0x41 * 16)) \
  0=0x78 7=0x82 15=0x01 || e2e_fail "the saved file does not hold exactly the drawn rows"
e2e_pass
