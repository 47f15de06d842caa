#!/usr/bin/env bash
# End to end: every window fits the screen. For fonts of 8x16 (the SeaBIOS
# ROM), 10x20, 12x24 and 16x32 (Terminus) and 32x32 (the ROM in that shape), at scale 1 and
# 2 (QT_SCALE_FACTOR), without a window manager and under openbox, the main
# window, the text-mode screen (F11), the glyph editor (Enter on the cursor
# cell) and, for the 8-wide font, the 9xN window (F9) lie wholly on the
# 1280x1024 screen with their frames: the title bar, where there is one, on
# it. The screen window of the 8x16 font shows its 720x400 screen at scale 1.
# With E2E_SHOTS naming a folder the screenshots are kept there.
#   bash scripts/e2e_windows_fit.sh <path-to-pmvexa>
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/lsan.supp:print_suppressions=0"
ROM="$E2E_TMP/vgabios.bin"
cp /usr/share/seabios/vgabios-stdvga.bin "$ROM" || e2e_fail "no SeaBIOS image"
TERMINUS="$E2E_TMP/terminus.psf.gz"
cp /usr/share/consolefonts/Uni2-Terminus32x16.psf.gz "$TERMINUS" || e2e_fail "no Terminus console font"
for size in 20x10 24x12; do
  cp "/usr/share/consolefonts/CyrKoi-Terminus$size.psf.gz" "$E2E_TMP/terminus$size.psf.gz" ||
    e2e_fail "no Terminus console font of $size"
done
WM=none

# The window's frame on the screen: "left top right bottom" (exclusive),
# the window manager's decoration included.
outer_box() {
  local x y w h extents l=0 r=0 t=0 b=0
  read -r x y w h < <(e2e_window_geometry "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  [ -n "$extents" ] && IFS=, read -r l r t b <<< "$extents"
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b)) $t"
}

# Fails unless the window lies on the screen, its title bar too.
check_on_screen() {  # <wid> <what>
  local left top right bottom title
  read -r left top right bottom title < <(outer_box "$1")
  e2e_log "$WM x$SCALE $SHAPE $2: $left,$top - $right,$bottom (title $title)"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1280 ] && [ "$bottom" -le 1024 ] ||
    e2e_fail "$WM x$SCALE $SHAPE: $2 at $left,$top - $right,$bottom is not on the 1280x1024 screen"
  if [ "$WM" = openbox ]; then
    [ "$title" -gt 0 ] || e2e_fail "$WM x$SCALE $SHAPE: $2 has no title bar"
  fi
}

shot() {  # <name> <wid>
  e2e_shot "$E2E_TMP/${WM}_x${SCALE}_${SHAPE}_$1.png" "$2"
}

# Starts the program on a file, checks its windows, ends it.
run_shape() {  # <shape name> <program arguments...>
  SHAPE="$1"
  shift
  QT_SCALE_FACTOR="$SCALE" e2e_start_app "$@"
  MAIN=$(e2e_wait_window '^pmVexa')
  e2e_activate "$MAIN"
  check_on_screen "$MAIN" "main window"
  shot main "$MAIN"

  e2e_key F11
  local screen
  screen=$(e2e_wait_window '^Экран текстового режима$')
  e2e_wait_focus "$screen"
  check_on_screen "$screen" "text-mode screen"
  if [ "$SHAPE" = 8x16 ] && [ "$SCALE" = 1 ]; then
    local x y w h
    read -r x y w h < <(e2e_window_geometry "$screen")
    [ "$w" -ge 720 ] && [ "$h" -ge 400 ] || e2e_fail "$WM: the 8x16 screen window is only ${w}x$h"
  fi
  shot screen "$screen"
  e2e_key Escape
  e2e_wait_gone '^Экран текстового режима$'

  e2e_activate "$MAIN"
  e2e_key ctrl+Right ctrl+Down Return
  local editor
  editor=$(e2e_wait_window '^Редакто')
  e2e_wait_focus "$editor"
  check_on_screen "$editor" "glyph editor"
  shot editor "$editor"
  e2e_key Escape
  e2e_wait_gone '^Редакто'

  if [ "$SHAPE" = 8x16 ]; then
    e2e_activate "$MAIN"
    e2e_key F9
    local nine
    nine=$(e2e_wait_window '^Escape - закрыть окно$')
    check_on_screen "$nine" "9xN window"
    shot nine "$nine"
  fi
  e2e_quit_app
}

run_pass() {
  for SCALE in 1 2; do
    run_shape 8x16 "$ROM" -f:16 -o:29632
    run_shape 10x20 "$E2E_TMP/terminus20x10.psf.gz"
    run_shape 12x24 "$E2E_TMP/terminus24x12.psf.gz"
    run_shape 16x32 "$TERMINUS"
    run_shape 32x32 "$ROM" -s:32x32 -o:29632
  done
}

run_pass
WM=openbox
e2e_start_wm
run_pass
e2e_pass
