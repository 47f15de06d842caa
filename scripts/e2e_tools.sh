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

# Starts the program on a file and waits for its main window (MAIN).
start_on() {
  e2e_start_app "$@"
  MAIN=$(e2e_wait_window '^pmVexa')
  sleep 0.5
  e2e_activate "$MAIN"
}

quit_app() {
  e2e_activate "$MAIN"
  e2e_key F3
  local code
  code=$(e2e_wait_exit 20)
  [ "$code" = 0 ] || e2e_fail "the program ended with $code"
}

# Opens a menu of the main window by clicking the menu bar and walks to an
# item with the arrow keys: file N is the N-th item of "Файл"; options N is
# the N-th enabled item of "Опции" (disabled items are skipped).
menu() {
  local which="$1" n="$2" x y w h i
  e2e_activate "$MAIN"
  read -r x y w h < <(e2e_window_geometry "$MAIN")
  e2e_click 1 $((x + 15)) $((y + 9))  # "Файл"
  sleep 0.3
  if [ "$which" = options ]; then
    e2e_key Right Right Right  # past "Правка" and "Вид" to "Опции", its first enabled item highlighted
    for i in $(seq 2 "$n"); do e2e_key Down; done
  else
    for i in $(seq 1 "$n"); do e2e_key Down; done
  fi
  e2e_key Return
  sleep 0.3
}

# Clicks the middle of a dialog control given in dialog units, scaled by the
# dialog's size in pixels against its template size.
click_control() {
  local wid="$1" tcx="$2" tcy="$3" cx0="$4" cy0="$5" ccx="$6" ccy="$7" x y w h
  read -r x y w h < <(e2e_window_geometry "$wid")
  local px=$((x + (2 * cx0 + ccx) * w / (2 * tcx)))
  local py=$((y + h - (2 * cy0 + ccy) * h / (2 * tcy)))
  e2e_click 1 "$px" "$py"
}

shot() {
  local name="$1" wid="$2"
  if [ -n "$SHOTS" ]; then mkdir -p "$SHOTS"; e2e_screenshot "$SHOTS/$name.png" "$wid"; fi
}

save_file() { menu file 2; sleep 0.5; }

# The 442 x 442 client area of the main window (below the menu bar).
client_shot() {
  local out="$1" x y w h
  e2e_activate "$MAIN"
  sleep 0.3
  read -r x y w h < <(e2e_window_geometry "$MAIN")
  e2e_screenshot "$E2E_TMP/whole.png"
  "$E2E_CONVERT" "$E2E_TMP/whole.png" -crop "442x442+$x+$((y + h - 442))" +repage "$out" ||
    e2e_fail "cannot cut the client area"
}

same_image() {
  local diff
  diff=$("$E2E_CONVERT" "$1" "$2" -metric AE -compare -format '%[distortion]' info: 2>/dev/null)
  [ "$diff" = 0 ]
}

# Typing into a file dialog: its name field has the focus.
answer_file_dialog() {
  local title="$1" path="$2" wid
  wid=$(e2e_wait_window "$title")
  sleep 0.5
  e2e_key ctrl+a
  e2e_type "$path"
  e2e_key Return
  sleep 0.5
}

py() { python3 - "$@" || e2e_fail "check failed: $*"; }

ROM="$E2E_TMP/rom.bin"
cp "$ROM_SOURCE" "$ROM"

# ------------------------------- addressing: direct -> interleaved -> direct
start_on "$ROM" -f:16 -o:29632
menu options 3  # "Схема адpесации ПЗУ"
dlg=$(e2e_wait_window 'Схема адpесации ПЗУ')
shot dialog_400_direct "$dlg"
e2e_key Return  # the default button converts
sleep 0.5
menu options 3
dlg=$(e2e_wait_window 'Схема адpесации ПЗУ')
shot dialog_400_interleaved "$dlg"
e2e_key Return
sleep 0.5
save_file
cmp -s "$ROM" "$ROM_SOURCE" || e2e_fail "two conversions did not give the original image back"
e2e_log "addressing: interleaved and back is byte-identical"

# ------------------------------------------------- checksum: write inverse
# The image as shipped sums to 0; one changed font byte makes all three
# checksum values differ.
quit_app
py "$ROM" <<'PY'
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
data[29632 + 0x41 * 16 + 3] ^= 0x5A
open(sys.argv[1], 'wb').write(data)
PY
cp "$ROM" "$E2E_TMP/before_checksum.bin"
start_on "$ROM" -f:16 -o:29632
menu options 4  # "Контpольная сумма"
dlg=$(e2e_wait_window 'Контpольная сумма')
sleep 0.3
shot dialog_350 "$dlg"
click_control "$dlg" 168 80 90 25 69 13  # 361 "Записать" beside "Обpатная:"
sleep 0.3
shot dialog_350_written "$dlg"
e2e_key Escape
sleep 0.3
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
quit_app

# ------------------------------------------------ font export and import
cp "$ROM_SOURCE" "$ROM"
start_on "$ROM" -f:16 -o:29632
menu file 5  # "Выгpузить фонт"
answer_file_dialog 'Выгрузить фонт в файл' "$E2E_TMP/font16.bin"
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
menu file 4  # "Подгpузить фонт"
answer_file_dialog 'Подгрузить фонт из файла' "$E2E_TMP/half.bin"
box=$(e2e_wait_window '^pmVexa$' 10) || true
[ -n "$box" ] || e2e_fail "no message after a 2048-byte file offered as an 8x16 font"
e2e_key Return
sleep 0.5
save_file
cmp -s "$ROM_SOURCE" "$ROM" || e2e_fail "a refused raw import changed the file"
e2e_log "import: a 2048-byte file is refused for an 8x16 font and changes nothing"
menu file 4
answer_file_dialog 'Подгрузить фонт из файла' "$E2E_TMP/whole.bin"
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
quit_app

# ------------------------------------------------ recoding 866 -> KOI8-R
cp "$ROM_SOURCE" "$ROM"
start_on "$ROM" -f:16 -o:29632
menu options 2  # "Перекодировка"
dlg=$(e2e_wait_window 'Перекодировка')
sleep 0.3
shot dialog_450 "$dlg"
e2e_key Return  # the default pair "Cyr866" -> "Koi8-r", the default button
sleep 0.5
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
quit_app

# ------------------------------------------------ view settings
cp "$ROM_SOURCE" "$ROM"
start_on "$ROM" -f:16 -o:29632
menu options 1  # "Просмотр"
dlg=$(e2e_wait_window 'Просмотр')
sleep 0.3
shot dialog_150 "$dlg"
click_control "$dlg" 81 165 14 132 35 10   # 153 "8x14"
click_control "$dlg" 81 165 9 103 63 8     # entry 156
e2e_key ctrl+a
e2e_type "33728"
click_control "$dlg" 81 165 7 69 67 10     # 159 "произвольно"
click_control "$dlg" 81 165 9 39 63 8      # entry 162
e2e_key ctrl+a
e2e_type "30000"
shot dialog_150_filled "$dlg"
e2e_key Return  # "OK" is the default button
sleep 0.5
client_shot "$E2E_TMP/view_dialog.png"
e2e_key F9  # the 9xN window at the offset chosen above
NINE=$(e2e_wait_window 'Escape')
sleep 0.5
e2e_screenshot "$E2E_TMP/nine_dialog.png" "$NINE"
quit_app
# The same view from the command line.
start_on "$ROM" -f:14 -o:33728
client_shot "$E2E_TMP/view_cmdline.png"
same_image "$E2E_TMP/view_dialog.png" "$E2E_TMP/view_cmdline.png" ||
  e2e_fail "the table does not show the 8x14 font at 33728 after the view dialog"
quit_app
# A fresh copy (no history) whose 9xN font lies right after an 8x14 font
# at 30000 - 3584 = 26416, so at 30000 too.
cp "$ROM_SOURCE" "$E2E_TMP/rom_b.bin"
start_on "$E2E_TMP/rom_b.bin" -f:14 -o:26416
e2e_key F9
NINE=$(e2e_wait_window 'Escape')
sleep 0.5
e2e_screenshot "$E2E_TMP/nine_cmdline.png" "$NINE"
quit_app
same_image "$E2E_TMP/nine_dialog.png" "$E2E_TMP/nine_cmdline.png" ||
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
start_on "$VIO"
menu options 1  # "VIOTBL", the first enabled item of a VIOTBL file
dlg=$(e2e_wait_window '^VIOTBL$')
sleep 0.3
shot dialog_500 "$dlg"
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
sleep 0.3
shot dialog_500_866 "$dlg"
click_control "$dlg" 184 124 56 4 57 14  # 513 "OK" (no default button here)
sleep 0.5
client_shot "$E2E_TMP/vio_chosen.png"
quit_app
start_on "$E2E_TMP/plain.bin" -f:14 -o:"$off866_14"
client_shot "$E2E_TMP/vio_plain.png"
quit_app
same_image "$E2E_TMP/vio_chosen.png" "$E2E_TMP/vio_plain.png" ||
  e2e_fail "the table does not show the 8x14 font of 866 (at $off866_14) after the chooser"
e2e_log "chooser: 866 in 8x14 chosen, the table shows the font at $off866_14"

e2e_pass
