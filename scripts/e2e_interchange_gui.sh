#!/bin/bash
# "Выгpузить фонт" and "Подгpузить фонт" through the real menus, the file
# dialog and the code-page dialog, keyboard only: the 8x16 font of the
# SeaBIOS image out to a .psf with 1251 and to a .bdf with KOI8-R (psfxtable
# and bdftopcf read them; the tables and glyphs are checked), then the
# console font 866_8x16.psf in by character with KOI8-R: the count message
# appears and the saved file holds each glyph of the console font at the
# KOI8-R byte of its character.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

CONSOLE=/usr/share/console-cyrillic/866_8x16.psf
[ -r "$CONSOLE" ] || e2e_fail "no $CONSOLE"
OFF=29632
rom="$E2E_TMP/rom.bin"
cp /usr/share/seabios/vgabios-stdvga.bin "$rom" || e2e_fail "no SeaBIOS image"
cp "$rom" "$E2E_TMP/original.bin"

e2e_start_on "$rom" -f:16 -o:$OFF
wid=$MAIN

# Alt+Ф and the item's mnemonic; the file dialog with the name field
# focused takes the whole path.
through_file_dialog() {  # <mnemonic keysym> <dialog title> <path>
  e2e_activate "$wid"
  e2e_key alt+Cyrillic_ef
  e2e_wait_popup
  e2e_key "$1"
  e2e_answer_file_dialog "^$2\$" "$3"
}
# The code-page dialog opens with the page chosen last (866 at first)
# checked and the focus on OK; the arrow keys move the focus through OK,
# "Отмена" and the buttons from 437 on, Space checks the focused one, Enter
# is OK.
choose_code_page() {  # <shot name> <keysym>...
  local name="$1"
  shift
  local dlg
  dlg=$(e2e_wait_window '^Кодовая страница$' 10)
  e2e_wait_focus "$dlg"
  e2e_screenshot "$E2E_TMP/$name.before.png" "$dlg"
  if [ $# != 0 ]; then
    e2e_key "$@"
    e2e_wait_for "the code-page dialog did not follow the keys" 20 \
      e2e_window_changed "$dlg" "$E2E_TMP/$name.before.png"
  fi
  e2e_shot "$E2E_TMP/$name.png"
  e2e_key Return
  e2e_until 10 e2e_hidden '^Кодовая страница$' || e2e_fail "Enter did not close the code-page dialog"
}
wait_file() { e2e_wait_file "$1"; }

e2e_log "export to a .psf with 1251"
through_file_dialog Cyrillic_ve 'Выгрузить фонт в файл' "$E2E_TMP/f.psf"
choose_code_page cp_psf Down Down Down Down Down Down space
wait_file "$E2E_TMP/f.psf"
psfxtable -i "$E2E_TMP/f.psf" -ot "$E2E_TMP/psf.txt" || e2e_fail "psfxtable does not read the PSF"

e2e_log "export to a .bdf with KOI8-R"
through_file_dialog Cyrillic_ve 'Выгрузить фонт в файл' "$E2E_TMP/f.bdf"
choose_code_page cp_bdf Down Down Down Down Down Down Down space
wait_file "$E2E_TMP/f.bdf"
bdftopcf -o "$E2E_TMP/f.pcf" "$E2E_TMP/f.bdf" || e2e_fail "bdftopcf does not read the BDF"
[ -s "$E2E_TMP/f.pcf" ] || e2e_fail "bdftopcf wrote nothing"

python3 - "$E2E_TMP/original.bin" "$OFF" "$E2E_TMP/f.psf" "$E2E_TMP/psf.txt" "$E2E_TMP/f.bdf" <<'PY' || e2e_fail "the exported fonts"
import sys
rom, off, psf, table, bdf = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
font = open(rom, "rb").read()[off:off + 4096]
glyph = lambda b: font[b * 16:(b + 1) * 16]
def char(b, codec):
    try:
        c = ord(bytes([b]).decode(codec))
    except UnicodeDecodeError:
        return None
    return None if c < 0x20 or 0x7F <= c < 0xA0 else c
# PSF2: the glyphs as in the ROM, the table psfxtable reads is 1251.
data = open(psf, "rb").read()
assert data[:4] == b"\x72\xb5\x4a\x86", "not PSF2"
hsize = int.from_bytes(data[8:12], "little")
assert data[hsize:hsize + 4096] == font, "PSF glyphs differ from the ROM font"
got = {}
for line in open(table):
    if line.startswith("#") or not line.strip():
        continue
    parts = line.split()
    got[int(parts[0], 16)] = [int(u[2:], 16) for u in parts[1:]]
bad = [b for b in range(256) if got.get(b, []) != ([char(b, "cp1251")] if char(b, "cp1251") else [])]
assert not bad, "PSF table not 1251 at %s" % [hex(b) for b in bad[:8]]
# BDF: each encoded glyph is the ROM glyph of its KOI8-R byte.
bitmaps, enc, rows, checked = {}, None, None, 0
for line in open(bdf, encoding="ascii"):
    w = line.split()
    if not w:
        continue
    if w[0] == "ENCODING":
        enc = int(w[1])
    elif w[0] == "BITMAP":
        rows = []
    elif w[0] == "ENDCHAR":
        bitmaps[enc] = bytes(int(r, 16) for r in rows)
        rows = None
    elif rows is not None:
        rows.append(w[0])
for b in range(256):
    c = char(b, "koi8_r")
    if c is None:
        continue
    assert c in bitmaps, "BDF has no U+%04X (KOI8-R 0x%02X)" % (c, b)
    assert bitmaps[c] == glyph(b), "BDF glyph U+%04X is not ROM glyph 0x%02X" % (c, b)
    checked += 1
assert checked > 200, checked
PY

e2e_log "import of $CONSOLE by character, KOI8-R"
through_file_dialog Cyrillic_pe 'Подгрузить фонт из файла' "$CONSOLE"
# The console font carries characters: the dialog asks their code page,
# which is the KOI8-R of the last export; Enter keeps it.
choose_code_page cp_import
# The count message ("Подгружено знаков: N") over the main window.
e2e_until 10 e2e_count_at_least '^pmVexa' 2 || e2e_fail "no count message after the import"
e2e_shot "$E2E_TMP/count.png"
e2e_key Return
e2e_until 10 e2e_hidden '^pmVexa$' || e2e_fail "Enter did not close the count message"
e2e_activate "$wid"
cmp -s "$rom" "$E2E_TMP/original.bin" || e2e_fail "the import wrote the file without a save"
e2e_saved_by "$rom" e2e_key ctrl+s
python3 - "$E2E_TMP/original.bin" "$rom" "$OFF" "$CONSOLE" <<'PY' || e2e_fail "the imported glyphs"
import sys
orig, saved, off, psf = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read(), int(sys.argv[3]), open(sys.argv[4], "rb").read()
assert len(saved) == len(orig) and saved[:off] == orig[:off] and saved[off + 4096:] == orig[off + 4096:], "bytes outside the font changed"
# PSF1: 4 bytes of header, 256 glyphs, then a UCS-2 table per glyph, 0xFFFF ends each.
assert psf[:2] == b"\x36\x04" and psf[2] & 2 and psf[3] == 16
glyphs = psf[4:4 + 4096]
where, g, at = {}, 0, 4 + 4096
while g < 256:
    u = int.from_bytes(psf[at:at + 2], "little")
    at += 2
    if u == 0xFFFF:
        g += 1
    elif u != 0xFFFE:
        where.setdefault(u, g)
font = saved[off:off + 4096]
placed = moved = 0
for b in range(0x20, 256):
    try:
        c = ord(bytes([b]).decode("koi8_r"))
    except UnicodeDecodeError:
        continue
    if c in where:
        src = where[c]
        assert font[b * 16:(b + 1) * 16] == glyphs[src * 16:(src + 1) * 16], "byte 0x%02X is not the console glyph of U+%04X" % (b, c)
        placed += 1
        moved += src != b
assert placed > 200 and moved > 100, (placed, moved)
PY
e2e_key F3
code="$(e2e_wait_exit 10)"
[ "$code" = 0 ] || e2e_fail "F3 after the save: exit code $code"
e2e_pass
