#!/bin/bash
# The program from the keyboard alone, once the file is open: the cell
# cursor (Ctrl+arrows), copy and paste of a glyph (Ctrl+C, Ctrl+V, and
# "Правка" opened with F10 and the arrows), clearing through Alt+П and the
# mnemonic "С", the glyph editor opened with Enter and a pixel toggled with
# Space, a paste into the 9xN window, saving with Ctrl+S and through Alt+Ф
# and "С". The saved file must hold exactly the expected bytes, and F3 must
# then end the program without asking. Two more runs make the same changes
# without saving and undo them all with Ctrl+Z: F3 then ends the program at
# once, and Save As writes the original bytes; Ctrl+Y redoes all five and
# Ctrl+S saves exactly the expected bytes.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

here="$(cd "$(dirname "$0")" && pwd)"
# The SeaBIOS 8x16 font at 0 and a 9x16 record list behind it (codes 0x4D,
# 0x54, 0x56 ... 0x77), which the 9xN window shows after the 256 glyphs.
file="$E2E_TMP/font.bin"
python3 "$here/nine_screen.py" build /usr/share/seabios/vgabios-stdvga.bin "$file" ||
  e2e_fail "no SeaBIOS image"
cp "$file" "$E2E_TMP/original.bin"

# Exit code 0 when FILE is original.bin with the given glyphs changed:
#   G=copy:S  glyph G of the 8x16 font holds the original glyph S
#   G=clear   glyph G is all zero
#   G=row0:B  as copy of itself, but row 0 is the byte B
#   nine:C=copy:S  the record of code C holds the original glyph S
expect() {
  python3 - "$E2E_TMP/original.bin" "$@" <<'EOF'
import sys
orig = open(sys.argv[1], "rb").read()
path = sys.argv[2]
saved = open(path, "rb").read()
want = bytearray(orig)
def glyph(n):
    return orig[n * 16:(n + 1) * 16]
def record(code):
    at = 4096
    while orig[at] != 0:
        if orig[at] == code:
            return at + 1
        at += 17
    raise SystemExit("no record %#x" % code)
for change in sys.argv[3:]:
    place, what = change.split("=", 1)
    if place.startswith("nine:"):
        start = record(int(place[5:], 0))
    else:
        start = int(place, 0) * 16
    kind, _, arg = what.partition(":")
    if kind == "copy":
        want[start:start + 16] = glyph(int(arg, 0))
    elif kind == "clear":
        want[start:start + 16] = bytes(16)
    elif kind == "row0":
        want[start] = int(arg, 0)
if saved != bytes(want):
    diff = [i for i in range(max(len(saved), len(want)))
            if i >= len(saved) or i >= len(want) or saved[i] != want[i]]
    print("differs at", [hex(i) for i in diff[:20]], file=sys.stderr)
    sys.exit(1)
EOF
}

e2e_start_on "$file" -f:16 -o:0
wid=$MAIN
# From here on only the keyboard.

# The keyboard's changes, five steps of the undo history: paste 'A' on 0x51
# (saved with Ctrl+S when $1 is "save"), paste it on 0x61 through F10 and
# "Правка", clear 0x62 through Alt+П and "С", two pixels of 0x61 in the
# editor, paste 'A' into the 9xN record of 0x4D. Screenshots get the
# suffix $2.
keyboard_changes() {
  e2e_screenshot "$E2E_TMP/start$2.png" "$wid"
  # Cursor from glyph 0 to 0x41 (column 4, row 1), copy it, paste it on 0x51.
  e2e_key ctrl+Right ctrl+Right ctrl+Right ctrl+Right ctrl+Down
  e2e_key ctrl+c ctrl+Right ctrl+v
  e2e_wait_for "no paste on the screen" 20 e2e_window_changed "$wid" "$E2E_TMP/start$2.png"
  e2e_shot "$E2E_TMP/cursor$2.png" "$wid"
  if [ "$1" = save ]; then
    e2e_saved_by "$file" e2e_key ctrl+s
    expect "$file" 0x51=copy:0x41 || e2e_fail "Ctrl+C, Ctrl+V and Ctrl+S did not save 'A' on 0x51"
  fi

  # 0x61: F10 opens "Файл", Right goes on to "Правка" with its first enabled
  # item highlighted ("Отменить", since the paste above), Down passes the
  # disabled "Повторить" and the separator to "Копировать", Down again to
  # "Вставить".
  e2e_key ctrl+Right F10 Right Down Down
  e2e_wait_popup
  e2e_shot "$E2E_TMP/menu_edit$2.png"
  e2e_key Return
  e2e_wait_no_popup
  # 0x62: Alt+П opens "Правка", "С" is "Стереть".
  e2e_key ctrl+Down alt+Cyrillic_pe
  e2e_wait_popup
  e2e_shot "$E2E_TMP/menu_alt$2.png"
  e2e_key Cyrillic_es
  e2e_wait_no_popup

  # 0x61 in the editor: Space sets the pixel under the cursor (0, 0), Right
  # moves it, Space sets (1, 0); Enter saves.
  e2e_key ctrl+Up Return
  ed="$(e2e_wait_window 'Редактоp значков' 10)"
  e2e_wait_focus "$ed"
  e2e_screenshot "$E2E_TMP/editor_start$2.png" "$ed"
  e2e_key space Right space
  e2e_wait_for "the editor shows no new pixels" 20 e2e_window_changed "$ed" "$E2E_TMP/editor_start$2.png"
  e2e_shot "$E2E_TMP/editor$2.png" "$ed"
  e2e_key Return
  e2e_until 10 e2e_hidden 'Редактоp значков' || e2e_fail "Enter did not close the editor"

  # The 9xN window: its cursor to code 0x4D (column 4, row 13), paste 'A'.
  e2e_activate "$wid"
  e2e_key F9
  nine="$(e2e_wait_window '^Escape' 10)"
  e2e_wait_painted "$nine"
  e2e_activate "$nine"
  e2e_screenshot "$E2E_TMP/nine_start$2.png" "$nine"
  keys=(ctrl+Right ctrl+Right ctrl+Right ctrl+Right)
  for _ in $(seq 13); do keys+=(ctrl+Down); done
  e2e_key "${keys[@]}" ctrl+v
  e2e_wait_for "no paste in the 9xN window" 20 e2e_window_changed "$nine" "$E2E_TMP/nine_start$2.png"
  e2e_shot "$E2E_TMP/nine$2.png" "$nine"
  e2e_key Escape
  e2e_wait_gone '^Escape'
  e2e_activate "$wid"
}
ALL_CHANGES="0x51=copy:0x41 0x61=copy:0x41 0x61=row0:0xC0 0x62=clear nine:0x4D=copy:0x41"

keyboard_changes save ""

# Save through the mnemonics: Alt+Ф opens "Файл", "С" is "Сохpанить".
e2e_key alt+Cyrillic_ef
e2e_wait_popup
e2e_saved_by "$file" e2e_key Cyrillic_es
expect "$file" $ALL_CHANGES ||
  e2e_fail "the file saved through Alt+Ф and С does not hold the keyboard's changes"

# Everything is saved: F3 ends the program without a prompt.
e2e_key F3
code="$(e2e_wait_exit 10)"
[ "$code" = 0 ] || e2e_fail "F3 after saving: exit code $code (a prompt?)"

# Undo and redo. The clean mark sits where the file was last saved, so
# these runs start from the original file and save nothing before undoing:
# undoing all five changes lands on the file as loaded.
# Starts pmvexa on a fresh copy of the original, makes the changes and
# undoes them all, with one Ctrl+Z more than there are steps.
shows_original() {
  e2e_screenshot "$E2E_TMP/undoing$1.png" "$wid"
  python3 "$here/glyph_screen.py" check "$E2E_TMP/undoing$1.png" "$E2E_TMP/original.bin" 0 16
}
changes_undone() {
  cp "$E2E_TMP/original.bin" "$file"
  e2e_start_on "$file" -f:16 -o:0
  wid=$MAIN
  keyboard_changes nosave "$1"
  e2e_key ctrl+z ctrl+z ctrl+z ctrl+z ctrl+z ctrl+z
  e2e_wait_for "Ctrl+Z did not bring the original glyphs back" 20 shows_original "$1"
  e2e_shot "$E2E_TMP/undone$1.png" "$wid"
}

e2e_log "second run: changes, Ctrl+Z all, F3"
changes_undone 2
e2e_key F3
code="$(e2e_wait_exit 5)" || e2e_fail "F3 after undoing everything did not end the program at once"
[ "$code" = 0 ] || e2e_fail "F3 after undoing everything: exit code $code"
cmp -s "$file" "$E2E_TMP/original.bin" || e2e_fail "the file changed without a save"

e2e_log "third run: changes, Ctrl+Z all, Ctrl+Shift+S, Ctrl+Y all, Ctrl+S"
changes_undone 3
# The bytes in memory, written under another name: the original's.
copy="$E2E_TMP/undone.bin"
e2e_key ctrl+shift+s
e2e_answer_file_dialog '^Сохранить как$' "$copy"
e2e_wait_file "$copy"
cmp "$copy" "$E2E_TMP/original.bin" >&2 || e2e_fail "after undoing everything the bytes are not the original's"
e2e_key ctrl+y ctrl+y ctrl+y ctrl+y ctrl+y ctrl+y
e2e_wait_for "Ctrl+Y did not change the table" 20 e2e_window_changed "$wid" "$E2E_TMP/start3.png"
e2e_shot "$E2E_TMP/redone.png" "$wid"
e2e_saved_by "$copy" e2e_key ctrl+s
expect "$copy" $ALL_CHANGES || e2e_fail "Ctrl+Y and Ctrl+S did not save the five changes"
cmp -s "$file" "$E2E_TMP/original.bin" || e2e_fail "the first name was written after Save As"
e2e_key F3
code="$(e2e_wait_exit 10)"
[ "$code" = 0 ] || e2e_fail "F3 after the last save: exit code $code (a prompt?)"
e2e_pass
