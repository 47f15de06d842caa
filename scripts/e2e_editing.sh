#!/bin/bash
# The editing tools through the real program under Xvfb without a window
# manager, on the SeaBIOS VGA ROM's 8x16 font: the "Знак" operations from
# their keys on the cursor glyph and on a selection, the menu "Знак" opened
# with the mouse and closed with Escape (the bar stays highlighted, and a
# key it has no use for, F8, works at once), the text preview following an
# edit and its undo, the glyph editor's Page Down keeping the edit and its
# Ctrl+Shift+I, and the keyboard after a message box (no click in between). Every change is saved
# with Ctrl+S and the file compared with the expected bytes. A second run at
# QT_SCALE_FACTOR=2 takes the screenshots of the menu, the preview and the
# editor again, on a Cyrillic font. Waits poll for what they wait for.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

rom="$E2E_TMP/rom.bin"
cp /usr/share/seabios/vgabios-stdvga.bin "$rom" || e2e_fail "no SeaBIOS image"
cp "$rom" "$E2E_TMP/original.bin"
FONT=29632

# Polls until the command succeeds (at most $1 seconds).
wait_for() {
  local timeout="$1" what="$2"
  shift 2
  local deadline=$((SECONDS + timeout))
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      try_shot "$E2E_TMP/failure.png"
      e2e_keep_shots
      e2e_fail "$what: not within ${timeout}s"
    fi
    sleep 0.1
  done
}

# Exit code 0 when the file holds the original bytes with each glyph named
# changed by its operations, applied left to right: 0x52=fliplr,shr means
# flip left-right, then shift right. Operations: fliplr fliptb invert bold
# shl shr shu shd clear pixel0 (top-left pixel toggled) fill:B.
holds() {
  python3 - "$E2E_TMP/original.bin" "$rom" "$FONT" "$@" <<'EOF'
import sys
orig = open(sys.argv[1], "rb").read()
now = open(sys.argv[2], "rb").read()
font = int(sys.argv[3])
want = bytearray(orig)
def rev(b):
    return int("{:08b}".format(b)[::-1], 2)
ops = {
    "fliplr": lambda g: [rev(r) for r in g],
    "fliptb": lambda g: g[::-1],
    "invert": lambda g: [r ^ 0xFF for r in g],
    "bold": lambda g: [(r | (r >> 1)) & 0xFF for r in g],
    "shl": lambda g: [(r << 1) & 0xFF for r in g],
    "shr": lambda g: [r >> 1 for r in g],
    "shu": lambda g: g[1:] + [0],
    "shd": lambda g: [0] + g[:-1],
    "clear": lambda g: [0] * 16,
    "pixel0": lambda g: [g[0] ^ 0x80] + g[1:],
}
for change in sys.argv[4:]:
    where, what = change.split("=")
    if where == "font":
        first, last = 0, 255
    elif "-" in where:
        first, last = (int(x, 0) for x in where.split("-"))
    else:
        first = last = int(where, 0)
    for g in range(first, last + 1):
        at = font + 16 * g
        rows = list(want[at:at + 16])
        for op in what.split(","):
            rows = [int(op[5:], 0)] * 16 if op.startswith("fill:") else ops[op](rows)
        want[at:at + 16] = bytes(rows)
sys.exit(0 if now == bytes(want) else 1)
EOF
}

saved() {  # <description> <change>...
  local what="$1"
  shift
  e2e_key ctrl+s
  wait_for 10 "$what" holds "$@"
  e2e_log "saved: $what"
}

# A screenshot that may fail while a window is still being mapped.
try_shot() { "$E2E_IMPORT" -silent -window "${2:-root}" "$1" 2>/dev/null; }
# A screenshot that differs from (or equals) $1.
shot_differs() {
  try_shot "$2" "${3:-root}" || return 1
  ! cmp -s <(convert "$1" rgb:- 2>/dev/null) <(convert "$2" rgb:-)
}
shot_same() {
  try_shot "$2" "${3:-root}" || return 1
  cmp -s <(convert "$1" rgb:- 2>/dev/null) <(convert "$2" rgb:-)
}
# A screenshot that the next one equals: the window has finished painting.
shot_settled() {
  try_shot "${1%.png}_before.png" "${2:-root}" || return 1
  shot_same "${1%.png}_before.png" "$1" "${2:-root}"
}
window_gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
main_windows() { [ "$(xdotool search --onlyvisible --name '^pmVexa' 2>/dev/null | wc -l)" -ge "$1" ]; }

e2e_start_app "$rom" -f:16 -o:"$FONT"
wid="$(e2e_wait_window '^pmVexa')"
e2e_activate "$wid"
read -r wx wy ww wh < <(e2e_window_geometry "$wid")

e2e_log "operations on the cursor glyph 0x52"
e2e_key ctrl+Right ctrl+Right ctrl+Right ctrl+Right ctrl+Right ctrl+Down ctrl+Down
e2e_key ctrl+shift+h
saved "Ctrl+Shift+H" 0x52=fliplr
e2e_key alt+Right alt+Down
saved "Alt+Right, Alt+Down" 0x52=fliplr,shr,shd
e2e_key ctrl+shift+v alt+Up alt+Left
saved "Ctrl+Shift+V, Alt+Up, Alt+Left" 0x52=fliplr,shr,shd,fliptb,shu,shl

e2e_log "a selection: 0x52 to 0x54"
e2e_key shift+ctrl+Down shift+ctrl+Down
e2e_key ctrl+shift+i
saved "Ctrl+Shift+I on the selection" 0x52=fliplr,shr,shd,fliptb,shu,shl,invert 0x53-0x54=invert
e2e_shot "$E2E_TMP/selection.png" "$wid"
e2e_key Escape ctrl+shift+b
saved "Escape, Ctrl+Shift+B on the cursor glyph 0x54" \
  0x52=fliplr,shr,shd,fliptb,shu,shl,invert 0x53=invert 0x54=invert,bold
e2e_key ctrl+z ctrl+z ctrl+z ctrl+z ctrl+z
saved "five undos" 0x52=fliplr,shr,shd

e2e_log "the menu Знак from the mouse, Escape, then F8"
e2e_screenshot "$E2E_TMP/bar.png"
# "Знак" is the third item of the bar: right of "Файл" and "Правка".
e2e_click 1 $((wx + 132)) $((wy + 10))
wait_for 5 "the menu Знак did not open" shot_differs "$E2E_TMP/bar.png" "$E2E_TMP/menu_glyph.png"
e2e_keep_shots
e2e_key Escape
wait_for 5 "the menu did not close" shot_differs "$E2E_TMP/menu_glyph.png" "$E2E_TMP/menu_escape.png"
python3 - "$E2E_TMP/menu_escape.png" "$wx" "$wy" <<'EOF' || e2e_fail "Escape left the bar without a highlight"
import subprocess, sys
x0, y0 = int(sys.argv[2]), int(sys.argv[3])
ppm = subprocess.run(["convert", sys.argv[1], "-crop", "300x20+%d+%d" % (x0, y0), "+repage", "ppm:-"],
                     check=True, stdout=subprocess.PIPE).stdout
parts = ppm.split(b"\n", 3)
w, h = map(int, parts[1].split())
data = parts[3]
# The highlight: a saturated blue-ish fill, unlike the grey bar.
blue = sum(1 for i in range(0, len(data), 3) if data[i + 2] > 150 and data[i] < 120)
sys.exit(0 if blue > 100 else 1)
EOF
e2e_key F8
preview="$(e2e_wait_window '^Образец текста$' 10)"
e2e_log "F8 opened the preview right after Escape"

e2e_log "the preview follows an edit of glyph 0x30 and its undo"
e2e_activate "$wid"
# The reference while the main window is active, as in what follows.
wait_for 5 "the preview did not settle" shot_settled "$E2E_TMP/preview.png" "$preview"
e2e_keep_shots
# From 0x54 (column 5, row 4), the end of the selection, to 0x30 (column 3,
# row 0): the digit 0 of the sample line.
e2e_key ctrl+Left ctrl+Left ctrl+Up ctrl+Up ctrl+Up ctrl+Up ctrl+shift+i
wait_for 5 "the preview did not show the inverted 0" \
  shot_differs "$E2E_TMP/preview.png" "$E2E_TMP/preview_inverted.png" "$preview"
e2e_key ctrl+z
wait_for 5 "the preview did not follow the undo" \
  shot_same "$E2E_TMP/preview.png" "$E2E_TMP/preview_undone.png" "$preview"

e2e_log "the glyph editor: a pixel, Page Down, a pixel, Ctrl+Shift+I, Enter"
# From 0x30 to 0x41 (column 4, row 1).
e2e_key ctrl+Right ctrl+Down Return
ed="$(e2e_wait_window 'Редактоp значков' 10)"
wait_for 5 "the editor did not paint" shot_differs /dev/null "$E2E_TMP/editor.png" "$ed"
e2e_key space
wait_for 5 "the pixel did not change" shot_differs "$E2E_TMP/editor.png" "$E2E_TMP/editor_pixel.png" "$ed"
e2e_key Page_Down
wait_for 5 "Page Down did not open glyph 0x42" \
  shot_differs "$E2E_TMP/editor_pixel.png" "$E2E_TMP/editor_next.png" "$ed"
e2e_key space ctrl+shift+i Return
wait_for 5 "Enter did not close the editor" window_gone 'Редактоp значков'
saved "Page Down kept 0x41, Enter saved 0x42" 0x52=fliplr,shr,shd 0x41=pixel0 0x42=pixel0,invert
e2e_keep_shots

e2e_log "a message box, then the keyboard at once"
# A PSF1 font of 256 glyphs without a character table: placed by index,
# and the count message says so.
python3 -c "import sys; sys.stdout.buffer.write(bytes([0x36, 0x04, 0, 16]) + bytes([0xF0]) * 4096)" \
  > "$E2E_TMP/font.psf"
e2e_key alt+Cyrillic_ef
e2e_key Cyrillic_pe
e2e_wait_window '^Подгрузить фонт из файла$' 10 >/dev/null
e2e_key ctrl+a
e2e_type "$E2E_TMP/font.psf"
e2e_key Return
wait_for 10 "no count message after the import" main_windows 2
e2e_shot "$E2E_TMP/count.png"
e2e_key Return
wait_for 5 "the count message stayed" eval '! main_windows 2'
# No click and no activation: the keys must reach the main window.
e2e_key ctrl+s
wait_for 10 "Ctrl+S after the message box" holds font=fill:0xF0
e2e_key F3
code="$(e2e_wait_exit 10)"
[ "$code" = 0 ] || e2e_fail "exit code $code"

e2e_log "scale 2: the menu, the preview and the editor, on a Cyrillic 866 font"
# console-cyrillic's 866 font: its glyphs behind the 4-byte PSF1 header.
cp /usr/share/console-cyrillic/866_8x16.psf "$E2E_TMP/866.psf" || e2e_fail "no console-cyrillic font"
QT_SCALE_FACTOR=2 e2e_start_app "$E2E_TMP/866.psf" -f:16 -o:4
wid="$(e2e_wait_window '^pmVexa')"
e2e_activate "$wid"
e2e_screenshot "$E2E_TMP/bar2.png"
e2e_key F10 Right Right
wait_for 5 "F10 Right Right did not open Знак" shot_differs "$E2E_TMP/bar2.png" "$E2E_TMP/menu_glyph_x2.png"
e2e_key Escape Escape F8
preview="$(e2e_wait_window '^Образец текста$' 10)"
wait_for 5 "the preview did not paint" shot_differs /dev/null "$E2E_TMP/preview_x2.png" "$preview"
e2e_activate "$wid"
e2e_key ctrl+Right ctrl+Right ctrl+Right ctrl+Right ctrl+Down Return
ed="$(e2e_wait_window 'Редактоp значков' 10)"
wait_for 5 "the editor did not paint" shot_differs /dev/null "$E2E_TMP/editor_x2.png" "$ed"
e2e_key Escape
wait_for 5 "Escape did not close the editor" window_gone 'Редактоp значков'
e2e_key F3
code="$(e2e_wait_exit 10)"
[ "$code" = 0 ] || e2e_fail "exit code $code at scale 2"
e2e_keep_shots
e2e_pass
