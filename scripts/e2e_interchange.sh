#!/usr/bin/env bash
# End to end, without a display: fonts written by pmvexa-tool checked by the
# programs that really read them (psfxtable, FontForge, bdftopcf), round
# trips through PSF2 and BDF, a console font put into a VGA BIOS by
# character, and the whole ROM rebuild of the README.
#   bash scripts/e2e_interchange.sh <path-to-pmvexa>   (pmvexa-tool beside it)
source "$(dirname "$0")/lib/e2e.sh"
e2e_init_headless "$@"
set -euo pipefail
TOOL="$(dirname "$PMVEXA")/pmvexa-tool"
[ -x "$TOOL" ] || e2e_fail "no $TOOL"
ROM=/usr/share/seabios/vgabios-stdvga.bin
CONSOLE=/usr/share/console-cyrillic/866_8x16.psf
for need in "$ROM" "$CONSOLE"; do [ -r "$need" ] || e2e_fail "missing $need"; done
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
assert len(encoded) == 255, len(encoded)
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
