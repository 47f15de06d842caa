#!/bin/bash
# The 9xN window end to end: a file with the SeaBIOS 8x16 font followed by a
# 9x16 record list. F9 shows the records beside the main window; a button-1
# drag moves record 0x4D to the free code 0x5A; F3 and Enter on the
# file-changed prompt save a list that is still ascending, with the glyph
# under its new code.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

here="$(cd "$(dirname "$0")" && pwd)"
file="$E2E_TMP/font9.bin"
python3 "$here/nine_screen.py" build /usr/share/seabios/vgabios-stdvga.bin "$file" ||
  e2e_fail "cannot build the test file"
cp "$file" "$E2E_TMP/original.bin"

e2e_start_on "$file" -f:16
wid=$MAIN
e2e_key F9
nine="$(e2e_wait_window '^Escape - ' 10)"
e2e_wait_painted "$nine"
read -r wx wy ww wh <<<"$(e2e_window_geometry "$wid")"
read -r nx ny nw nh <<<"$(e2e_window_geometry "$nine")"
e2e_log "main at $wx,$wy ${ww}x$wh, 9xN at $nx,$ny ${nw}x$nh"
[ $((nx - (wx + ww))) -ge -4 ] && [ $((nx - (wx + ww))) -le 4 ] ||
  e2e_fail "9xN window not right of the main window"
[ "$ny" = "$wy" ] && [ "$nw" = "$ww" ] && [ "$nh" = "$wh" ] ||
  e2e_fail "9xN window not level with the main window or not of its size"

e2e_shot "$E2E_TMP/both.png"
e2e_shot "$E2E_TMP/nine.png" "$nine"
python3 "$here/nine_screen.py" table "$E2E_TMP/nine.png" "$file" ||
  e2e_fail "the 9xN window does not show the records"
read -r tx ty <<<"$(python3 "$here/glyph_screen.py" origin "$E2E_TMP/nine.png")"

# 0x4D: column 4, row 13; 0x5A: column 5, row 10. The drag is done step by
# step so that the drag window can be photographed on the way.
x1=$((nx + tx + 5 * 26 + 13)); y1=$((ny + ty + 14 * 26 + 13))
x2=$((nx + tx + 6 * 26 + 13)); y2=$((ny + ty + 11 * 26 + 13))
e2e_shot "$E2E_TMP/before_drag.png" "$nine"
e2e_move_pointer "$x1" "$y1"
xdotool mousedown 1
# steps FROM TO: the pointer's moves I/12 of the way for I from FROM to TO.
steps() {
  local i
  for i in $(seq "$1" "$2"); do
    xdotool mousemove $((x1 + (x2 - x1) * i / 12)) $((y1 + (y2 - y1) * i / 12))
    # Pacing, not waiting: each step must reach the program as a motion of
    # its own (queued motions are merged), as a hand makes them.
    sleep 0.05
  done
}
steps 1 6
drag_shown() { [ -n "$(e2e_drag_windows)" ]; }
e2e_until 10 drag_shown || e2e_fail "no 26 by 26 drag window during the drag"
drag="$(e2e_drag_windows | tail -n 1)"
e2e_shot "$E2E_TMP/dragging.png"
e2e_shot "$E2E_TMP/drag_window.png" "$drag"
steps 7 11
e2e_move_pointer "$x2" "$y2"
xdotool mouseup 1
no_drag() { [ -z "$(e2e_drag_windows)" ]; }
e2e_wait_for "the drag window stayed after the drop" 20 no_drag
e2e_wait_for "the drop did not change the 9xN window" 20 e2e_window_changed "$nine" "$E2E_TMP/before_drag.png"
e2e_shot "$E2E_TMP/moved.png" "$nine"

e2e_activate "$wid"
e2e_key F3
e2e_wait_exit_prompt
e2e_key Return
code="$(e2e_wait_exit)"
[ "$code" = 0 ] || e2e_fail "exit code $code"

python3 "$here/nine_screen.py" moved "$E2E_TMP/original.bin" "$file" 0x4D 0x5A ||
  e2e_fail "the saved record list is not the move of 0x4D to 0x5A"
python3 "$here/nine_screen.py" table "$E2E_TMP/moved.png" "$file" ||
  e2e_fail "the 9xN window did not show the moved record"
e2e_pass
