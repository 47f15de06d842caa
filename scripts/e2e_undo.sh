#!/bin/bash
# Undo and redo with the real mouse and keys on the SeaBIOS 8x16 font:
# a button-1 exchange (0x41 with 0x42), a button-2 copy (0x43 onto 0x44)
# and a button-2 double click (clearing 0x45), then Ctrl+Z three times.
# The table shows the original font again and F3 ends the program without
# asking, the file untouched. A second run makes the same changes, undoes
# them, redoes them with Ctrl+Y, Ctrl+Y and Ctrl+Shift+Z, and saves through
# the F3 prompt: the file on disk holds exactly the three changes.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

here="$(cd "$(dirname "$0")" && pwd)"
rom="$E2E_TMP/vgabios.bin"
cp /usr/share/seabios/vgabios-stdvga.bin "$E2E_TMP/original.bin" || e2e_fail "no SeaBIOS image"
offset=29632

# The expected result of the three changes, computed from the original.
python3 - "$E2E_TMP/original.bin" "$E2E_TMP/expected.bin" "$offset" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
off = int(sys.argv[3])
g = lambda c: slice(off + c * 16, off + (c + 1) * 16)
data[g(0x41)], data[g(0x42)] = data[g(0x42)], data[g(0x41)]
data[g(0x44)] = data[g(0x43)]
data[g(0x45)] = bytes(16)
open(sys.argv[2], "wb").write(data)
PY

# Starts pmvexa on a fresh copy, finds the table and makes the three changes.
start_and_change() {
  cp "$E2E_TMP/original.bin" "$rom"
  e2e_start_on "$rom" -f:16 -o:$offset
  wid=$MAIN
  e2e_screenshot "$E2E_TMP/start$1.png" "$wid"
  read -r tx ty <<<"$(python3 "$here/glyph_screen.py" origin "$E2E_TMP/start$1.png")" ||
    { e2e_keep_shots; e2e_fail "no glyph table on the screen"; }
  read -r wx wy _ _ <<<"$(e2e_window_geometry "$wid")"
  e2e_drag 1 "$(cx 0x41)" "$(cy 0x41)" "$(cx 0x42)" "$(cy 0x42)"
  e2e_drag 3 "$(cx 0x43)" "$(cy 0x43)" "$(cx 0x44)" "$(cy 0x44)"
  e2e_move_pointer "$(cx 0x45)" "$(cy 0x45)"
  xdotool click --repeat 2 --delay 80 3 || e2e_fail "double click"
  e2e_wait_for "the three changes are not on the screen" 20 shows "changed$1" "$E2E_TMP/expected.bin"
}
# The screen centre of the cell of glyph code $1 (column code / 16 and row
# code % 16, behind the label column and row).
cx() { echo $((wx + tx + ($1 / 16 + 1) * 26 + 13)); }
cy() { echo $((wy + ty + ($1 % 16 + 1) * 26 + 13)); }
# True when the table on the screen shows the font of file $2.
shows() {
  e2e_screenshot "$E2E_TMP/$1.png" "$wid"
  python3 "$here/glyph_screen.py" check "$E2E_TMP/$1.png" "$2" "$offset" 16 >&2
}

e2e_log "first run: changes, undo, F3"
start_and_change 1
e2e_key ctrl+z ctrl+z ctrl+z
e2e_wait_for "Ctrl+Z did not bring the original font back" 20 shows undone1 "$E2E_TMP/original.bin"
e2e_key F3
code="$(e2e_wait_exit 5)" || e2e_fail "F3 after undoing everything did not end the program at once"
[ "$code" = 0 ] || e2e_fail "exit code $code"
cmp -s "$rom" "$E2E_TMP/original.bin" || e2e_fail "the file changed without a save"

e2e_log "second run: changes, undo, redo, save"
start_and_change 2
e2e_key ctrl+z ctrl+z ctrl+z
e2e_wait_for "Ctrl+Z did not bring the original font back" 20 shows undone2 "$E2E_TMP/original.bin"
# One more undo with nothing left does nothing.
e2e_key ctrl+z
e2e_key ctrl+y ctrl+y ctrl+shift+z
e2e_wait_for "redo did not bring the three changes back" 20 shows redone2 "$E2E_TMP/expected.bin"
e2e_key F3
e2e_until 20 e2e_exit_prompt_shown || { e2e_keep_shots; e2e_fail "no file-changed prompt after the redo"; }
e2e_key Return
code="$(e2e_wait_exit)" || e2e_fail "pmvexa did not end after the prompt"
[ "$code" = 0 ] || e2e_fail "exit code $code"
cmp "$rom" "$E2E_TMP/expected.bin" >&2 || e2e_fail "the saved file is not the three changes"
e2e_keep_shots
e2e_pass
