#!/bin/bash
# The font finder with the real keys. First run: the SeaBIOS VGA BIOS opens
# at 8x8, offset 0; Ctrl+F lists its fonts, Down, Up and Enter choose the
# best one (8x16 at 29632) and the table shows it; F3 ends the program at
# once (nothing changed) and the profile keeps the view: a second start
# without -o shows 8x16 at 29632 again. Last run: the same ROM interleaved;
# Ctrl+F, Enter, then Enter on the question ("Да") converts the file and
# shows the font, Ctrl+S saves the direct image. Then a 192 MiB file: its
# scan runs on the worker thread, and closing the main window during it
# (the client message a window manager's close button sends) ends the scan
# and the program, as a close without a scan would. Between them, gzip
# files of other bytes than a font are edited as their content: the SeaBIOS
# image gzipped by gzip itself (its finder lists the fonts as the file's
# own; the 8x16 one is chosen, a pixel set and saved) and the console font
# lat0-16.sbf.gz (a text file: its first byte's top bit set); zcat and cmp
# find exactly that one bit changed in the saved file.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

here="$(cd "$(dirname "$0")" && pwd)"
rom="$E2E_TMP/vgabios.bin"
cp /usr/share/seabios/vgabios-stdvga.bin "$rom" || e2e_fail "no SeaBIOS image"
cp "$rom" "$E2E_TMP/original.bin"
offset=29632

# True when the main window shows the 8x16 font of file $2 at the offset.
shows() {
  e2e_screenshot "$E2E_TMP/$1.png" "$wid"
  python3 "$here/glyph_screen.py" check "$E2E_TMP/$1.png" "$2" "$offset" 16 >&2
}
open_finder() {
  e2e_key ctrl+f
  finder="$(e2e_wait_window 'Найти шрифты' 10)"
  e2e_wait_focus "$finder"
  e2e_screenshot "$E2E_TMP/finder$1.png"
}
start() {
  e2e_start_on "$@"
  wid=$MAIN
}

e2e_log "first run: Ctrl+F, choose with the keys, F3"
start "$rom"
open_finder 1
e2e_key Down Up Return
e2e_until 10 e2e_hidden 'Найти шрифты' || { e2e_keep_shots; e2e_fail "Enter did not close the finder"; }
e2e_wait_for "the table does not show the 8x16 font at $offset" 20 shows chosen "$E2E_TMP/original.bin"
e2e_key F3
code="$(e2e_wait_exit 5)" || e2e_fail "F3 did not end the program at once"
[ "$code" = 0 ] || e2e_fail "exit code $code"
cmp -s "$rom" "$E2E_TMP/original.bin" || e2e_fail "choosing a font changed the file"

e2e_log "second run: the history brings the chosen view back"
start "$rom"
shows recalled "$E2E_TMP/original.bin" || e2e_fail "the history did not keep the chosen font"
e2e_key F3
e2e_wait_exit 5 >/dev/null || e2e_fail "F3 did not end the second run"

e2e_log "last run: an interleaved ROM, the question, the conversion, Ctrl+S"
python3 - "$E2E_TMP/original.bin" "$E2E_TMP/interleaved.bin" <<'PY'
import sys
d = open(sys.argv[1], "rb").read()
open(sys.argv[2], "wb").write(d[0::2] + d[1::2])
PY
rom2="$E2E_TMP/rom2.bin"
cp "$E2E_TMP/interleaved.bin" "$rom2"
start "$rom2"
open_finder 2
e2e_key Return
# The question over the finder: a second window with its title.
e2e_wait_count 'Найти шрифты' 2
e2e_screenshot "$E2E_TMP/question.png"
cmp -s "$rom2" "$E2E_TMP/interleaved.bin" || e2e_fail "the file changed before the answer"
e2e_key Return
e2e_wait_for "the converted font is not shown" 20 shows converted "$E2E_TMP/original.bin"
cmp -s "$rom2" "$E2E_TMP/interleaved.bin" || e2e_fail "the file was written before a save"
e2e_saved_by "$rom2" e2e_key ctrl+s
cmp "$rom2" "$E2E_TMP/original.bin" >&2 || { e2e_keep_shots; e2e_fail "the saved file is not the direct image"; }
e2e_key F3
code="$(e2e_wait_exit 5)" || e2e_fail "F3 after the save did not end the program"
[ "$code" = 0 ] || e2e_fail "exit code $code"

# Clicks glyph `code` of the 8-wide table (cells of 26 pixels, columns of 16
# codes), sets the top-left pixel in the glyph editor and closes it with
# Enter.
set_top_left_pixel() {
  local code="$1" cell=26 tx ty wx wy ed ex ey gx gy s
  e2e_screenshot "$E2E_TMP/table.png" "$wid"
  read -r tx ty <<<"$(python3 "$here/glyph_screen.py" origin "$E2E_TMP/table.png")" ||
    e2e_fail "no glyph table in the main window"
  read -r wx wy _ _ <<<"$(e2e_window_geometry "$wid")"
  e2e_click 1 $((wx + tx + (code / 16 + 1) * cell + cell / 2)) $((wy + ty + (code % 16 + 1) * cell + cell / 2))
  ed="$(e2e_wait_window 'Редактоp значков' 10)"
  e2e_wait_focus "$ed" 10
  read -r ex ey _ _ <<<"$(e2e_window_geometry "$ed")"
  e2e_screenshot "$E2E_TMP/editor.png" "$ed"
  read -r gx gy s <<<"$(python3 "$here/nine_screen.py" grid "$E2E_TMP/editor.png")" ||
    e2e_fail "no pixel grid in the editor"
  e2e_click 1 $((ex + gx + s / 2)) $((ey + gy + s / 2))
  e2e_key Return
  e2e_wait_gone 'Редактоp значков' 10
  e2e_activate "$wid"
}
# Exit code 0 when the gzip file $1 decompresses (zcat) to $2 with only
# byte $3 (counted from 0) changed, by bit 7: what set_top_left_pixel does
# to a blank top row.
one_bit_changed() {
  local diff
  zcat "$1" >/dev/null || { echo "zcat cannot read $1" >&2; return 1; }
  diff="$(zcat "$1" | cmp -l - "$2" | awk '{print $1, $2, $3}')"
  [ "$diff" = "$(printf '%s %o %o' $(($3 + 1)) $(($4 | 0x80)) "$4")" ] || { echo "cmp: $diff" >&2; return 1; }
}

e2e_log "a gzipped ROM: its fonts are the file's own; a pixel edited and saved gzip again"
gz="$E2E_TMP/vgabios.bin.gz"
gzip -c "$E2E_TMP/original.bin" >"$gz"
start "$gz"
xdotool getwindowname "$MAIN" | grep -q '\[gzip\]$' ||
  e2e_fail "title without the gzip kind: $(xdotool getwindowname "$MAIN")"
open_finder 4
e2e_key Return
e2e_until 10 e2e_hidden 'Найти шрифты' || { e2e_keep_shots; e2e_fail "Enter did not choose the gzipped ROM's font"; }
e2e_wait_for "the table does not show the gzipped ROM's 8x16 font at $offset" 20 shows gzipped "$E2E_TMP/original.bin"
# Row 0 of the ROM's 'A' is blank.
a_row0=$((offset + 0x41 * 16))
set_top_left_pixel $((0x41))
cmp -s "$gz" <(gzip -c "$E2E_TMP/original.bin") || e2e_fail "the gzip file was written before a save"
e2e_saved_by "$gz" e2e_key ctrl+s
one_bit_changed "$gz" "$E2E_TMP/original.bin" "$a_row0" 0 || e2e_fail "the saved gzip ROM is not the original with one bit set"
e2e_quit_app

e2e_log "a console font file of text in gzip (lat0-16.sbf.gz): its content edited, saved gzip again"
sbf=/usr/share/consolefonts/lat0-16.sbf.gz
[ -r "$sbf" ] || e2e_fail "no $sbf (console-setup-linux)"
cp "$sbf" "$E2E_TMP/lat0-16.sbf.gz"
zcat "$sbf" >"$E2E_TMP/lat0-16.sbf"
start "$E2E_TMP/lat0-16.sbf.gz"
xdotool getwindowname "$MAIN" | grep -q '\[gzip\]$' ||
  e2e_fail "title without the gzip kind: $(xdotool getwindowname "$MAIN")"
e2e_shot "$E2E_TMP/sbf.png" "$wid"
# The view is 8x8 at 0: glyph 0 is the content's first eight bytes, "[U+FFFD]".
first=$(od -An -tu1 -N1 "$E2E_TMP/lat0-16.sbf" | tr -d ' ')
set_top_left_pixel 0
e2e_saved_by "$E2E_TMP/lat0-16.sbf.gz" e2e_key ctrl+s
one_bit_changed "$E2E_TMP/lat0-16.sbf.gz" "$E2E_TMP/lat0-16.sbf" 0 "$first" ||
  e2e_fail "the saved .sbf.gz is not the original with one bit set"
e2e_quit_app
e2e_keep_shots
e2e_pass

e2e_log "a scan on the worker thread, the main window closed during it"
# 192 MiB of a program's bytes: a file over the background threshold whose
# scan takes the sanitized build several seconds on all cores (about 6 MiB
# a second on each), far longer than the close below needs.
big="$E2E_TMP/big.bin"
python3 - "$big" <<'PY'
import sys
p = open("/usr/bin/python3.11", "rb").read()
with open(sys.argv[1], "wb") as out:
    n = 0
    while n < 192 << 20:
        out.write(p)
        n += len(p)
PY
start "$big"
open_finder 3
e2e_hidden 'Найти шрифты' && e2e_fail "the finder did not stay open for its scan"
python3 "$here/lib/close_window.py" "$wid"
# Nothing changed: the program ends without a question, the scan cancelled.
code="$(e2e_wait_exit 10)" || { e2e_keep_shots; e2e_fail "closing the main window during a scan did not end the program"; }
[ "$code" = 0 ] || e2e_fail "exit code $code after a close during a scan"
e2e_pass
