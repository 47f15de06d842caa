#!/usr/bin/env bash
# End to end, without a display: fonts written by pmvexa-tool checked by the
# programs that really read them (psfxtable, FontForge, bdftopcf, pcf2bdf,
# bdf2psf, gcc), round trips through PSF, BDF, PCF and C for every code page,
# the X11 fonts (8x13, Terminus, Unifont) imported and compared with their
# glyphs as pcf2bdf decodes them, a console font put into a VGA BIOS by
# character, and the whole ROM rebuild of the README.
#   bash scripts/e2e_interchange.sh <path-to-pmvexa>   (pmvexa-tool beside it)
source "$(dirname "$0")/lib/e2e.sh"
e2e_init_headless "$@"
set -euo pipefail
TOOL="$(dirname "$PMVEXA")/pmvexa-tool"
[ -x "$TOOL" ] || e2e_fail "no $TOOL"
ROM=/usr/share/seabios/vgabios-stdvga.bin
CONSOLE=/usr/share/console-cyrillic/866_8x16.psf
X11=/usr/share/fonts/X11/misc
for need in "$ROM" "$CONSOLE" "$X11/8x13.pcf.gz" "$X11/ter-u16n_koi8-r.pcf.gz" "$X11/unifont.pcf.gz" \
    /usr/share/bdf2psf/standard.equivalents; do
  [ -r "$need" ] || e2e_fail "missing $need (scripts/lib/packages.sh lists the packages)"
done
for tool in psfxtable fontforge bdftopcf pcf2bdf bdf2psf gcc python3; do
  command -v "$tool" >/dev/null || e2e_fail "missing $tool"
done
cd "$E2E_TMP"
fail() { e2e_fail "$@"; }
step() { e2e_log "$@"; }
OFF=29632   # the 8x16 font of the SeaBIOS stdvga image
t() { "$TOOL" "$@" >/dev/null; }

cp "$ROM" rom.bin
t export rom.bin --offset $OFF --height 16 font.raw
[ "$(stat -c %s font.raw)" = 4096 ] || fail "raw export size"

step "psfxtable reads the Unicode table of each code page"
for cp in 437 850 866 855 1251 koi8-r iso-8859-5 mac-cyrillic; do
  t export rom.bin --offset $OFF --height 16 --codepage $cp f.psf
  psfxtable -i f.psf -ot table.txt
  # The expectation: Python's own codecs, with the DOS graphics of the
  # console fonts at 0x01-0x1F and 0x7F, controls without a character,
  # and the euro at 0xFF of Macintosh Cyrillic.
  python3 - "$cp" table.txt <<'PY' || fail "psfxtable table for $cp"
import sys
cp, path = sys.argv[1], sys.argv[2]
codec = {"437": "cp437", "850": "cp850", "866": "cp866", "855": "cp855", "1251": "cp1251",
         "koi8-r": "koi8_r", "iso-8859-5": "iso8859_5", "mac-cyrillic": "mac_cyrillic"}[cp]
dos = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼▶◀↕‼¶§▬↨↑↓→←∟↔▲▼"
second = {0x0E: 0x266C, 0x10: 0x25BA, 0x11: 0x25C4, 0x1C: 0x2319}
want = {}
for b in range(256):
    try:
        ch = ord(bytes([b]).decode(codec))
    except UnicodeDecodeError:
        ch = None
    if ch is not None and (ch < 0x20 or 0x7F <= ch < 0xA0):
        ch = None
    chars = [ch] if ch is not None else []
    if cp in ("437", "850", "866", "855"):
        if 1 <= b < 0x20:
            chars = [ord(dos[b - 1])] + ([second[b]] if b in second else [])
        elif b == 0:
            chars = []
        elif b == 0x7F:
            chars = [0x2302]
    if cp == "mac-cyrillic" and b == 0xFF:
        chars = [0x20AC]
    want[b] = chars
got = {}
for line in open(path):
    if line.startswith("#") or not line.strip():
        continue
    parts = line.split()
    got[int(parts[0], 16)] = [int(u[2:], 16) for u in parts[1:]]
bad = [b for b in range(256) if got.get(b, []) != want[b]]
if bad:
    for b in bad[:5]:
        print(f"{cp} 0x{b:02X}: psfxtable {got.get(b)} expected {want[b]}", file=sys.stderr)
    sys.exit(1)
PY
done

step "bdftopcf and FontForge read the BDF; glyphs, encodings and metrics read back equal"
t export rom.bin --offset $OFF --height 16 --codepage 866 f.bdf
bdftopcf -o f.pcf f.bdf || fail "bdftopcf"
[ -s f.pcf ] || fail "bdftopcf wrote nothing"
fontforge -lang=py -c '
import fontforge, sys
f = fontforge.open(sys.argv[1])
encoded = [g for g in f.glyphs() if g.unicode > 0]
assert f.bitmapSizes == (16,), f.bitmapSizes
# 255 characters, code 0 at U+F000, and the second characters of 0x0E,
# 0x10, 0x11 and 0x1C once more each.
assert len(encoded) == 260, len(encoded)
assert all(g.width == f.em * 8 // 16 for g in encoded), "cell widths"
f.generate(sys.argv[2], "bdf")
' f.bdf ff.bdf 2>ff.log || { cat ff.log >&2; fail "FontForge"; }
grep -q '^FONT_ASCENT 12$' ff-16.bdf && grep -q '^FONT_DESCENT 4$' ff-16.bdf || fail "FontForge metrics"
head -c 4096 /dev/zero > back.bin
t import back.bin --offset 0 --height 16 --codepage 866 ff-16.bdf
cmp -s back.bin font.raw || fail "FontForge's BDF does not hold the same glyphs"

step "round trips raw -> PSF2 -> import and raw -> BDF -> import give the same bytes"
for cp in 866 none; do
  for ext in psf bdf; do
    t export rom.bin --offset $OFF --height 16 --codepage $cp "r.$ext"
    head -c 4096 /dev/zero > back.bin
    t import back.bin --offset 0 --height 16 --codepage $cp "r.$ext"
    cmp -s back.bin font.raw || fail "round trip through $ext with code page $cp"
  done
done
cp rom.bin same.bin
"$TOOL" import same.bin --offset $OFF --height 16 --codepage 866 r.psf | grep -q ' 0 bytes changed; nothing to write' \
  || fail "a no-change import reports a change"
cmp -s same.bin rom.bin || fail "a no-change import wrote"
if "$TOOL" import same.bin --offset 0 --height 14 r.psf 2>err.txt; then fail "a 16-row font went into 14 rows"; fi
grep -q '16 rows high.*14 rows high' err.txt || fail "the height message names both heights"

PAGES="437 850 866 855 1251 koi8-r iso-8859-5 mac-cyrillic none"

step "FontForge (open, generate BDF) and bdftopcf with pcf2bdf hold the font byte for byte"
for cp in $PAGES; do
  t export rom.bin --offset $OFF --height 16 --codepage $cp f.bdf
  fontforge -lang=py -c 'import fontforge, sys; fontforge.open(sys.argv[1]).generate(sys.argv[2], "bdf")' \
    f.bdf ff.bdf 2>ff.log || { cat ff.log >&2; fail "FontForge on $cp"; }
  bdftopcf -o f.pcf f.bdf || fail "bdftopcf on $cp"
  pcf2bdf f.pcf > p.bdf || fail "pcf2bdf on $cp"
  gzip -9n < f.pcf > f.pcf.gz
  for back in ff-16.bdf f.pcf f.pcf.gz p.bdf; do
    head -c 4096 /dev/zero > back.bin
    t import back.bin --offset 0 --height 16 --codepage $cp $back
    cmp -s back.bin font.raw || fail "$cp through $back"
  done
done

# Decodes a BDF (as pcf2bdf writes it) into {character: cell rows} with the
# cell of FONT_ASCENT and FONT_DESCENT, 8 pixels wide, the encodings turned
# into characters by the Python codec of the font's legacy charset.
cat > decode_bdf.py <<'PY'
import sys
def decode(path, codec=None):
    glyphs, props = {}, {}
    lines = iter(open(path, encoding="latin-1").read().split("\n"))
    for line in lines:
        w = line.split()
        if not w: continue
        if w[0] in ("FONT_ASCENT", "FONT_DESCENT"): props[w[0]] = int(w[1])
        if w[0] == "STARTCHAR":
            enc, dw, box = None, None, None
            for line in lines:
                w = line.split()
                if w[0] == "ENCODING": enc = int(w[1])
                elif w[0] == "DWIDTH": dw = int(w[1])
                elif w[0] == "BBX": box = [int(v) for v in w[1:]]
                elif w[0] == "BITMAP": break
            rows = [int(next(lines), 16) for _ in range(box[1])]
            ascent, height = props["FONT_ASCENT"], props["FONT_ASCENT"] + props["FONT_DESCENT"]
            cell, fits = [0] * height, dw <= 8
            bits = (box[0] + 7) // 8 * 8
            for r, row in enumerate(rows):
                y = ascent - (box[3] + box[1]) + r
                for x in range(box[0]):
                    if row >> (bits - 1 - x) & 1:
                        col = box[2] + x
                        if not (0 <= y < height and 0 <= col < 8): fits = False
                        else: cell[y] |= 0x80 >> col
            if enc is None or enc < 0 or not fits: continue
            if codec is not None and enc < 256: byCode.setdefault(enc, bytes(cell))
            u = enc if codec is None else (ord(bytes([enc]).decode(codec)) if enc < 256 else None)
            if u is not None: glyphs.setdefault(u, bytes(cell))
    return glyphs, props["FONT_ASCENT"] + props["FONT_DESCENT"]
byCode = {}

def table(path):
    chars = {}
    for line in open(path):
        if line.startswith("#") or not line.strip(): continue
        parts = line.split()
        chars[int(parts[0], 16)] = [int(u[2:], 16) for u in parts[1:]]
    return chars

# Usage: decode_bdf.py FONT.bdf CODEC|- TABLE.txt ROM.bin OFFSET PLACED
# A font in the code page it is imported into gives the codes without a
# character (the control range) the glyphs at those codes.
font, codec, tablePath, rom, offset, placed = sys.argv[1:7]
glyphs, height = decode(font, None if codec == "-" else codec)
data = open(rom, "rb").read()
offset = int(offset)
compared = 0
chars = table(tablePath)
for code in range(256):
    have = [u for u in chars.get(code, []) if u in glyphs]
    want = glyphs[have[0]] if have else byCode.get(code) if not chars.get(code) else None
    if want is None: continue
    compared += 1
    got = data[offset + code * height: offset + (code + 1) * height]
    if got != want:
        sys.exit(f"{font}: code 0x{code:02X} differs from the font's own glyph")
if compared != int(placed):
    sys.exit(f"{font}: {compared} codes have a glyph in the font, the import placed {placed}")
print(f"{font}: {compared} glyphs match")
PY

step "X11 8x13 and Terminus PCF fonts import by character and match their glyphs as pcf2bdf decodes them"
while read -r font codec cp height; do
  t export rom.bin --offset $OFF --height 16 --codepage $cp page.psf
  psfxtable -i page.psf -ot page.txt
  head -c $((256 * height)) /dev/zero > x.bin
  placed=$("$TOOL" import x.bin --offset 0 --height $height --codepage $cp "$X11/$font" | sed -n 's/^placed \([0-9]*\) glyphs.*/\1/p')
  [ -n "$placed" ] || fail "import of $font"
  own="${font%.pcf.gz}.bdf"
  zcat "$X11/$font" | pcf2bdf > "$own" || fail "pcf2bdf of $font"
  python3 decode_bdf.py "$own" "$codec" page.txt x.bin 0 "$placed" || fail "$font"
done <<'FONTS'
8x13.pcf.gz - 866 13
8x13-KOI8-R.pcf.gz koi8_r koi8-r 13
8x13-ISO8859-5.pcf.gz iso8859_5 855 13
ter-u16n_unicode.pcf.gz - 437 16
ter-u16n_koi8-r.pcf.gz koi8_r 866 16
ter-u16n_cp1251.pcf.gz cp1251 1251 16
ter-u16n_iso-8859-5.pcf.gz iso8859_5 iso-8859-5 16
ter-u14n_unicode.pcf.gz - 850 14
FONTS

step "Unifont: its 8-wide glyphs import, the 16-wide are left out and counted"
t export rom.bin --offset $OFF --height 16 --codepage 437 page.psf
psfxtable -i page.psf -ot page.txt
head -c 4096 /dev/zero > u.bin
"$TOOL" import u.bin --offset 0 --height 16 --codepage 437 "$X11/unifont.pcf.gz" > u.txt
placed=$(sed -n 's/^placed \([0-9]*\) glyphs.*/\1/p' u.txt)
grep -q '^left out [0-9]* glyphs of .*: [0-9]* wider than 8 pixels$' u.txt || fail "Unifont's wide glyphs are not reported"
zcat "$X11/unifont.pcf.gz" | pcf2bdf > unifont.bdf
python3 decode_bdf.py unifont.bdf - page.txt u.bin 0 "$placed" || fail "Unifont"
# The same font as BDF (the form that was refused whole at its first wide glyph).
head -c 4096 /dev/zero > ub.bin
"$TOOL" import ub.bin --offset 0 --height 16 --codepage 437 unifont.bdf > ub.txt || fail "Unifont's BDF"
[ "$(sed -n 1p ub.txt | cut -d' ' -f2)" = "$placed" ] || fail "Unifont's BDF placed another count"
cmp -s ub.bin u.bin || fail "Unifont's BDF and PCF give other glyphs"

step "bdf2psf makes a console font of the BDF: every character, the glyph's second ones too"
for cp in 437 866; do
  t export rom.bin --offset $OFF --height 16 --codepage $cp f.psf
  t export rom.bin --offset $OFF --height 16 --codepage $cp f.bdf
  psfxtable -i f.psf -ot own.txt
  grep -v '^#' own.txt | tr '\t ' '\n\n' | grep '^U+' > page.set
  : > none.equivalents
  bdf2psf --fb f.bdf none.equivalents page.set 512 b2p.psf 2>b2p.log || { cat b2p.log >&2; fail "bdf2psf $cp"; }
  ! grep -q 'no glyph' b2p.log || { cat b2p.log >&2; fail "bdf2psf misses characters of $cp"; }
  head -c 4096 /dev/zero > back.bin
  t import back.bin --offset 0 --height 16 --codepage $cp b2p.psf
  cmp -s back.bin font.raw || fail "bdf2psf's font of $cp"
done

step "--equivalents adds kbd's and bdf2psf's equivalents to the Unicode table"
t export rom.bin --offset $OFF --height 16 --codepage 437 plain.psf
t export rom.bin --offset $OFF --height 16 --codepage 437 --equivalents eq.psf
psfxtable -i plain.psf -ot plain.txt
psfxtable -i eq.psf -ot eq.txt
grep -q '^0x004	U+2666$' plain.txt || fail "the plain table"
grep -qi '^0x004	U+2666 U+25c6' eq.txt || fail "kbd's cp437 equivalent of 0x04"
[ "$(grep -o 'U+' eq.txt | wc -l)" -gt "$(grep -o 'U+' plain.txt | wc -l)" ] || fail "no equivalents added"
head -c 4096 /dev/zero > back.bin
t import back.bin --offset 0 --height 16 --codepage 437 eq.psf
cmp -s back.bin font.raw || fail "the equivalents change the placement"

step "the C array compiles and holds the font's bytes"
t export rom.bin --offset $OFF --height 16 --codepage 866 vga-8x16.h
cat > dump.c <<'C'
#include <stdio.h>
#include "vga-8x16.h"
int main(void) { return fwrite(vga_8x16, 1, sizeof vga_8x16, stdout) != 4096; }
C
gcc -std=c99 -Wall -Wextra -Werror -o dump dump.c || fail "gcc"
./dump > dumped.bin
cmp -s dumped.bin font.raw || fail "the C array's bytes"
head -c 4096 /dev/zero > back.bin
t import back.bin --offset 0 --height 16 vga-8x16.h
cmp -s back.bin font.raw || fail "the C array imported"

step "a file that is no font is refused and changes nothing"
cp rom.bin refuse.bin
if "$TOOL" import refuse.bin --offset $OFF --height 16 --codepage 866 /usr/share/seabios/vgabios-stdvga.bin 2>err.txt; then
  fail "a ROM image went in as a font"
fi
grep -q 'ROM (55 AA) data, not a font; nothing changed' err.txt || fail "the refusal names the file"
cmp -s refuse.bin rom.bin || fail "a refused import wrote"

step "a console-cyrillic font placed into the SeaBIOS font by character matches glyph for glyph"
cp rom.bin cyr.bin
"$TOOL" import cyr.bin --offset $OFF --height 16 --codepage 866 "$CONSOLE" | grep -q '^placed 254 glyphs' \
  || fail "placed count"
t export cyr.bin --offset $OFF --height 16 --codepage 866 cyr.psf
python3 - "$CONSOLE" cyr.psf <<'PY' || fail "console font comparison"
import struct, sys
def psf(path):
    d = open(path, "rb").read()
    if d[:2] == b"\x36\x04":
        mode, h = d[2], d[3]; n = 512 if mode & 1 else 256; at = 4
        glyphs = [d[at + i*h: at + (i+1)*h] for i in range(n)]
        p = at + n*h; table = []
        for i in range(n):
            chars, seq = [], False
            while True:
                u = struct.unpack_from("<H", d, p)[0]; p += 2
                if u == 0xFFFF: break
                if u == 0xFFFE: seq = True
                elif not seq: chars.append(u)
            table.append(chars)
        return glyphs, table
    magic, ver, hs, fl, n, cs, h, w = struct.unpack_from("<8I", d)
    glyphs = [d[hs + i*cs: hs + (i+1)*cs] for i in range(n)]
    rest = d[hs + n*cs:].split(b"\xff")[:n]
    return glyphs, [[ord(c) for c in r.decode("utf-8")] for r in rest]
og, ot = psf(sys.argv[1]); ng, nt = psf(sys.argv[2])
where = {}
for i, chars in enumerate(ot):
    for u in chars: where.setdefault(u, i)
compared = 0
for i, chars in enumerate(nt):
    src = [where[u] for u in chars if u in where]
    if not src: continue
    compared += 1
    if ng[i] != og[src[0]]:
        sys.exit(f"glyph 0x{i:02X} differs from the console font's glyph 0x{src[0]:02X}")
if compared != 254:
    sys.exit(f"compared {compared} glyphs")
PY

step "the README's ROM rebuild: font out, console font in, checksum, interleaved"
cp "$ROM" vga.bin
"$TOOL" export vga.bin --offset $OFF --height 16 --codepage 437 vga-8x16.psf >/dev/null
"$TOOL" import vga.bin --offset $OFF --height 16 --codepage 866 "$CONSOLE" >/dev/null
"$TOOL" checksum vga.bin --write inverse >/dev/null
"$TOOL" rom vga.bin --to interleaved -o vga-interleaved.bin >/dev/null
"$TOOL" rom vga-interleaved.bin --to direct -o back-direct.bin >/dev/null
cmp -s back-direct.bin vga.bin || fail "interleaved and back"
python3 -c 'import sys; d=open(sys.argv[1],"rb").read(); sys.exit(sum(d) % 256)' vga.bin || fail "the image's sum is not 0"
"$TOOL" checksum vga.bin --json | grep -q '"stored": "\(0x..\)", "direct": "0x.."' || fail "checksum --json"
[ "$(head -c 4 vga-8x16.psf | od -An -tx1 | tr -d ' ')" = 72b54a86 ] || fail "PSF2 magic"
step "all checks passed"
