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

wait_named() {  # <regex> [timeout]: prints the top-most such window
  local pattern="$1" timeout="${2:-20}" ids
  local deadline=$((SECONDS + timeout))
  while :; do
    ids=$(named "$pattern")
    if [ -n "$ids" ]; then
      echo "$ids" | tail -n 1
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no visible window titled like '$pattern' within ${timeout}s"
    sleep 0.1
  done
}

visible() { [ -n "$(named "$1")" ]; }

wait_gone() {
  local pattern="$1" i
  for i in $(seq 1 50); do
    visible "$pattern" || return 0
    sleep 0.1
  done
  e2e_fail "window '$pattern' did not close"
}

# <locale variables> <en|ru>: a title and a menu on the display.
check_display() {
  local vars="$1" want="$2" main nine keys code
  LOCALE_VARS="$vars"
  e2e_start_app "$ROM" -f:16 -o:29632
  main=$(wait_named '^pmVexa')
  e2e_activate "$main"
  if [ "$want" = en ]; then
    nine='^Escape - close the window$'
    keys='^Keys and mouse$'
  else
    nine='^Escape - закрыть окно$'
    keys='^Клавиши и мышь$'
  fi
  e2e_key F9
  wait_named "$nine" 10 >/dev/null
  e2e_key Escape
  wait_gone "$nine"
  e2e_activate "$main"
  if [ "$want" = en ]; then e2e_key alt+h; e2e_key k; else e2e_key alt+Cyrillic_es; e2e_key Cyrillic_ka; fi
  wait_named "$keys" 10 >/dev/null
  e2e_key Escape
  wait_gone "$keys"
  e2e_activate "$main"
  e2e_key F3
  code=$(e2e_wait_exit 20)
  [ "$code" = 0 ] || e2e_fail "$vars: ended with $code"
  e2e_log "$vars: $want title and menu"
}

check_display "LANG=en_US.UTF-8" en
check_display "LANG=ru_RU.UTF-8" ru
check_display "LANG=C.UTF-8" ru

# ---------------------------------------------------------------- English dialogs
WM=none

activate() {
  if [ "$WM" = none ]; then
    e2e_activate "$1"
  else
    xdotool windowactivate --sync "$1" 2>/dev/null || e2e_fail "cannot activate window $1"
    sleep 0.2
  fi
}

shot() {  # <name> <window>
  if [ -n "$SHOTS" ]; then
    mkdir -p "$SHOTS"
    e2e_screenshot "$SHOTS/en_${WM}_x${SCALE}_$1.png" "${2:-root}"
  fi
}

# The visible windows of the program, one id a line.
windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | sort; }

# Waits for a visible window that was not in the list $1 and prints it
# (the prompts and message boxes have no title of their own to look for).
wait_new_window() {
  local before="$1" i now new
  for i in $(seq 1 100); do
    now=$(windows)
    new=$(comm -13 <(echo "$before") <(echo "$now") | tail -n 1)
    if [ -n "$new" ]; then
      echo "$new"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "$WM: no new window"
}

wait_closed() {  # <window id>
  local i
  for i in $(seq 1 50); do
    xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  e2e_fail "$WM: window $1 did not close"
}

# <keys...> -- <title> <shot>: the keys open a dialog of that title,
# Escape closes it.
dialog() {
  local keys=() key dlg
  while [ "$1" != -- ]; do keys+=("$1"); shift; done
  shift
  activate "$MAIN"
  for key in "${keys[@]}"; do e2e_key "$key"; done
  dlg=$(e2e_wait_window "^$1\$" 10)
  sleep 0.5
  shot "$2" "$dlg"
  activate "$dlg"
  e2e_key Escape
  wait_gone "^$1\$"
}

english_pass() {
  e2e_log "English dialogs: window manager $WM, scale $SCALE"
  LOCALE_VARS="LANG=en_US.UTF-8"
  local box file before code
  rm -f "$E2E_TMP/font.psf"

  # Message 1028 for a file that is not there, with the reason in English.
  e2e_start_app "$E2E_TMP/absent.bin"
  box=$(e2e_wait_window '^pmVexa$')
  sleep 0.5
  shot message_1028 "$box"
  activate "$box"
  e2e_key Return
  wait_closed "$box"
  MAIN=$(e2e_wait_window '^pmVexa$')
  activate "$MAIN"

  # The open dialog (Qt's own title, in English) loads the ROM.
  e2e_key ctrl+o
  file=$(e2e_wait_window '^Open$' 10)
  sleep 0.5
  shot file_open "$file"
  activate "$file"
  e2e_key ctrl+a
  e2e_type "$ROM"
  e2e_key Return
  e2e_wait_window '^pmVexa => ' 10 >/dev/null
  MAIN=$(e2e_wait_window '^pmVexa => ')
  activate "$MAIN"
  e2e_key F7
  shot main "$MAIN"
  # The menus as dropped down: the whole screen.
  local menu
  for menu in f e v o h; do
    activate "$MAIN"
    e2e_key "alt+$menu"
    sleep 0.4
    shot "menu_$menu" root
    e2e_key Escape Escape
  done

  dialog alt+h a -- 'About pmVexa' about
  # The frame around a dialog, as the window manager (if any) draws it.
  activate "$MAIN"
  e2e_key alt+h a
  e2e_wait_window '^About pmVexa$' 10 >/dev/null
  sleep 0.5
  shot about_screen root
  e2e_key Escape
  wait_gone '^About pmVexa$'
  dialog alt+h k -- 'Keys and mouse' keys
  dialog alt+o s -- 'View' view_settings
  dialog alt+o r -- 'Recoding' recoding
  dialog alt+o a -- 'ROM addressing' rom_addressing
  dialog alt+o c -- 'Checksum' checksum
  dialog ctrl+f -- 'Find fonts' find_fonts
  dialog ctrl+Down Return -- 'Glyph editor' glyph_editor

  # Export: the file dialog, the code-page dialog, and on a second export
  # to the same name the question whether to replace it.
  activate "$MAIN"
  e2e_key alt+f e
  file=$(e2e_wait_window '^Export font to file$' 10)
  sleep 0.5
  shot file_export "$file"
  activate "$file"
  e2e_key ctrl+a
  e2e_type "$E2E_TMP/font.psf"
  e2e_key Return
  dialog_shown=$(e2e_wait_window '^Code page$' 10)
  sleep 0.5
  shot code_page "$dialog_shown"
  activate "$dialog_shown"
  e2e_key Return
  wait_gone '^Code page$'
  [ -s "$E2E_TMP/font.psf" ] || e2e_fail "$WM: the English export wrote nothing"
  activate "$MAIN"
  e2e_key alt+f e
  file=$(e2e_wait_window '^Export font to file$' 10)
  sleep 0.5
  activate "$file"
  e2e_key ctrl+a
  e2e_type "$E2E_TMP/font.psf"
  before=$(windows)
  e2e_key Return
  box=$(wait_new_window "$before")
  sleep 0.5
  shot replace_question "$box"
  activate "$box"
  e2e_key Escape  # No: the file dialog stays
  activate "$file"
  e2e_key Escape
  wait_gone '^Export font to file$'

  # A change, then the two file-changed prompts.
  activate "$MAIN"
  e2e_key ctrl+Down ctrl+Delete
  before=$(windows)
  e2e_key ctrl+o
  box=$(wait_new_window "$before")
  sleep 0.5
  shot prompt_open "$box"
  activate "$box"
  e2e_key Escape  # Cancel: no file dialog
  wait_closed "$box"
  visible '^Open$' && e2e_fail "$WM: Cancel on the open prompt went on to the file dialog"
  activate "$MAIN"
  before=$(windows)
  e2e_key F3
  box=$(wait_new_window "$before")
  sleep 0.5
  shot prompt_exit "$box"
  activate "$box"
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
  local code
  LOCALE_VARS="LANG=en_US.UTF-8"
  e2e_start_app "$VIO"
  MAIN=$(e2e_wait_window '^pmVexa => ')
  dialog alt+o v -- 'VIOTBL' viotbl
  activate "$MAIN"
  e2e_key F3
  code=$(e2e_wait_exit 20)
  [ "$code" = 0 ] || e2e_fail "$WM: ended with $code after the VIOTBL chooser"
}

english_pass
viotbl_pass
WM=openbox
e2e_start_wm
english_pass
viotbl_pass
e2e_pass
