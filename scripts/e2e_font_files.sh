#!/bin/bash
# Font files as documents, end to end: Terminus's BDF (pcf2bdf of
# xfonts-terminus, 1,325 glyphs 8x16) opens with "[BDF]" in the title; End
# shows its second page; a click on cell 0x41 of the first page opens the
# glyph editor, a click sets its top-left pixel, Enter and Ctrl+S write the
# file: bdftopcf compiles it and pcf2bdf gives back the original's lines but
# that glyph's, and of the BDF itself only that glyph's lines differ. Then
# console-data's 737.cp opens with "[CP]" at its 8x16 glyphs, the same edit
# changes exactly that bit of the file in place. Screenshots of the BDF's
# second page, of Ctrl+G ("Перейти к знаку...") with U+0416 typed and of the
# page it turns to, at scale 1 and 2, are kept in $E2E_SHOTS when that is
# set.
#   bash scripts/e2e_font_files.sh <path-to-pmvexa>
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"
here="$(cd "$(dirname "$0")" && pwd)"

pcf=/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz
cp_file=/usr/share/consolefonts/737.cp
[ -r "$pcf" ] || e2e_fail "no $pcf (xfonts-terminus)"
[ -r "$cp_file" ] || e2e_fail "no $cp_file (console-data)"
command -v pcf2bdf >/dev/null && command -v bdftopcf >/dev/null ||
  e2e_fail "no pcf2bdf or bdftopcf (pcf2bdf, xfonts-utils)"
pcf2bdf -o "$E2E_TMP/terminus.bdf" "$pcf" || e2e_fail "pcf2bdf failed"
cp "$E2E_TMP/terminus.bdf" "$E2E_TMP/original.bdf"

# Sets the top-left pixel of the glyph in cell 0x41 (column 4, row 1 of the
# 8x16 table of 26-pixel cells, behind its label row and column) through the
# glyph editor.
edit_cell_41() {
  local cell=26 wx wy ww wh tx ty ed ex ey ew eh gx gy eighth s
  e2e_shot "$E2E_TMP/main.png" "$MAIN"
  read -r tx ty <<<"$(python3 "$here/glyph_screen.py" origin "$E2E_TMP/main.png")" ||
    e2e_fail "no glyph table in the main window"
  read -r wx wy ww wh <<<"$(e2e_window_geometry "$MAIN")"
  e2e_click 1 $((wx + tx + 5 * cell + cell / 2)) $((wy + ty + 2 * cell + cell / 2))
  ed="$(e2e_wait_window 'Редактоp значков' 10)"
  e2e_wait_focus "$ed" 10
  read -r ex ey ew eh <<<"$(e2e_window_geometry "$ed")"
  e2e_shot "$E2E_TMP/editor.png" "$ed"
  read -r gx gy eighth <<<"$(python3 "$here/nine_screen.py" grid "$E2E_TMP/editor.png")" ||
    e2e_fail "no pixel grid in the editor"
  s=$eighth
  e2e_click 1 $((ex + gx + s / 2)) $((ey + gy + s / 2))
  e2e_key Return
  e2e_wait_gone 'Редактоp значков' 10
  e2e_activate "$MAIN"
}

# The BDF: its kind in the title, the second page, one glyph edited.
e2e_start_on "$E2E_TMP/terminus.bdf"
xdotool getwindowname "$MAIN" | grep -q '\[BDF\]$' ||
  e2e_fail "title without the font file's kind: $(xdotool getwindowname "$MAIN")"
e2e_shot "$E2E_TMP/first-page.png" "$MAIN"
e2e_key End
e2e_wait_for "End did not turn the page" 10 e2e_window_changed "$MAIN" "$E2E_TMP/first-page.png"
e2e_key Home
e2e_wait_for "Home did not turn back" 10 e2e_same_window "$MAIN" "$E2E_TMP/first-page.png"
edit_cell_41
e2e_saved_by "$E2E_TMP/terminus.bdf" e2e_key ctrl+s
e2e_quit_app
bdftopcf -o "$E2E_TMP/saved.pcf" "$E2E_TMP/terminus.bdf" || e2e_fail "bdftopcf refused the saved BDF"
pcf2bdf -o "$E2E_TMP/back.bdf" "$E2E_TMP/saved.pcf" || e2e_fail "pcf2bdf refused bdftopcf's PCF"
python3 - "$E2E_TMP/original.bdf" "$E2E_TMP/terminus.bdf" "$E2E_TMP/back.bdf" <<'PY' || e2e_fail "the saved BDF is not the original with one glyph changed"
import sys
def blocks(path):
    head, glyphs, cur = [], [], None
    for line in open(path, encoding="latin-1").read().split("\n"):
        if line.startswith("STARTCHAR"):
            cur = []
            glyphs.append(cur)
        (cur if cur is not None else head).append(line)
        if line == "ENDCHAR":
            cur = None
    return head, glyphs
(h1, g1), (h2, g2), (h3, g3) = (blocks(p) for p in sys.argv[1:4])
assert h1 == h2, "the header changed"
assert len(g1) == len(g2) == len(g3), (len(g1), len(g2), len(g3))
changed = [i for i in range(len(g1)) if g1[i] != g2[i]]
assert changed == [65], changed
# Only its rows (and BBX): STARTCHAR, ENCODING, SWIDTH, DWIDTH stay.
assert g1[65][:4] == g2[65][:4], (g1[65][:4], g2[65][:4])
# bdftopcf and pcf2bdf agree: the round trip of the saved file differs from
# the saved file's glyphs nowhere but in that glyph's box.
assert [i for i in range(len(g2)) if g2[i] != g3[i]] in ([], [65])
print("BDF glyph", g2[65][0], "changed:", [l for l in g2[65] if l not in g1[65]][:3])
PY

# The .cp: opened at its 8x16 glyphs, edited in place.
cp "$cp_file" "$E2E_TMP/737.cp"
e2e_start_on "$E2E_TMP/737.cp"
xdotool getwindowname "$MAIN" | grep -q '\[CP\]$' ||
  e2e_fail "title without the font file's kind: $(xdotool getwindowname "$MAIN")"
edit_cell_41
e2e_saved_by "$E2E_TMP/737.cp" e2e_key ctrl+s
e2e_quit_app
python3 - "$cp_file" "$E2E_TMP/737.cp" <<'PY' || e2e_fail "the saved .cp is not the original with one bit changed"
import sys
a, b = (open(p, "rb").read() for p in sys.argv[1:3])
assert len(a) == len(b)
diff = [(i, x ^ y) for i, (x, y) in enumerate(zip(a, b)) if x != y]
# 40 bytes of headers, 16 a glyph: the top-left pixel of glyph 0x41.
assert diff == [(40 + 0x41 * 16, 0x80)], diff
PY

# Screenshots of the BDF's second page at scale 1 and 2.
# (A file of its own per scale: the history would bring back the page.)
for scale in 1 2; do
  cp "$E2E_TMP/original.bdf" "$E2E_TMP/shot-x$scale.bdf"
  QT_SCALE_FACTOR="$scale" e2e_start_on "$E2E_TMP/shot-x$scale.bdf"
  e2e_shot "$E2E_TMP/before-end.png" "$MAIN"
  e2e_key End
  e2e_wait_for "End did not turn the page" 10 e2e_window_changed "$MAIN" "$E2E_TMP/before-end.png"
  e2e_shot "$E2E_TMP/bdf-second-page-x$scale.png" "$MAIN"
  # Ctrl+G to U+0416 (Ж, glyph 1,000-odd of Terminus): the page turns.
  e2e_key ctrl+g
  dialog="$(e2e_wait_window 'Перейти к знаку' 10)"
  e2e_wait_focus "$dialog" 10
  e2e_type "U+0416"
  e2e_shot "$E2E_TMP/go-to-x$scale.png" "$dialog"
  e2e_key Return
  e2e_wait_gone 'Перейти к знаку' 10
  e2e_activate "$MAIN"
  e2e_wait_for "Ctrl+G did not turn the page" 10 e2e_window_changed "$MAIN" "$E2E_TMP/bdf-second-page-x$scale.png"
  e2e_shot "$E2E_TMP/bdf-after-go-to-x$scale.png" "$MAIN"
  e2e_quit_app
done
e2e_keep_shots
e2e_pass
