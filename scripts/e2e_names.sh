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

# "Файл" items: 1 "Новый шрифт...", 2 "Откpыть", 4 "Сохpанить как ...", 8
# and on the history rows.
OPEN=2
SAVE_AS=4

title_is() { e2e_until 5 e2e_title_is "$MAIN" "pmVexa => $1"; }

# ----------------------------------------------------- Open by the keyboard
e2e_start_on "$WORK/work.bin"
title_is "$WORK/work.bin" || e2e_fail "work.bin did not load"
e2e_file_menu $OPEN
e2e_wait_focus "$(e2e_wait_window '^Открыть$')"
# The name field has the focus; Tab goes to the file list (work.bin, then
# the bad name), Down to the second row, Enter opens it.
e2e_key Tab Down Return
title_is "$SHOWN" || e2e_fail "the title does not show the opened file: $(xdotool getwindowname "$MAIN")"
e2e_log "open: listed, chosen by the keyboard, the title shows it"

# --------------------------------------- Save As into the folder "\xfe"
e2e_file_menu $SAVE_AS
e2e_wait_focus "$(e2e_wait_window '^Сохранить как$')"
# Tab twice to the folder list ("..", then the bad folder), Down, Enter
# opens the folder; Shift+Tab twice back to the name field.
e2e_key Tab Tab Down Return
e2e_key shift+Tab shift+Tab ctrl+a
e2e_type "copy.bin"
e2e_key Return
e2e_until 10 test -f "$SUB/copy.bin" || e2e_fail "nothing was written in the folder \\xfe: $(ls -b "$WORK" "$SUB")"
cmp -s "$SUB/copy.bin" "$BAD" || e2e_fail "the copy does not have the bytes of the opened file"
title_is "$WORK/"$'\xef\xbf\xbd'"/copy.bin" || e2e_fail "the title does not show the new name"
e2e_log "save as: written by bytes into a folder that is not valid UTF-8"

# ------------------------------------------------ the history, after a restart
e2e_key F3
code=$(e2e_wait_exit 20)
[ "$code" = 0 ] || e2e_fail "the program ended with $code"
INI="$XDG_CONFIG_HOME/pmVexa/pmVexa.ini"
LC_ALL=C grep -c -F -a "$BAD" "$INI" >/dev/null || e2e_fail "the profile lost the name's bytes"
e2e_start_on "$WORK/work.bin"
title_is "$WORK/work.bin" || e2e_fail "work.bin did not load after the restart"
# The history: the copy (left last), the bad name, work.bin.
e2e_file_menu 9
title_is "$SHOWN" || e2e_fail "the history item did not open the file: $(xdotool getwindowname "$MAIN")"
e2e_key F3
code=$(e2e_wait_exit 20)
[ "$code" = 0 ] || e2e_fail "the program ended with $code"
cmp -s "$BAD" <(python3 -c "import sys; sys.stdout.buffer.write(bytes((i * 5 + 1) % 256 for i in range(4096)))") ||
  e2e_fail "the file itself was changed"
e2e_log "history: remembered by bytes, opened again"
e2e_pass
