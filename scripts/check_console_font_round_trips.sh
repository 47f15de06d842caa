#!/bin/bash
# Every console font of the distribution through BDF and PCF and back to
# PSF with pmvexa-tool: PSF -> BDF -> PSF, PSF -> BDF -> bdftopcf -> PSF,
# that PCF -> pcf2bdf -> PSF, and the BDF through FontForge (open,
# generate). Each must come back with the glyph count, every glyph's
# bitmap and the character table psfgettable reads (a character a font
# gives to two glyphs stays with the first: BDF has one encoding a glyph).
# PSF1 fonts come back as PSF1 with --psf1.
#   check_console_font_round_trips.sh PMVEXA-TOOL [FONT...]
set -u
tool=$1
shift
for program in bdftopcf pcf2bdf fontforge psfgettable psfstriptable; do
  command -v "$program" >/dev/null || { echo "install kbd, xfonts-utils, pcf2bdf, fontforge-nox" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Without fonts named: all of them, PMVEXA_JOBS (2) at a time.
if [ $# -eq 0 ]; then
  ls /usr/share/consolefonts/*.psf* /usr/share/console-cyrillic/*.psf* |
    xargs -n 25 -P "${PMVEXA_JOBS:-2}" bash "$0" "$tool" >"$work/all.log" 2>&1
  cat "$work/all.log" | grep -v ' 0 failures$'
  total=$(awk '/fonts, 4 ways/ {n += $1} END {print n + 0}' "$work/all.log")
  bad=$(awk '/fonts, 4 ways/ {n += $(NF-1)} END {print n + 0}' "$work/all.log")
  echo "$total fonts, 4 ways each: $bad failures"
  [ "$total" -gt 600 ] && [ "$bad" -eq 0 ] && ! grep -q 'no PSF\|differ\|not PSF1\|wrote nothing\|no BDF\|bdftopcf' "$work/all.log"
  exit
fi

# The table psfgettable prints, each character once (its first glyph keeps
# it), with the glyph count in front.
table_of() {
  psfgettable "$1" - 2>/dev/null | python3 -c '
import sys
seen = set()
for line in sys.stdin:
    if line.startswith("#") or not line.strip(): continue
    index, _, rest = line.rstrip("\n").partition("\t")
    kept = [c for c in rest.replace(", ", ",").split() if not (c in seen or seen.add(c))]
    print(index, " ".join(kept))'
}

# The glyphs without the table and without padding bits right of the width.
glyphs_of() {
  psfstriptable "$1" "$work/bare" >/dev/null 2>&1 || return 1
  python3 - "$work/bare" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
if data[:2] == b"\x36\x04":
    count, width, height, start = (512 if data[2] & 1 else 256), 8, data[3], 4
else:
    _, _, start, _, count, size, height, width = struct.unpack("<8I", data[:32])
row = (width + 7) // 8
mask = (0xFF << (row * 8 - width)) & 0xFF
body = bytearray(data[start:start + count * row * height])
for i in range(row - 1, len(body), row): body[i] &= mask
print(count, width, height, bytes(body).hex())
PY
}

fonts=0 failed=0
for font in "$@"; do
  name=$(basename "$font")
  zcat -f "$font" >"$work/src.psf"
  psf1=()
  [ "$(head -c 2 "$work/src.psf" | od -An -tx1 | tr -d ' ')" = "3604" ] && psf1=(--psf1)
  want_glyphs=$(glyphs_of "$work/src.psf") || continue
  want_table=$(table_of "$work/src.psf")
  fonts=$((fonts + 1))
  "$tool" convert "$font" "$work/f.bdf" >/dev/null || { echo "$name: no BDF"; failed=$((failed + 1)); continue; }
  bdftopcf "$work/f.bdf" -o "$work/f.pcf" && pcf2bdf "$work/f.pcf" -o "$work/pcf2bdf.bdf" || { echo "$name: bdftopcf/pcf2bdf"; failed=$((failed + 1)); continue; }
  rm -f "$work"/ff*.bdf
  fontforge -lang=ff -c 'Open($1); Generate($2)' "$work/f.bdf" "$work/ff.bdf" >/dev/null 2>&1
  forged=$(ls "$work"/ff*.bdf 2>/dev/null | head -1)
  [ -n "$forged" ] || { echo "$name: FontForge wrote nothing"; failed=$((failed + 1)); continue; }
  for via in f.bdf f.pcf pcf2bdf.bdf "$(basename "$forged")"; do
    if ! "$tool" convert "$work/$via" "$work/back.psf" "${psf1[@]}" >/dev/null; then
      echo "$name via $via: no PSF"; failed=$((failed + 1)); continue
    fi
    if [ ${#psf1[@]} -gt 0 ] && [ "$(head -c 2 "$work/back.psf" | od -An -tx1 | tr -d ' ')" != "3604" ]; then
      echo "$name via $via: not PSF1"; failed=$((failed + 1)); continue
    fi
    [ "$(glyphs_of "$work/back.psf")" = "$want_glyphs" ] || { echo "$name via $via: glyphs differ"; failed=$((failed + 1)); continue; }
    [ "$(table_of "$work/back.psf")" = "$want_table" ] || { echo "$name via $via: table differs"; failed=$((failed + 1)); continue; }
  done
done
echo "$fonts fonts, 4 ways each: $failed failures"
[ "$fonts" -gt 0 ] && [ "$failed" -eq 0 ]
