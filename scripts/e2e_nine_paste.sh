#!/bin/bash
# A paste of several glyphs into the 9xN window, by hand: on the 8x16 font
# with its 9x16 record list (scripts/nine_screen.py build), Ctrl+arrows
# put the main table's cursor on 0x54, a Shift+click on 0x59 selects 0x54
# to 0x59 and Ctrl+C copies them; in the 9xN window Ctrl+arrows go to 0x54
# and Ctrl+V pastes: the records 0x54 and 0x56 to 0x59 take their codes'
# glyphs, 0x55 has no record, and a message over the 9xN window says "5 /
# 1". Ctrl+Z there, with no click after the message, takes the whole paste
# back, Ctrl+Y brings it again. Then 0x76 to 0x79,
# selected with Shift+Ctrl+Down, pasted at 0x76: the list ends at 0x77, "2 /
# 2". F3 saves, and the file holds exactly the pasted glyphs.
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
read -r wx wy _ _ <<<"$(e2e_window_geometry "$wid")"
e2e_shot "$E2E_TMP/main.png" "$wid"
read -r tx ty <<<"$(python3 "$here/glyph_screen.py" origin "$E2E_TMP/main.png")"

# The message boxes have the program's name as their title, as the main
# window's title begins.
boxes() { xdotool search --onlyvisible --name '^pmVexa' 2>/dev/null | wc -l; }
box_shown() { [ "$(boxes)" -ge 2 ]; }
box_gone() { [ "$(boxes)" -lt 2 ]; }
nine_changed() { e2e_window_changed "$nine" "$1"; }
nine_same() { e2e_same_window "$nine" "$1"; }
# A screenshot of the 9xN window that the next one equals: it has painted.
nine_settled() { e2e_screenshot "$1" "$nine" && nine_same "$1"; }

paste_with_message() {  # <shot name>
  e2e_key ctrl+v
  e2e_wait_for "no message after the paste" 10 box_shown
  # Centred on the 9xN window, which it thus is not hidden behind.
  local box bx bw nx nw
  box="$(e2e_wait_window '^pmVexa$' 5)"
  read -r bx _ bw _ <<<"$(e2e_window_geometry "$box")"
  read -r nx _ nw _ <<<"$(e2e_window_geometry "$nine")"
  [ $((bx + bw / 2 - nx - nw / 2)) -ge -4 ] && [ $((bx + bw / 2 - nx - nw / 2)) -le 4 ] ||
    e2e_fail "the message box at x $bx (width $bw) is not over the 9xN window at $nx (width $nw)"
  e2e_shot "$E2E_TMP/$1.png"
  e2e_key Return
  e2e_wait_for "the message stayed" 10 box_gone
}

e2e_log "select 0x54 to 0x59 in the main table: Ctrl+arrows, then Shift+click"
e2e_activate "$wid"
e2e_key ctrl+Right ctrl+Right ctrl+Right ctrl+Right ctrl+Right ctrl+Down ctrl+Down ctrl+Down ctrl+Down
# 0x59: column 5, row 9, behind the label row and column.
e2e_move_pointer $((wx + tx + 6 * 26 + 13)) $((wy + ty + 10 * 26 + 13))
xdotool keydown shift click 1 keyup shift
e2e_wait_for "the Shift+click did not select" 10 e2e_window_changed "$wid" "$E2E_TMP/main.png"
e2e_shot "$E2E_TMP/selection.png" "$wid"
e2e_key ctrl+c

e2e_log "paste at 0x54 in the 9xN window"
e2e_activate "$nine"
e2e_screenshot "$E2E_TMP/nine_start.png" "$nine"
e2e_key ctrl+Right ctrl+Right ctrl+Right ctrl+Right ctrl+Right ctrl+Down ctrl+Down ctrl+Down ctrl+Down
e2e_wait_for "the 9xN cursor did not move" 10 nine_changed "$E2E_TMP/nine_start.png"
e2e_wait_for "the 9xN window did not settle" 10 nine_settled "$E2E_TMP/nine_before.png"
paste_with_message paste_message
e2e_wait_for "the paste did not change the 9xN window" 10 nine_changed "$E2E_TMP/nine_before.png"
e2e_wait_for "the 9xN window did not settle" 10 nine_settled "$E2E_TMP/nine_pasted.png"

e2e_log "Ctrl+Z takes the paste back whole, Ctrl+Y brings it again"
# No click in between: the keys go back to the 9xN window with the box.
e2e_key ctrl+z
e2e_wait_for "Ctrl+Z did not undo the paste" 10 nine_same "$E2E_TMP/nine_before.png"
e2e_key ctrl+y
e2e_wait_for "Ctrl+Y did not redo the paste" 10 nine_same "$E2E_TMP/nine_pasted.png"

e2e_log "0x76 to 0x79 pasted at 0x76: past the end of the list"
e2e_activate "$wid"
# From 0x59 (column 5, row 9) to 0x76 (column 7, row 6); the plain moves
# end the selection.
e2e_key ctrl+Right ctrl+Right ctrl+Up ctrl+Up ctrl+Up shift+ctrl+Down shift+ctrl+Down shift+ctrl+Down
e2e_key ctrl+c
e2e_activate "$nine"
# From 0x54 (column 5, row 4) to 0x76.
e2e_key ctrl+Right ctrl+Right ctrl+Down ctrl+Down
paste_with_message paste_message_end
e2e_wait_for "the 9xN window did not settle" 10 nine_settled "$E2E_TMP/nine_end.png"
e2e_keep_shots

e2e_activate "$wid"
e2e_key F3
e2e_wait_exit_prompt
e2e_key Return
code="$(e2e_wait_exit)"
[ "$code" = 0 ] || e2e_fail "exit code $code"

python3 - "$E2E_TMP/original.bin" "$file" <<'PY' || e2e_fail "the saved file is not the two pastes"
import sys
original, saved = (open(p, "rb").read() for p in sys.argv[1:3])
want = bytearray(original)
# The records after the font: code, 16 rows; each pasted code's record
# takes the 8x16 glyph of its code.
p = 4096
while original[p] != 0:
    code = original[p]
    if code in (0x54, 0x56, 0x57, 0x58, 0x59, 0x76, 0x77):
        want[p + 1:p + 17] = original[code * 16:code * 16 + 16]
    p += 17
sys.exit(0 if bytes(want) == saved else 1)
PY
python3 "$here/nine_screen.py" table "$E2E_TMP/nine_end.png" "$file" ||
  e2e_fail "the 9xN window does not show the saved records"
e2e_pass
