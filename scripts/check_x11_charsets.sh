#!/bin/bash
# Every PCF font of an 8-bit charset in the X11 misc fonts (xfonts-base,
# xfonts-terminus: ISO8859-1 to -16, KOI8-R, KOI8-U, PT154, ...) through
# pmvexa-tool convert to PSF: each byte keeps its position, its glyph is
# the bitmap pcf2bdf decodes for that encoding, and the Unicode table gives
# it the character Python's codec of the charset gives the byte.
#   check_x11_charsets.sh PMVEXA-TOOL [FONT.pcf.gz...]
set -u
tool=$1
shift
command -v pcf2bdf >/dev/null || { echo "install pcf2bdf" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ $# -eq 0 ] && set -- /usr/share/fonts/X11/misc/*.pcf.gz
fonts=0 failed=0 skipped=0
for font in "$@"; do
  zcat -f "$font" >"$work/f.pcf"
  pcf2bdf "$work/f.pcf" -o "$work/f.bdf" 2>/dev/null || continue
  charset=$(awk '/^CHARSET_REGISTRY/ {r=$2} /^CHARSET_ENCODING/ {e=$2} END {gsub(/"/,"",r); gsub(/"/,"",e); print r "-" e}' "$work/f.bdf")
  case "${charset^^}" in ISO10646-*|FONTSPECIFIC-*|MISC-FONTSPECIFIC|-) continue ;; esac
  # Two-byte charsets (GB2312, JIS X 0208, KS C 5601) and cursor fonts are
  # no 8-bit fonts; JIS X 0201 has no table in glibc's iconv (its bytes keep
  # their places without characters); cells over 32 rows are beyond what
  # the program edits.
  case "${charset^^}" in GB2312*|JISX0208*|KSC5601*|JISX0201*|SUNOLCURSOR*|SUNOLGLYPH*) skipped=$((skipped + 1)); continue ;; esac
  if ! "$tool" convert "$font" "$work/f.psf" >/dev/null 2>"$work/err"; then
    if grep -q "rows high" "$work/err"; then skipped=$((skipped + 1)); continue; fi
    echo "$(basename "$font"): $(cat "$work/err")"; failed=$((failed + 1)); continue
  fi
  "$tool" table "$work/f.psf" >"$work/table.txt" || { failed=$((failed + 1)); continue; }
  fonts=$((fonts + 1))
  python3 - "$work/f.bdf" "$work/f.psf" "$work/table.txt" "$charset" "$(basename "$font")" <<'PY' || failed=$((failed + 1))
import codecs, struct, sys
bdf, psf, table, charset, name = sys.argv[1:6]
codec = {"ISO646.1991-IRV": "ascii", "MICROSOFT-CP1251": "cp1251", "PT154": "ptcp154", "PARATYPE-PT154": "ptcp154",
         "KOI8-U": "koi8_u", "KOI8-R": "koi8_r"}.get(charset.upper(), charset.lower().replace("-", "_"))
for prefix in ("microsoft_", "ibm_"):
    if codec.startswith(prefix): codec = codec[len(prefix):]
try: codecs.lookup(codec)
except LookupError: sys.exit(f"{name}: no Python codec for {charset}")
data = open(psf, "rb").read()
_, _, start, _, count, size, height, width = struct.unpack("<8I", data[:32])
assert count == 256, f"{name}: {count} glyphs"
row = (width + 7) // 8
chars = {}
for line in open(table):
    if line.startswith("#"): continue
    index, _, rest = line.rstrip("\n").partition("\t")
    chars[int(index, 16)] = [int(u[2:], 16) for u in rest.split()]
props, glyph = {}, None
checked = 0
for line in open(bdf, errors="replace"):
    w = line.split()
    if not w: continue
    if w[0] in ("FONT_ASCENT", "FONT_DESCENT"): props[w[0]] = int(w[1])
    elif w[0] == "STARTCHAR": glyph = {"rows": None}
    elif w[0] == "ENCODING": glyph["enc"] = int(w[1])
    elif w[0] == "DWIDTH": glyph["dw"] = int(w[1])
    elif w[0] == "BBX": glyph["bbx"] = [int(x) for x in w[1:5]]
    elif w[0] == "BITMAP": glyph["rows"] = []
    elif w[0] == "ENDCHAR":
        enc, (bw, bh, bx, by) = glyph["enc"], glyph["bbx"]
        if not 0 <= enc < 256 or glyph["dw"] > width: glyph = None; continue
        cell = bytearray(row * height)
        ascent = props["FONT_ASCENT"]
        for r, bits in enumerate(glyph["rows"]):
            value, nbits = int(bits, 16), len(bits) * 4
            for x in range(bw):
                if value >> (nbits - 1 - x) & 1:
                    y, col = ascent - (by + bh) + r, bx + x
                    cell[y * row + col // 8] |= 0x80 >> (col % 8)
        got = data[start + enc * size: start + enc * size + size]
        if got != bytes(cell): sys.exit(f"{name}: byte 0x{enc:02X} is not pcf2bdf's glyph")
        try: u = ord(bytes([enc]).decode(codec))
        except UnicodeDecodeError: u = None
        control = enc < 0x20 or 0x7F <= enc < 0xA0
        if u is not None and not control and u not in chars.get(enc, []):
            sys.exit(f"{name}: byte 0x{enc:02X} lacks U+{u:04X} in its table ({chars.get(enc)})")
        checked += 1
        glyph = None
    elif glyph is not None and glyph.get("rows") is not None: glyph["rows"].append(w[0])
if checked < 64: sys.exit(f"{name}: only {checked} glyphs checked")
PY
done
echo "$fonts fonts of 8-bit charsets: $failed failures ($skipped others skipped)"
[ "$fonts" -gt 0 ] && [ "$failed" -eq 0 ]
