#!/bin/bash
# Console fonts end to end, on real .psf.gz files of the distribution: a
# 16x32 Terminus font opens with its own shape (the table's cells grow to
# 42 pixels, the window with them) and names its kind in the title; a click
# on glyph 0x41 opens the glyph editor with the whole 16x32 grid, a click
# sets its top-left pixel, Enter and Ctrl+S write the file back: it is still
# gzip, and its decompressed bytes differ from the original's in exactly
# that one bit. Screenshots of the 16x32 and a 6x12 font at scale 1 and 2
# are kept in $E2E_SHOTS when that is set; at scale 2 the 16x32 table
# (drawn at one device pixel per font pixel) fits the screen.
#   bash scripts/e2e_console_fonts.sh <path-to-pmvexa>
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"
here="$(cd "$(dirname "$0")" && pwd)"

big=/usr/share/consolefonts/Uni2-Terminus32x16.psf.gz
small=/usr/share/consolefonts/Uni2-Terminus12x6.psf.gz
[ -r "$big" ] && [ -r "$small" ] || e2e_fail "no Terminus console fonts (console-setup-linux)"

# A shot of the main window on a copy of `font` at QT_SCALE_FACTOR `scale`,
# its table `side` window pixels wide; leaves the window's y and height in
# SHOT_Y and SHOT_HEIGHT.
shot_of() {
  local font="$1" scale="$2" name="$3" side="$4"
  cp "$font" "$E2E_TMP/$name.psf.gz"
  QT_SCALE_FACTOR="$scale" E2E_TABLE_SIDE="$side" e2e_start_on "$E2E_TMP/$name.psf.gz"
  e2e_shot "$E2E_TMP/$name-x$scale.png" "$MAIN"
  read -r _ SHOT_Y _ SHOT_HEIGHT <<<"$(e2e_window_geometry "$MAIN")"
  e2e_quit_app
}

# The 16x32 font: cells of 42 pixels, 17 of them (714) at scale 1.
cell=42
cp "$big" "$E2E_TMP/font.psf.gz"
cp "$big" "$E2E_TMP/original.psf.gz"
E2E_TABLE_SIDE=$((17 * cell)) e2e_start_on "$E2E_TMP/font.psf.gz"
xdotool getwindowname "$MAIN" | grep -q '\[PSF2 gzip\]$' ||
  e2e_fail "title without the font file's kind: $(xdotool getwindowname "$MAIN")"
e2e_shot "$E2E_TMP/main.png" "$MAIN"
read -r tx ty <<<"$(python3 "$here/glyph_screen.py" origin "$E2E_TMP/main.png")" ||
  e2e_fail "no glyph table in the main window"
read -r wx wy ww wh <<<"$(e2e_window_geometry "$MAIN")"
e2e_log "main at $wx,$wy ${ww}x$wh, table at $tx,$ty"

# Glyph 0x41 lies in column 4, row 1.
e2e_click 1 $((wx + tx + 5 * cell + cell / 2)) $((wy + ty + 2 * cell + cell / 2))
ed="$(e2e_wait_window 'Редактоp значков' 10)"
e2e_wait_focus "$ed" 10
read -r ex ey ew eh <<<"$(e2e_window_geometry "$ed")"
e2e_shot "$E2E_TMP/editor.png" "$ed"
read -r gx gy eighth <<<"$(python3 "$here/nine_screen.py" grid "$E2E_TMP/editor.png")" ||
  e2e_fail "no pixel grid in the editor"
s=$((eighth * 8 / 16))  # the tool gives an eighth of the grid's width
e2e_log "editor at $ex,$ey ${ew}x$eh, grid at $gx,$gy, cells of $s pixels"
# The grid is 16 cells wide and 32 high, all of it inside the editor.
[ "$s" -ge 4 ] && [ $((gx + 16 * s)) -lt "$ew" ] && [ $((gy + 32 * s)) -lt "$eh" ] ||
  e2e_fail "the 16x32 grid does not fit the editor"
# Row 0 of Terminus 'A' is blank: a click sets its top-left pixel.
e2e_click 1 $((ex + gx + s / 2)) $((ey + gy + s / 2))
e2e_key Return
e2e_wait_gone 'Редактоp значков' 10
e2e_activate "$MAIN"
e2e_saved_by "$E2E_TMP/font.psf.gz" e2e_key ctrl+s
python3 - "$E2E_TMP/original.psf.gz" "$E2E_TMP/font.psf.gz" <<'PY' || e2e_fail "the saved font is not the original with one bit changed"
import gzip, sys
original, saved = (open(p, "rb").read() for p in sys.argv[1:3])
assert saved[:2] == b"\x1f\x8b", "not gzip"
a, b = gzip.decompress(original), gzip.decompress(saved)
assert len(a) == len(b), "length changed"
diff = [(i, x ^ y) for i, (x, y) in enumerate(zip(a, b)) if x != y]
assert len(diff) == 1 and bin(diff[0][1]).count("1") == 1, diff[:4]
# PSF2 header 32 bytes, 64 bytes a glyph: the top-left pixel of glyph 0x41.
assert diff[0] == (32 + 0x41 * 64, 0x80), diff
PY
e2e_quit_app

shot_of "$big" 1 terminus16x32 714
# At scale 2 the 16x32 table at one device pixel per font pixel: 17 cells of
# 26 window pixels, the whole window on the 1024-pixel screen.
shot_of "$big" 2 terminus16x32 442
[ $((SHOT_Y + SHOT_HEIGHT)) -le 1024 ] ||
  e2e_fail "the 16x32 window at scale 2 runs off the screen ($SHOT_Y+$SHOT_HEIGHT)"
shot_of "$small" 1 terminus6x12 442
shot_of "$small" 2 terminus6x12 442
e2e_keep_shots
e2e_pass
