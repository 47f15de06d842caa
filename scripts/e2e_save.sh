#!/usr/bin/env bash
# End to end: saving through the real program. Save As over an existing
# file asks first (Escape returns to the dialog, nothing written; Enter on
# the question replaces it); a file with a second hard link is written in
# place, so both names see the new bytes. As root, the program also runs as
# nobody (setpriv): a write-protected file of nobody's is refused and kept,
# and a file of root's in a sticky folder is written in place, keeping its
# owner. A file named by a path far past 260 bytes is opened, changed and
# saved. Another program writes the opened file: File > Save asks, "Нет"
# (Enter, the default) keeps the other program's bytes and the changes,
# "Да" writes, and the next save asks nothing. As root, on a small tmpfs
# with no room for a backup: File > Save of a sparse hard-linked ROM asks
# first and "Нет" writes nothing (the changes kept: F3 then asks), and
# pmvexa-tool's rom command refuses it unless --no-backup, which then
# fails with the system's reason before a byte is written.
#   bash scripts/e2e_save.sh <path-to-pmvexa>
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/lsan.supp:print_suppressions=0"

# A folder nobody may use as well (removed with $E2E_TMP); the program's
# settings live in it.
chmod 0711 "$E2E_TMP"
WORK="$E2E_TMP/work"
mkdir "$WORK"
chmod 0755 "$WORK"
export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME"
chmod 0777 "$XDG_CONFIG_HOME"
python3 -c "import sys; open(sys.argv[1], 'wb').write(bytes((i * 7 + 3) % 256 for i in range(8192)))" "$WORK/rom.bin"
chmod 0644 "$WORK/rom.bin"

RUN_AS=()
start_on() {
  E2E_SAVED_PMVEXA="$PMVEXA"
  if [ ${#RUN_AS[@]} -gt 0 ]; then PMVEXA="$WORK/as-user"; fi
  e2e_start_on "$@"
  PMVEXA="$E2E_SAVED_PMVEXA"
}
# nobody may not reach the build folder (a clone in a private folder): the
# program, its recoding library and the leak suppressions are copied where
# it may.
mkdir -m 0755 "$WORK/bin"
cp "$PMVEXA" "$WORK/bin/pmvexa"
cp "$(dirname "$PMVEXA")/libxltkit.so" "$WORK/bin/" 2>/dev/null || true
cp "$(cd "$(dirname "$0")/.." && pwd)/tests/lsan.supp" "$WORK/bin/lsan.supp"
chmod -R a+rX "$WORK/bin"
cat > "$WORK/as-user" <<SH
#!/bin/sh
export LSAN_OPTIONS="suppressions=$WORK/bin/lsan.supp:print_suppressions=0"
exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$WORK/bin/pmvexa" "\$@"
SH
chmod 0755 "$WORK/as-user"

# The Save As dialog's title: Qt's own, in Russian.
SAVE_AS_TITLE='^Сохранить как$'

# "Файл" items: 3 "Сохpанить как ...".
SAVE_AS=3
type_into_dialog() { e2e_answer_file_dialog "$SAVE_AS_TITLE" "$1"; }

# The replace question: a window whose text is the dialog's title, over the
# still-open dialog.
question_shown() { e2e_until 10 e2e_count_at_least "$SAVE_AS_TITLE" 2; }

# The question answered: the dialog alone, or no dialog at all.
question_gone() { ! e2e_count_at_least "$SAVE_AS_TITLE" 2; }

same() { cmp -s "$1" "$2"; }

# ------------------------------------------- Save As over an existing file
printf 'other file\n' > "$WORK/other.bin"
cp "$WORK/other.bin" "$WORK/other.orig"
start_on "$WORK/rom.bin"
e2e_file_menu $SAVE_AS
type_into_dialog "$WORK/other.bin"
question_shown || e2e_fail "no question before replacing other.bin"
same "$WORK/other.bin" "$WORK/other.orig" || e2e_fail "other.bin written before the answer"
e2e_key Escape  # No: back in the dialog
e2e_wait_for "the question stayed after No" 10 question_gone
[ "$(xdotool search --onlyvisible --name "$SAVE_AS_TITLE" 2>/dev/null | wc -l)" -eq 1 ] ||
  e2e_fail "after No the dialog is not alone on screen"
same "$WORK/other.bin" "$WORK/other.orig" || e2e_fail "No still wrote other.bin"
e2e_key Return  # the same name again
question_shown || e2e_fail "no question the second time"
e2e_key Return  # Yes, the default button
e2e_wait_gone "$SAVE_AS_TITLE"
e2e_wait_for "Yes did not replace other.bin" 10 same "$WORK/other.bin" "$WORK/rom.bin"
e2e_log "save as: asked, No kept the file, Yes replaced it"

# ----------------------------------------------- a file with two names
printf 'linked\n' > "$WORK/link1.bin"
ln "$WORK/link1.bin" "$WORK/link2.bin"
e2e_file_menu $SAVE_AS
type_into_dialog "$WORK/link1.bin"
question_shown || e2e_fail "no question before replacing link1.bin"
e2e_key Return
e2e_wait_gone "$SAVE_AS_TITLE"
e2e_wait_for "the second name of the file kept the old bytes" 10 same "$WORK/link2.bin" "$WORK/rom.bin"
[ "$(stat -c %i "$WORK/link1.bin")" = "$(stat -c %i "$WORK/link2.bin")" ] || e2e_fail "the names were parted"
[ ! -e "$WORK/link1.bin~" ] || e2e_fail "the backup stayed behind"
e2e_log "hard link: written in place, both names see the new bytes"
e2e_quit_app

# ------------------------------------------------ a path of any length
LONG="$WORK/$(printf 'l%.0s' $(seq 1 200))/$(printf 'm%.0s' $(seq 1 200))"
mkdir -p "$LONG"
cp "$WORK/rom.bin" "$LONG/rom.bin"
[ "${#LONG}" -gt 400 ] || e2e_fail "the long path is only ${#LONG} bytes"
start_on "$LONG/rom.bin"
before=$(e2e_file_stamp "$LONG/rom.bin")
e2e_key ctrl+Delete  # clears glyph 0: its 8 bytes at offset 0
e2e_file_menu 2
e2e_wait_for "the save through a path of ${#LONG} bytes wrote nothing" 10 e2e_stamp_differs "$LONG/rom.bin" "$before"
[ "$(head -c 8 "$LONG/rom.bin" | od -An -tx1 | tr -d ' \n')" = 0000000000000000 ] ||
  e2e_fail "the save through a path of ${#LONG} bytes did not write the cleared glyph"
cmp -s <(tail -c +9 "$LONG/rom.bin") <(tail -c +9 "$WORK/rom.bin") || e2e_fail "the save changed other bytes"
e2e_file_menu $SAVE_AS
type_into_dialog "$LONG/copy.bin"
e2e_wait_file "$LONG/copy.bin" 10
e2e_wait_same "$LONG/rom.bin" "$LONG/copy.bin" 10
# Saved: F3 ends the program at once, without the file-changed prompt.
e2e_quit_app
e2e_log "long path: ${#LONG} bytes opened, saved and saved as"

# ------------------------------------ another program writes the opened file
cp "$WORK/rom.bin" "$WORK/shared.bin"
start_on "$WORK/shared.bin"
e2e_key ctrl+Delete  # glyph 0 cleared in the program
sleep 0.05
printf 'written by another program\n' > "$WORK/shared.bin"
cp "$WORK/shared.bin" "$WORK/shared.other"
e2e_file_menu 2
e2e_wait_window '^pmVexa$' 10 >/dev/null || e2e_fail "no question before writing over the other program's bytes"
e2e_key Return  # "Нет", the default
e2e_wait_gone '^pmVexa$'
same "$WORK/shared.bin" "$WORK/shared.other" || e2e_fail "Нет wrote over the other program's bytes"
e2e_activate "$MAIN"
e2e_file_menu 2
e2e_wait_window '^pmVexa$' 10 >/dev/null || e2e_fail "no question the second time"
e2e_key shift+Tab  # to "Да"
e2e_key Return
e2e_wait_gone '^pmVexa$'
e2e_wait_for "Да did not write the program's bytes" 10 e2e_stamp_differs "$WORK/shared.bin" "$(e2e_file_stamp "$WORK/shared.other")"
[ "$(head -c 8 "$WORK/shared.bin" | od -An -tx1 | tr -d ' \n')" = 0000000000000000 ] ||
  e2e_fail "Да did not write the cleared glyph"
# The program's own save is known: the next one asks nothing.
e2e_activate "$MAIN"
e2e_key ctrl+Delete
before=$(e2e_file_stamp "$WORK/shared.bin")
e2e_file_menu 2
e2e_wait_for "the save after the program's own save wrote nothing" 10 e2e_stamp_differs "$WORK/shared.bin" "$before"
[ -z "$(xdotool search --onlyvisible --name '^pmVexa$' 2>/dev/null)" ] || e2e_fail "the save after the program's own save asked"
e2e_quit_app
e2e_log "another writer: asked, Нет kept its bytes, Да wrote, the next save asked nothing"

if [ "$(id -u)" != 0 ]; then
  e2e_log "not root: the cases on a small tmpfs and as nobody are left out"
  e2e_pass
  exit 0
fi

# ------------------------- no room for a backup: the save is refused whole
SMALL="$WORK/small"
mkdir "$SMALL"
mount -t tmpfs -o size=300k,mode=0777 tmpfs "$SMALL" || e2e_fail "cannot mount a tmpfs"
trap 'umount -l "$SMALL" 2>/dev/null; e2e_cleanup' EXIT
# 250,000 bytes, only the first 64 KiB of them allocated; a second name
# forces the write in place.
head -c 65536 "$WORK/rom.bin" > "$SMALL/f" 2>/dev/null
python3 -c "import sys; open(sys.argv[1], 'r+b').write(bytes((i * 7 + 3) % 251 + 1 for i in range(65536)))" "$SMALL/f"
truncate -s 250000 "$SMALL/f"
ln "$SMALL/f" "$SMALL/g"
cp "$SMALL/f" "$WORK/f.orig"
free=$(( $(stat -f -c '%a * %S' "$SMALL") ))
head -c $((free - 88 * 1024)) /dev/zero > "$SMALL/filler"
# Qt would make its runtime folder in TMPDIR when the session names none.
mkdir -m 0700 -p "$E2E_TMP/runtime"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$E2E_TMP/runtime}"
# The program's temporary folder is the full tmpfs too (the helpers of this
# script keep theirs).
TMPDIR="$SMALL" start_on "$SMALL/f"
e2e_key ctrl+Delete
e2e_file_menu 2
box=$(e2e_wait_window '^pmVexa$' 10)
e2e_key Return
e2e_wait_gone '^pmVexa$'
same "$SMALL/f" "$WORK/f.orig" || e2e_fail "the refused save changed the file"
[ "$(ls -A "$SMALL" | sort | tr '\n' ' ')" = "f filler g " ] || e2e_fail "left behind: $(ls -A "$SMALL")"
# The changes stay marked: F3 asks first, where it would end an unchanged
# program at once; Escape stays in the program.
e2e_activate "$MAIN"
e2e_key F3
e2e_wait_exit_prompt 10
e2e_key Escape
kill "$APP_PID" 2>/dev/null
e2e_wait_exit 20 >/dev/null || true
e2e_log "no room for a backup: File > Save refused, file untouched, changes kept"

TOOL="$(dirname "$PMVEXA")/pmvexa-tool"
if [ -x "$TOOL" ]; then
  out=$(TMPDIR="$SMALL" LANG=C LC_ALL=C "$TOOL" rom "$SMALL/f" --to interleaved 2>&1) && e2e_fail "the tool's rom command did not fail"
  case "$out" in
    *"cannot write '$SMALL/f' safely"*"no whole backup fits"*"--no-backup"*) ;;
    *) e2e_fail "the tool said: $out" ;;
  esac
  same "$SMALL/f" "$WORK/f.orig" || e2e_fail "pmvexa-tool rom changed the file"
  out=$(TMPDIR="$SMALL" LANG=C LC_ALL=C "$TOOL" rom "$SMALL/f" --to interleaved --no-backup 2>&1) &&
    e2e_fail "the tool's rom --no-backup did not fail"
  case "$out" in
    *"cannot write '$SMALL/f': No space left on device; it is left as it was"*) ;;
    *) e2e_fail "the tool said with --no-backup: $out" ;;
  esac
  same "$SMALL/f" "$WORK/f.orig" || e2e_fail "pmvexa-tool rom changed the file"
  [ "$(ls -A "$SMALL" | sort | tr '\n' ' ')" = "f filler g " ] || e2e_fail "the tool left behind: $(ls -A "$SMALL")"
  e2e_log "no room for a backup: pmvexa-tool rom refused with the reason, file untouched"
fi
umount -l "$SMALL"
trap e2e_cleanup EXIT

# --------------------------------------------- as nobody: write-protected
RUN_AS=(nobody)
mkdir "$WORK/own"
cp "$WORK/rom.bin" "$WORK/own/rom.bin"
printf 'protected\n' > "$WORK/own/locked.bin"
cp "$WORK/own/locked.bin" "$WORK/locked.orig"
chown -R nobody:nogroup "$WORK/own"
chmod 0444 "$WORK/own/locked.bin"
start_on "$WORK/own/rom.bin"
e2e_file_menu $SAVE_AS
type_into_dialog "$WORK/own/locked.bin"
question_shown || e2e_fail "no question before replacing locked.bin"
e2e_key Return
box=$(e2e_wait_window '^pmVexa$' 10) || true
[ -n "$box" ] || e2e_fail "no message after the refused write"
e2e_key Return
e2e_wait_gone '^pmVexa$'
same "$WORK/own/locked.bin" "$WORK/locked.orig" || e2e_fail "the write-protected file was replaced"
[ "$(stat -c %a "$WORK/own/locked.bin")" = 444 ] || e2e_fail "the mode of the write-protected file changed"
e2e_log "as nobody: a write-protected file is refused and kept"
e2e_quit_app

# ------------------------------------ as nobody: root's file, sticky folder
mkdir "$WORK/sticky"
chmod 1777 "$WORK/sticky"
printf 'roots\n' > "$WORK/sticky/shared.bin"
chmod 0666 "$WORK/sticky/shared.bin"
start_on "$WORK/own/rom.bin"
e2e_file_menu $SAVE_AS
type_into_dialog "$WORK/sticky/shared.bin"
question_shown || e2e_fail "no question before replacing shared.bin"
e2e_key Return
e2e_wait_gone "$SAVE_AS_TITLE"
e2e_wait_for "root's file in the sticky folder was not written" 10 same "$WORK/sticky/shared.bin" "$WORK/rom.bin"
[ "$(stat -c %U "$WORK/sticky/shared.bin")" = root ] || e2e_fail "root's file changed its owner"
e2e_log "as nobody: root's file in a sticky folder written in place, owner kept"
e2e_quit_app
e2e_pass
