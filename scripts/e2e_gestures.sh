#!/bin/bash
# Mouse gestures act on the glyph that was pressed, also when the press lies
# 3 pixels from the cell's edge and the pointer moves on in steps of 7
# pixels or more, so that it crosses the motion threshold inside the
# neighbouring cell. On a file with the SeaBIOS 8x16 font and a 9x16 record
# list, in the main window and in the 9xN window, with both buttons and in
# all four directions; then Escape in the middle of a 9xN drag, which must
# take the drag window away with the 9xN window. F3 and Enter save; the
# file must be the original after exactly these gestures, byte for byte.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

here="$(cd "$(dirname "$0")" && pwd)"
file="$E2E_TMP/font9.bin"
python3 "$here/nine_screen.py" build /usr/share/seabios/vgabios-stdvga.bin "$file" ||
  e2e_fail "cannot build the test file"
cp "$file" "$E2E_TMP/original.bin"

# Faults found on the way are collected, so that one run reports them all
# together with the comparison of the saved file.
problems=
problem() { e2e_log "problem: $*"; problems="$problems; $*"; }

drag_shown() { [ -n "$(e2e_drag_windows)" ]; }
no_drag() { [ -z "$(e2e_drag_windows)" ]; }

# press BUTTON X Y: the button goes down at (X, Y).
press() {
  e2e_move_pointer "$2" "$3"
  xdotool mousedown "$1" || e2e_fail "xdotool mousedown $1"
}

# steps X1 Y1 X2 Y2: moves the pointer from (X1, Y1) toward (X2, Y2) in
# straight steps of at least 7 pixels, the last one onto (X2, Y2).
steps() {
  local x1="$1" y1="$2" x2="$3" y2="$4" dx dy n i
  dx=$((x2 - x1)); dy=$((y2 - y1))
  n=$(( (${dx#-} > ${dy#-} ? ${dx#-} : ${dy#-}) / 7 ))
  [ "$n" -ge 1 ] || n=1
  for i in $(seq 1 "$n"); do
    xdotool mousemove $((x1 + dx * i / n)) $((y1 + dy * i / n))
    # Pacing, not waiting: each step must reach the program as a motion of
    # its own (queued motions are merged), as a hand makes them.
    sleep 0.05
  done
  e2e_move_pointer "$x2" "$y2"
}

# coarse_drag BUTTON X1 Y1 X2 Y2: a press, steps, the release.
coarse_drag() {
  press "$1" "$2" "$3"
  steps "$2" "$3" "$4" "$5"
  xdotool mouseup "$1" || e2e_fail "xdotool mouseup $1"
  e2e_until 10 no_drag || problem "a drag window is left after the drag from $2,$3"
}

e2e_start_on "$file" -f:16
wid=$MAIN
e2e_key F9
nine="$(e2e_wait_window '^Escape - ' 10)"
e2e_wait_painted "$nine"
read -r wx wy _ _ <<<"$(e2e_window_geometry "$wid")"
read -r nx ny _ _ <<<"$(e2e_window_geometry "$nine")"
e2e_shot "$E2E_TMP/main.png" "$wid"
e2e_shot "$E2E_TMP/nine.png" "$nine"
read -r mtx mty <<<"$(python3 "$here/glyph_screen.py" origin "$E2E_TMP/main.png")" ||
  e2e_fail "no glyph table in the main window"
read -r ntx nty <<<"$(python3 "$here/glyph_screen.py" origin "$E2E_TMP/nine.png")" ||
  e2e_fail "no glyph table in the 9xN window"

# The screen position of a point of a table cell: WINDOW CODE DX DY, with
# (DX, DY) from the cell's top-left pixel (0..25; 13 is the middle).
cell() {
  local code=$(($2)) ox oy
  if [ "$1" = main ]; then
    ox=$((wx + mtx)); oy=$((wy + mty))
  else
    ox=$((nx + ntx)); oy=$((ny + nty))
  fi
  echo $((ox + (code / 16 + 1) * 26 + $3)) $((oy + (code % 16 + 1) * 26 + $4))
}

# Main window, button 1: 0x41 pressed 3 pixels above its bottom edge,
# dragged down onto 0x43: the two are exchanged (not 0x42 with 0x43).
read -r x1 y1 <<<"$(cell main 0x41 13 23)"; read -r x2 y2 <<<"$(cell main 0x43 13 13)"
coarse_drag 1 "$x1" "$y1" "$x2" "$y2"
# Main window, button 2: 0x61 pressed 3 pixels left of its right edge,
# dragged right onto 0x81: copied there (not 0x71).
read -r x1 y1 <<<"$(cell main 0x61 23 13)"; read -r x2 y2 <<<"$(cell main 0x81 13 13)"
coarse_drag 3 "$x1" "$y1" "$x2" "$y2"

# 9xN window, button 1: record 0x56 pressed near its bottom edge, dragged
# down onto record 0x58: their glyphs are exchanged (not 0x57 with 0x58).
read -r x1 y1 <<<"$(cell nine 0x56 13 23)"; read -r x2 y2 <<<"$(cell nine 0x58 13 13)"
coarse_drag 1 "$x1" "$y1" "$x2" "$y2"
# Button 1 from record 0x59 pressed 3 pixels below its top edge, up to the
# free code 0x55: the record moves there (not record 0x58).
read -r x1 y1 <<<"$(cell nine 0x59 13 2)"; read -r x2 y2 <<<"$(cell nine 0x55 13 13)"
coarse_drag 1 "$x1" "$y1" "$x2" "$y2"
# Button 2 from record 0x77 pressed 3 pixels right of its left edge, left
# onto record 0x57: its glyph is copied there (0x67 holds no record).
read -r x1 y1 <<<"$(cell nine 0x77 2 13)"; read -r x2 y2 <<<"$(cell nine 0x57 13 13)"
coarse_drag 3 "$x1" "$y1" "$x2" "$y2"
e2e_shot "$E2E_TMP/after_drags.png"

# Escape while a 9xN drag runs: the 9xN window closes and takes the drag
# window with it; the release afterwards changes nothing.
e2e_activate "$nine"
read -r x1 y1 <<<"$(cell nine 0x4D 13 13)"; read -r x2 y2 <<<"$(cell nine 0x4D 13 -50)"
press 1 "$x1" "$y1"
steps "$x1" "$y1" "$x2" "$y2"
e2e_until 10 drag_shown || problem "no drag window during the 9xN drag"
xdotool key Escape
e2e_until 10 e2e_hidden '^Escape - ' || problem "Escape did not close the 9xN window"
e2e_until 10 no_drag || problem "the drag window stayed on the screen after Escape"
e2e_shot "$E2E_TMP/after_escape.png"
xdotool mouseup 1

e2e_activate "$wid"
e2e_key F3
e2e_wait_exit_prompt
e2e_key Return
code="$(e2e_wait_exit)"
[ "$code" = 0 ] || e2e_fail "exit code $code"

python3 "$here/nine_screen.py" gestures "$E2E_TMP/original.bin" "$file" \
  x8:41:43 c8:61:81 x9:56:58 m9:59:55 c9:77:57 ||
  problem "the saved file is not the original after the gestures"
[ -z "$problems" ] || e2e_fail "${problems#; }"
e2e_pass
