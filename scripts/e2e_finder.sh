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
# and the program, as a close without a scan would.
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
