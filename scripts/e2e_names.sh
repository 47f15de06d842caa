#!/usr/bin/env bash
# End to end: a file whose name is not valid UTF-8 ("\xff\xfe.bin"). The
# Open dialog lists it; chosen with the keyboard it loads, and the title
# shows the name with U+FFFD; Save As into a folder named "\xfe" writes its
# bytes there; the profile keeps the name's bytes, and after a restart the
# File menu's history item opens the file again.
#   bash scripts/e2e_names.sh <path-to-pmvexa>
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/lsan.supp:print_suppressions=0"

WORK="$E2E_TMP/work"
BAD="$WORK/"$'\xff\xfe.bin'
SUB="$WORK/"$'\xfe'
mkdir -p "$WORK" "$SUB"
python3 -c "import sys; open(sys.argv[1], 'wb').write(bytes(0x77 for i in range(4096)))" "$WORK/work.bin"
python3 -c "import sys; open(sys.argv[1], 'wb').write(bytes((i * 5 + 1) % 256 for i in range(4096)))" "$BAD"
SHOWN="$WORK/"$'\xef\xbf\xbd\xef\xbf\xbd.bin'  # the name as the title shows it

start_on() {
  e2e_start_app "$@"
  MAIN=$(e2e_wait_window '^pmVexa')
  sleep 0.5
  e2e_activate "$MAIN"
}

# "Файл" then the n-th item (1 "Откpыть", 3 "Сохpанить как ...", 7 and on
# the history rows).
file_menu() {
  local x y w h i
  e2e_activate "$MAIN"
  read -r x y w h < <(e2e_window_geometry "$MAIN")
  e2e_click 1 $((x + 15)) $((y + 9))
  sleep 0.3
  for i in $(seq 1 "$1"); do e2e_key Down; done
  e2e_key Return
  sleep 0.5
}

title_is() {
  local n
  for n in $(seq 1 25); do
    [ "$(xdotool getwindowname "$MAIN" 2>/dev/null)" = "pmVexa => $1" ] && return 0
    sleep 0.2
  done
  return 1
}

# ----------------------------------------------------- Open by the keyboard
start_on "$WORK/work.bin"
title_is "$WORK/work.bin" || e2e_fail "work.bin did not load"
file_menu 1
e2e_wait_window '^Открыть$' >/dev/null
sleep 0.5
# The name field has the focus; Tab goes to the file list (work.bin, then
# the bad name), Down to the second row, Enter opens it.
e2e_key Tab Down Return
title_is "$SHOWN" || e2e_fail "the title does not show the opened file: $(xdotool getwindowname "$MAIN")"
e2e_log "open: listed, chosen by the keyboard, the title shows it"

# --------------------------------------- Save As into the folder "\xfe"
file_menu 3
e2e_wait_window '^Сохранить как$' >/dev/null
sleep 0.5
# Tab twice to the folder list ("..", then the bad folder), Down, Enter
# opens the folder; Shift+Tab twice back to the name field.
e2e_key Tab Tab Down Return
e2e_key shift+Tab shift+Tab ctrl+a
e2e_type "copy.bin"
e2e_key Return
sleep 1
[ -f "$SUB/copy.bin" ] || e2e_fail "nothing was written in the folder \\xfe: $(ls -b "$WORK" "$SUB")"
cmp -s "$SUB/copy.bin" "$BAD" || e2e_fail "the copy does not have the bytes of the opened file"
title_is "$WORK/"$'\xef\xbf\xbd'"/copy.bin" || e2e_fail "the title does not show the new name"
e2e_log "save as: written by bytes into a folder that is not valid UTF-8"

# ------------------------------------------------ the history, after a restart
e2e_key F3
code=$(e2e_wait_exit 20)
[ "$code" = 0 ] || e2e_fail "the program ended with $code"
INI="$XDG_CONFIG_HOME/pmVexa/pmVexa.ini"
LC_ALL=C grep -c -F -a "$BAD" "$INI" >/dev/null || e2e_fail "the profile lost the name's bytes"
start_on "$WORK/work.bin"
title_is "$WORK/work.bin" || e2e_fail "work.bin did not load after the restart"
# The history: the copy (left last), the bad name, work.bin.
file_menu 8
title_is "$SHOWN" || e2e_fail "the history item did not open the file: $(xdotool getwindowname "$MAIN")"
e2e_key F3
code=$(e2e_wait_exit 20)
[ "$code" = 0 ] || e2e_fail "the program ended with $code"
cmp -s "$BAD" <(python3 -c "import sys; sys.stdout.buffer.write(bytes((i * 5 + 1) % 256 for i in range(4096)))") ||
  e2e_fail "the file itself was changed"
e2e_log "history: remembered by bytes, opened again"
e2e_pass
