#!/usr/bin/env bash
# End to end: the font tools on a real VGA BIOS image and the VIOTBL chooser
# on a synthetic code-page font file, driven through menus, dialogs and keys
# with real pointer and key events. Files are checked byte for byte against
# independent computations; tables against a second run that shows the same
# font through the command line.
#   bash scripts/e2e_tools.sh <path-to-pmvexa>
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

ROM_SOURCE=/usr/share/seabios/vgabios-stdvga.bin
[ -r "$ROM_SOURCE" ] || e2e_fail "missing $ROM_SOURCE"
SHOTS="${E2E_SHOTS:-}"  # a folder to keep the dialog screenshots in, if set
# A sanitizer build reports what fontconfig, D-Bus and Qt keep until exit.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/lsan.supp:print_suppressions=0"

# --------------------------------------------------------------- helpers

# Clicks the middle of a dialog control given in dialog units, scaled by the
# dialog's size in pixels against its template size.
click_control() {
  local wid="$1" tcx="$2" tcy="$3" cx0="$4" cy0="$5" ccx="$6" ccy="$7" x y w h
  read -r x y w h < <(e2e_window_geometry "$wid")
  local px=$((x + (2 * cx0 + ccx) * w / (2 * tcx)))
  local py=$((y + h - (2 * cy0 + ccy) * h / (2 * tcy)))
  e2e_click 1 "$px" "$py"
}

# Menus of the main window's bar.
FILE=0
save_file() { e2e_saved_by "$ROM" e2e_menu $FILE 2; }

# Opens the dialog of an "Опции" item and waits until it has the focus.
options_dialog() {  # <item> <title regex>
  e2e_options_menu "$1"
  dlg=$(e2e_wait_window "$2")
  e2e_wait_focus "$dlg"
}

# The 442 x 442 client area of the main window (below the menu bar).
client_shot() {
  local out="$1" x y w h
  read -r x y w h < <(e2e_window_geometry "$MAIN")
  e2e_screenshot "$E2E_TMP/whole.png"
  "$E2E_CONVERT" "$E2E_TMP/whole.png" -crop "442x442+$x+$((y + h - 442))" +repage "$out" ||
    e2e_fail "cannot cut the client area"
}

# True when the client area shows what the image $1 shows.
client_shows() {
  client_shot "$E2E_TMP/client_now.png"
  e2e_same_image "$1" "$E2E_TMP/client_now.png"
}

py() { python3 - "$@" || e2e_fail "check failed: $*"; }

ROM="$E2E_TMP/rom.bin"
cp "$ROM_SOURCE" "$ROM"

# ------------------------------- addressing: direct -> interleaved -> direct
e2e_start_on "$ROM" -f:16 -o:29632
options_dialog 3 'Схема адpесации ПЗУ'
e2e_shot "$E2E_TMP/dialog_400_direct.png" "$dlg"
e2e_key Return  # the default button converts
e2e_wait_gone 'Схема адpесации ПЗУ'
options_dialog 3 'Схема адpесации ПЗУ'
e2e_shot "$E2E_TMP/dialog_400_interleaved.png" "$dlg"
e2e_key Return
e2e_wait_gone 'Схема адpесации ПЗУ'
save_file
cmp -s "$ROM" "$ROM_SOURCE" || e2e_fail "two conversions did not give the original image back"
e2e_log "addressing: interleaved and back is byte-identical"

# ------------------------------------------------- checksum: write inverse
# The image as shipped sums to 0; one changed font byte makes all three
# checksum values differ.
e2e_quit_app
py "$ROM" <<'PY'
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
data[29632 + 0x41 * 16 + 3] ^= 0x5A
open(sys.argv[1], 'wb').write(data)
PY
cp "$ROM" "$E2E_TMP/before_checksum.bin"
e2e_start_on "$ROM" -f:16 -o:29632
options_dialog 4 'Контpольная сумма'
e2e_shot "$E2E_TMP/dialog_350.png" "$dlg"
click_control "$dlg" 168 80 90 25 69 13  # 361 "Записать" beside "Обpатная:"
# The dialog shows the new stored byte once it is written.
e2e_wait_for "the checksum dialog did not change after Записать" 20 \
  e2e_window_changed "$dlg" "$E2E_TMP/dialog_350.png"
e2e_shot "$E2E_TMP/dialog_350_written.png" "$dlg"
e2e_key Escape
e2e_wait_gone 'Контpольная сумма'
save_file
py "$E2E_TMP/before_checksum.bin" "$ROM" <<'PY'
import sys
orig = open(sys.argv[1], 'rb').read()
new = open(sys.argv[2], 'rb').read()
s = sum(orig[:-1]) % 256
print("e2e: checksum: %d Kbit, stored 0x%02X, direct 0x%02X, inverse 0x%02X"
      % (len(orig) * 8 // 1024, orig[-1], s, (256 - s) % 256), file=sys.stderr)
assert len(orig) * 8 // 1024 == 312
assert s != 0 and orig[-1] != (256 - s) % 256
assert new[:-1] == orig[:-1], "only the last byte may change"
assert new[-1] == (256 - s) % 256, "last byte 0x%02X" % new[-1]
assert sum(new) % 256 == 0
PY
e2e_log "checksum: the inverse checksum written, the image sums to 0"
e2e_quit_app

# ------------------------------------------------ font export and import
cp "$ROM_SOURCE" "$ROM"
e2e_start_on "$ROM" -f:16 -o:29632
e2e_menu $FILE 5  # "Выгpузить фонт"
e2e_answer_file_dialog 'Выгрузить фонт в файл' "$E2E_TMP/font16.bin"
e2e_wait_file "$E2E_TMP/font16.bin"
e2e_wait_gone 'Выгрузить фонт в файл'
py "$ROM_SOURCE" "$E2E_TMP/font16.bin" <<'PY'
import sys
rom = open(sys.argv[1], 'rb').read()
font = open(sys.argv[2], 'rb').read()
assert len(font) == 4096, len(font)
assert font == rom[29632:29632 + 4096]
PY
e2e_log "export: 4096 bytes equal to the ROM's 8x16 font"
# Raw bytes go in only from a file of exactly the font's size: half of it
# is refused with a message and changes nothing, the whole size replaces
# the 256 glyphs.
python3 -c "import sys; open(sys.argv[1], 'wb').write(bytes((i * 37 + 11) % 256 for i in range(2048)))" \
  "$E2E_TMP/half.bin"
python3 -c "import sys; open(sys.argv[1], 'wb').write(bytes((i * 41 + 7) % 256 for i in range(4096)))" \
  "$E2E_TMP/whole.bin"
e2e_menu $FILE 4  # "Подгpузить фонт"
e2e_answer_file_dialog 'Подгрузить фонт из файла' "$E2E_TMP/half.bin"
box=$(e2e_wait_window '^pmVexa$' 10) || true
[ -n "$box" ] || e2e_fail "no message after a 2048-byte file offered as an 8x16 font"
e2e_key Return
e2e_wait_gone '^pmVexa$'
e2e_log "import: a 2048-byte file is refused for an 8x16 font"
e2e_menu $FILE 4
e2e_answer_file_dialog 'Подгрузить фонт из файла' "$E2E_TMP/whole.bin"
e2e_wait_gone 'Подгрузить фонт из файла'
save_file
py "$ROM_SOURCE" "$ROM" "$E2E_TMP/whole.bin" <<'PY'
import sys
rom = open(sys.argv[1], 'rb').read()
new = open(sys.argv[2], 'rb').read()
whole = open(sys.argv[3], 'rb').read()
assert len(new) == len(rom)
assert new[29632:29632 + 4096] == whole, "glyphs 0-255 replaced"
assert new[:29632] == rom[:29632] and new[29632 + 4096:] == rom[29632 + 4096:], "nothing else"
PY
e2e_log "import: a 4096-byte file replaced the 256 glyphs only"
e2e_quit_app

# ------------------------------------------------ recoding 866 -> KOI8-R
cp "$ROM_SOURCE" "$ROM"
e2e_start_on "$ROM" -f:16 -o:29632
options_dialog 2 'Перекодировка'
e2e_shot "$E2E_TMP/dialog_450.png" "$dlg"
e2e_key Return  # the default pair "Cyr866" -> "Koi8-r", the default button
e2e_wait_gone 'Перекодировка'
save_file
py "$ROM_SOURCE" "$ROM" <<'PY'
import sys, unicodedata
rom = open(sys.argv[1], 'rb').read()
new = open(sys.argv[2], 'rb').read()
glyph = lambda data, g: data[29632 + g * 16:29632 + g * 16 + 16]
# Capital A: 0x80 in code page 866, 0xE1 in KOI8-R (the published tables).
assert glyph(new, 0xE1) == glyph(rom, 0x80)
assert glyph(new, 0) == glyph(rom, 0)
# Every Cyrillic letter of 866 that KOI8-R has (Python's codecs, not
# iconv) carries its 866 glyph to its KOI8-R byte.
letters = 0
for b in range(128, 256):
    ch = bytes([b]).decode('cp866')
    if not unicodedata.name(ch, '').startswith('CYRILLIC'):
        continue
    try:
        k = ch.encode('koi8_r')[0]
    except UnicodeEncodeError:
        continue
    letters += 1
    assert glyph(new, k) == glyph(rom, b), f"{ch} (866 {b:#x}) is not at KOI8-R {k:#x}"
assert letters == 66, letters
# No glyph is lost or doubled: the same 256 glyphs, moved.
assert sorted(glyph(new, g) for g in range(256)) == sorted(glyph(rom, g) for g in range(256))
assert new[:29632] == rom[:29632] and new[29632 + 4096:] == rom[29632 + 4096:]
PY
e2e_log "recoding: the 66 letters at their KOI8-R places, the 256 glyphs all kept"
e2e_quit_app

# ------------------------------------------------ view settings
# The view from the command line first: the table the dialog must give.
cp "$ROM_SOURCE" "$ROM"
e2e_start_on "$ROM" -f:14 -o:33728
client_shot "$E2E_TMP/view_cmdline.png"
e2e_quit_app
e2e_start_on "$ROM" -f:16 -o:29632
options_dialog 1 'Просмотр'
e2e_shot "$E2E_TMP/dialog_150.png" "$dlg"
click_control "$dlg" 81 165 14 132 35 10   # 153 "8x14"
click_control "$dlg" 81 165 9 103 63 8     # entry 156
e2e_key ctrl+a
e2e_type "33728"
click_control "$dlg" 81 165 7 69 67 10     # 159 "произвольно"
click_control "$dlg" 81 165 9 39 63 8      # entry 162
e2e_key ctrl+a
e2e_type "30000"
e2e_wait_for "the view dialog shows nothing typed" 20 e2e_window_changed "$dlg" "$E2E_TMP/dialog_150.png"
e2e_shot "$E2E_TMP/dialog_150_filled.png" "$dlg"
e2e_key Return  # "OK" is the default button
e2e_wait_gone 'Просмотр'
e2e_wait_for "the table does not show the 8x14 font at 33728 after the view dialog" 20 \
  client_shows "$E2E_TMP/view_cmdline.png"
e2e_key F9  # the 9xN window at the offset chosen above
NINE=$(e2e_wait_window 'Escape')
e2e_wait_painted "$NINE"
e2e_screenshot "$E2E_TMP/nine_dialog.png" "$NINE"
e2e_quit_app
# A fresh copy (no history) whose 9xN font lies right after an 8x14 font
# at 30000 - 3584 = 26416, so at 30000 too.
cp "$ROM_SOURCE" "$E2E_TMP/rom_b.bin"
e2e_start_on "$E2E_TMP/rom_b.bin" -f:14 -o:26416
e2e_key F9
NINE=$(e2e_wait_window 'Escape')
e2e_wait_painted "$NINE"
e2e_screenshot "$E2E_TMP/nine_cmdline.png" "$NINE"
e2e_quit_app
e2e_same_image "$E2E_TMP/nine_dialog.png" "$E2E_TMP/nine_cmdline.png" ||
  e2e_fail "the 9xN window does not show the font at 30000 after choosing 'произвольно'"
e2e_log "view settings: the table follows offset and size, the 9xN window its placement"

# ------------------------------------------------ VIOTBL chooser
# Code pages 437, 850 and 866, each in 8x8, 8x14 and 8x16, with the ROM's
# fonts made different per code page. The reference file has one more byte,
# which breaks the chain, so it opens as a plain file under manual offsets.
VIO="$E2E_TMP/viotbl.dcp"
read -r off866_14 < <(py "$ROM_SOURCE" "$VIO" "$E2E_TMP/plain.bin" <<'PY'
import struct, sys
rom = open(sys.argv[1], 'rb').read()
fonts = {8: rom[37312:37312 + 2048], 14: rom[33728:33728 + 3584], 16: rom[29632:29632 + 4096]}
def variant(cp, font, h):
    if cp == 850: return bytes(b ^ 0xFF for b in font)       # inverted
    if cp == 866: return b''.join(font[g * h:(g + 1) * h] for g in reversed(range(256)))
    return font
header = 32
data = bytearray(struct.pack('<H', header) + b'\xee' * (header - 2))
where = {}
for cp in (437, 850, 866):
    for h in (8, 14, 16):
        font = variant(cp, fonts[h], h)
        entry = struct.pack('<HHHIBB', 24 + len(font), 0, cp, 0, 8, h) + b'\0' * 12
        where[(cp, h)] = len(data) + 24
        data += entry + font
open(sys.argv[2], 'wb').write(data)
open(sys.argv[3], 'wb').write(data + b'\0')
print(where[(866, 14)])
PY
)
e2e_start_on "$E2E_TMP/plain.bin" -f:14 -o:"$off866_14"
client_shot "$E2E_TMP/vio_plain.png"
e2e_quit_app
e2e_start_on "$VIO"
options_dialog 1 '^VIOTBL$'  # the first enabled item of a VIOTBL file
e2e_shot "$E2E_TMP/dialog_500.png" "$dlg"
# The offsets 511 and 512 stand on a light yellow ground; test a point near
# their right ends, where no digit reaches.
e2e_screenshot "$E2E_TMP/chooser.png" "$dlg"
read -r _ _ dw dh < <(e2e_window_geometry "$dlg")
for spot in "170 45" "170 34"; do
  read -r ux uy <<< "$spot"
  rgb=$(e2e_pixel "$E2E_TMP/chooser.png" $((ux * dw / 184)) $((dh - uy * dh / 124)))
  [ "$rgb" = "255 255 220" ] || e2e_fail "offset field at $spot (dialog units) is $rgb, not 255 255 220"
done
click_control "$dlg" 184 124 8 90 76 8    # the first list item, 437
e2e_key Down Down                          # 866
click_control "$dlg" 184 124 113 78 39 10  # 506 "8x14"
e2e_wait_for "the chooser did not follow the choice" 20 e2e_window_changed "$dlg" "$E2E_TMP/chooser.png"
e2e_shot "$E2E_TMP/dialog_500_866.png" "$dlg"
click_control "$dlg" 184 124 56 4 57 14  # 513 "OK" (no default button here)
e2e_wait_gone '^VIOTBL$'
e2e_wait_for "the table does not show the 8x14 font of 866 (at $off866_14) after the chooser" 20 \
  client_shows "$E2E_TMP/vio_plain.png"
e2e_quit_app
e2e_log "chooser: 866 in 8x14 chosen, the table shows the font at $off866_14"

e2e_pass
