#!/usr/bin/env bash
# The interface language end to end. Without a display, the help text and
# the too-many-parameters message on standard error; on Xvfb, the title of
# the 9xN window and the "Keys and mouse" dialog reached through the menu's
# mnemonics (Alt+H K in English, Alt+С К in Russian): under
# LANG=en_US.UTF-8 English, under LANG=ru_RU.UTF-8 and C.UTF-8 Russian, and
# PMVEXA_LANG=en over a Russian LANG English. Then every dialog of the
# English interface is opened by its English title, without and with a
# window manager; with E2E_SHOTS naming a folder the screenshots are kept
# there (run it with QT_SCALE_FACTOR=2 too).
#   bash scripts/e2e_language.sh <path-to-pmvexa>
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

SHOTS="${E2E_SHOTS:-}"
SCALE="${QT_SCALE_FACTOR:-1}"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/lsan.supp:print_suppressions=0"
ROM="$E2E_TMP/vgabios.bin"
cp /usr/share/seabios/vgabios-stdvga.bin "$ROM" || e2e_fail "no SeaBIOS image"
cp "$ROM" "$E2E_TMP/original.bin"

# The program runs through a wrapper that gives it only the locale
# variables of the case ($LOCALE_VARS); the scripts' own tools keep
# LC_ALL=C.UTF-8.
REAL="$PMVEXA"
WRAPPER="$E2E_TMP/in_locale"
cat > "$WRAPPER" <<WRAP
#!/bin/sh
exec env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG -u PMVEXA_LANG \$LOCALE_VARS "$REAL" "\$@"
WRAP
chmod +x "$WRAPPER"
PMVEXA="$WRAPPER"
export LOCALE_VARS

# <locale variables> <en|ru>: the texts on standard error without a display.
check_no_display() {
  local vars="$1" want="$2" code help many
  if [ "$want" = en ]; then
    help='^Command line parameters:'
    many='^Too many command line parameters.'
  else
    help='^Параметры командной строки:'
    many='^Слишком много параметров в командной строке.'
  fi
  code=0
  LOCALE_VARS="$vars" env -u DISPLAY "$WRAPPER" '-?' 2>"$E2E_TMP/help.err" || code=$?
  [ "$code" = 0 ] || e2e_fail "$vars: -? ended with $code"
  grep -q "$help" "$E2E_TMP/help.err" || e2e_fail "$vars: help text is not $want: $(head -c 300 "$E2E_TMP/help.err")"
  code=0
  LOCALE_VARS="$vars" env -u DISPLAY "$WRAPPER" 1 2 3 4 5 6 7 2>"$E2E_TMP/many.err" || code=$?
  [ "$code" = 1 ] || e2e_fail "$vars: too many parameters ended with $code"
  grep -q "$many" "$E2E_TMP/many.err" || e2e_fail "$vars: message is not $want: $(head -c 300 "$E2E_TMP/many.err")"
}

check_no_display "LANG=en_US.UTF-8" en
check_no_display "LANG=ru_RU.UTF-8" ru
check_no_display "LANG=C.UTF-8" ru
check_no_display "LANG=ru_RU.UTF-8 PMVEXA_LANG=en" en
check_no_display "LANG=C.UTF-8 LANGUAGE=ru" ru
check_no_display "LANG=de_DE.UTF-8" en

# Under a locale the machine lacks (ru_RU.UTF-8 here) Qt's process runs in
# the C locale and writes WM_NAME as Latin-1, which xdotool's --name
# matches against; the titles are looked for in _NET_WM_NAME (UTF-8, the
# one window managers show), which xdotool getwindowname reads.
named() {  # <regex>: the ids of the visible windows whose title matches
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    xdotool getwindowname "$id" 2>/dev/null | grep -qE -- "$1" && echo "$id"
  done
}

shown() { [ -n "$(named "$1")" ]; }
not_shown() { ! shown "$1"; }

wait_named() {  # <regex> [timeout]: prints the top-most such window
  e2e_wait_for "no visible window titled like '$1'" "${2:-20}" shown "$1"
  named "$1" | tail -n 1
}

wait_closed() {  # <regex>
  e2e_wait_for "a window titled like '$1' is still on the screen" 20 not_shown "$1"
}

# <locale variables> <en|ru>: a title and a menu on the display.
check_display() {
  local vars="$1" want="$2" nine keys
  LOCALE_VARS="$vars"
  e2e_start_app "$ROM" -f:16 -o:29632
  MAIN=$(wait_named '^pmVexa')
  e2e_wait_painted "$MAIN"
  e2e_activate "$MAIN"
  if [ "$want" = en ]; then
    nine='^Escape - close the window$'
    keys='^Keys and mouse$'
  else
    nine='^Escape - закрыть окно$'
    keys='^Клавиши и мышь$'
  fi
  e2e_key F9
  e2e_activate "$(wait_named "$nine")"
  e2e_key Escape
  wait_closed "$nine"
  e2e_activate "$MAIN"
  if [ "$want" = en ]; then e2e_key alt+h k; else e2e_key alt+Cyrillic_es Cyrillic_ka; fi
  e2e_activate "$(wait_named "$keys")"
  e2e_key Escape
  wait_closed "$keys"
  e2e_quit_app
  e2e_log "$vars: $want title and menu"
}

check_display "LANG=en_US.UTF-8" en
check_display "LANG=ru_RU.UTF-8" ru
check_display "LANG=C.UTF-8" ru

# ---------------------------------------------------------------- English dialogs
WM=none

shot() {  # <name> [window]
  if [ -n "$SHOTS" ]; then
    mkdir -p "$SHOTS"
    e2e_screenshot "$SHOTS/en_${WM}_x${SCALE}_$1.png" "${2:-root}"
  fi
}

# The visible windows of the program, one id a line.
windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | sort; }

new_windows() { comm -13 <(echo "$1") <(windows); }
has_new_window() { [ -n "$(new_windows "$1")" ]; }

# Waits for a visible window that was not in the list $1 and prints it
# (the prompts and message boxes have no title of their own to look for).
wait_new_window() {
  e2e_wait_for "$WM: no new window" 20 has_new_window "$1"
  new_windows "$1" | tail -n 1
}

is_gone() { ! windows | grep -qx "$1"; }
wait_window_closed() { e2e_wait_for "$WM: window $1 did not close" 20 is_gone "$1"; }

# <keys...> -- <title> <shot>: the keys open a dialog of that title, in
# front with the focus; Escape closes it.
dialog() {
  local keys=() dlg
  while [ "$1" != -- ]; do keys+=("$1"); shift; done
  shift
  e2e_activate "$MAIN"
  e2e_key "${keys[@]}"
  dlg=$(e2e_wait_window "^$1\$" 10)
  e2e_wait_focus "$dlg"
  shot "$2" "$dlg"
  e2e_key Escape
  e2e_wait_gone "^$1\$"
}

english_pass() {
  e2e_log "English dialogs: window manager $WM, scale $SCALE"
  LOCALE_VARS="LANG=en_US.UTF-8"
  local box file before menu
  rm -f "$E2E_TMP/font.psf"

  # Message 1028 for a file that is not there, with the reason in English.
  e2e_start_app "$E2E_TMP/absent.bin"
  box=$(e2e_wait_window '^pmVexa$')
  e2e_activate "$box"
  shot message_1028 "$box"
  e2e_key Return
  wait_window_closed "$box"
  MAIN=$(e2e_wait_window '^pmVexa$')
  e2e_wait_painted "$MAIN"
  e2e_activate "$MAIN"

  # The open dialog (Qt's own title, in English) loads the ROM.
  e2e_key ctrl+o
  file=$(e2e_wait_window '^Open$' 10)
  e2e_wait_focus "$file"
  shot file_open "$file"
  e2e_answer_file_dialog '^Open$' "$ROM"
  e2e_wait_title "$MAIN" "pmVexa => $ROM"
  e2e_key F7
  e2e_wait_painted "$MAIN"
  shot main "$MAIN"
  # The menus as dropped down: the whole screen.
  for menu in f e v h; do
    e2e_activate "$MAIN"
    e2e_key "alt+$menu"
    e2e_wait_popup
    shot "menu_$menu"
    e2e_key Escape Escape
    e2e_wait_no_popup
  done

  dialog alt+h a -- 'About pmVexa' about
  # The frame around a dialog, as the window manager (if any) draws it.
  e2e_activate "$MAIN"
  e2e_key alt+h a
  e2e_wait_focus "$(e2e_wait_window '^About pmVexa$' 10)"
  shot about_screen
  e2e_key Escape
  e2e_wait_gone '^About pmVexa$'
  dialog alt+h k -- 'Keys and mouse' keys
  dialog alt+v o s -- 'View' view_settings
  dialog alt+v o r -- 'Recoding' recoding
  dialog alt+v o a -- 'ROM addressing' rom_addressing
  dialog alt+v o c -- 'Checksum' checksum
  dialog ctrl+f -- 'Find fonts' find_fonts
  dialog ctrl+Down Return -- 'Glyph editor' glyph_editor
  dialog F8 -- 'Text preview' text_preview
  dialog alt+v s -- 'Glyph size' glyph_size

  # Export: the file dialog, the code-page dialog, and on a second export
  # to the same name the question whether to replace it.
  e2e_activate "$MAIN"
  e2e_key alt+f e
  file=$(e2e_wait_window '^Export font to file$' 10)
  e2e_wait_focus "$file"
  shot file_export "$file"
  e2e_answer_file_dialog '^Export font to file$' "$E2E_TMP/font.psf"
  box=$(e2e_wait_window '^Code page$' 10)
  e2e_wait_focus "$box"
  shot code_page "$box"
  e2e_key Return
  e2e_wait_gone '^Code page$'
  e2e_wait_file "$E2E_TMP/font.psf"
  e2e_activate "$MAIN"
  e2e_key alt+f e
  file=$(e2e_wait_window '^Export font to file$' 10)
  e2e_wait_focus "$file"
  before=$(windows)
  e2e_answer_file_dialog '^Export font to file$' "$E2E_TMP/font.psf"
  box=$(wait_new_window "$before")
  e2e_wait_focus "$box"
  shot replace_question "$box"
  e2e_key Escape  # No: the file dialog stays
  wait_window_closed "$box"
  e2e_activate "$file"
  e2e_key Escape
  e2e_wait_gone '^Export font to file$'

  # A change, then the two file-changed prompts.
  e2e_activate "$MAIN"
  e2e_key ctrl+Down ctrl+Delete
  before=$(windows)
  e2e_key ctrl+o
  box=$(wait_new_window "$before")
  e2e_wait_focus "$box"
  shot prompt_open "$box"
  e2e_key Escape  # Cancel: no file dialog
  wait_window_closed "$box"
  e2e_visible '^Open$' && e2e_fail "$WM: Cancel on the open prompt went on to the file dialog"
  e2e_activate "$MAIN"
  before=$(windows)
  e2e_key F3
  box=$(wait_new_window "$before")
  e2e_wait_focus "$box"
  shot prompt_exit "$box"
  # Down to "Exit without saving", Enter.
  e2e_key Down Return
  code=$(e2e_wait_exit 20)
  [ "$code" = 0 ] || e2e_fail "$WM: ended with $code"
  cmp -s "$ROM" "$E2E_TMP/original.bin" || e2e_fail "$WM: \"Exit without saving\" changed the file"
}

# The VIOTBL chooser needs a VIOTBL file: code page 866 in the three
# sizes, the ROM's fonts.
VIO="$E2E_TMP/viotbl.dcp"
python3 - "$ROM" "$VIO" <<'PY' || e2e_fail "cannot write the VIOTBL file"
import struct, sys
rom = open(sys.argv[1], 'rb').read()
fonts = {8: rom[37312:37312 + 2048], 14: rom[33728:33728 + 3584], 16: rom[29632:29632 + 4096]}
header = 32
data = bytearray(struct.pack('<H', header) + b'\xee' * (header - 2))
for h in (8, 14, 16):
    data += struct.pack('<HHHIBB', 24 + len(fonts[h]), 0, 866, 0, 8, h) + b'\0' * 12 + fonts[h]
open(sys.argv[2], 'wb').write(data)
PY

viotbl_pass() {
  LOCALE_VARS="LANG=en_US.UTF-8"
  e2e_start_on "$VIO"
  dialog alt+v o v -- 'VIOTBL' viotbl
  e2e_quit_app
}

english_pass
viotbl_pass
WM=openbox
e2e_start_wm
english_pass
viotbl_pass
e2e_pass
