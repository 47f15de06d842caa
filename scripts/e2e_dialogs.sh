#!/usr/bin/env bash
# End to end: dialogs with and without a window manager (openbox). While
# the About box runs, a click on the main window hands the activation back
# to the dialog, so Escape and Enter still end it; a main window resized
# from outside (xdotool windowsize) is sized back. With E2E_SHOTS naming a
# folder, screenshots of the dialogs are kept there (run it with
# QT_SCALE_FACTOR=2 too; sizes and positions follow the scale).
#   bash scripts/e2e_dialogs.sh <path-to-pmvexa>
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

SHOTS="${E2E_SHOTS:-}"
SCALE="${QT_SCALE_FACTOR:-1}"
case "$SCALE" in 1 | 2 | 3) ;; *) e2e_fail "QT_SCALE_FACTOR must be 1, 2 or 3 here" ;; esac
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/lsan.supp:print_suppressions=0"
ROM="$E2E_TMP/vgabios.bin"
cp /usr/share/seabios/vgabios-stdvga.bin "$ROM" || e2e_fail "no SeaBIOS image"
WM=none

shot() {
  if [ -n "$SHOTS" ]; then
    mkdir -p "$SHOTS"
    e2e_screenshot "$SHOTS/${WM}_x${SCALE}_$1.png" "$2"
  fi
}

# Positions in the main window's menu bar ("Файл", "Правка", "Вид", "Справка").
MENU_HELP=3

# Clicks the main window at a point that the dialog does not cover.
click_main_beside() {
  local dialog="$1" mx my mw mh dx dy dw dh px py
  read -r mx my mw mh < <(e2e_window_geometry "$MAIN")
  read -r dx dy dw dh < <(e2e_window_geometry "$dialog")
  for px_py in "$((mx + mw / 2)) $((my + mh - 20))" "$((mx + 20)) $((my + mh / 2))" \
    "$((mx + mw - 20)) $((my + mh / 2))" "$((mx + mw / 2)) $((my + 40 * SCALE))"; do
    read -r px py <<<"$px_py"
    if [ "$px" -lt "$dx" ] || [ "$px" -ge $((dx + dw)) ] || [ "$py" -lt "$dy" ] || [ "$py" -ge $((dy + dh)) ]; then
      e2e_click 1 "$px" "$py"
      return 0
    fi
  done
  e2e_fail "the About box covers the main window"
}

run_pass() {
  e2e_log "pass: window manager $WM, scale $SCALE"
  e2e_start_on "$ROM" -f:16 -o:29632
  local x y w h x2 y2 w2 h2 key dlg
  read -r x y w h < <(e2e_window_geometry "$MAIN")
  shot main "$MAIN"

  # Resized from outside: sized back.
  xdotool windowsize "$MAIN" $((w + 150)) $((h + 100))
  # Whether the window takes the new size at all depends on the window
  # manager, and the size the program gives back comes after it: no state
  # in between tells that the program has had its say, so it gets a second.
  sleep 1
  read -r x2 y2 w2 h2 < <(e2e_window_geometry "$MAIN")
  [ "$w2 $h2" = "$w $h" ] || e2e_fail "$WM: main window left at ${w2}x$h2 after an outside resize (was ${w}x$h)"

  # A click on the waiting main window; the keys still reach the dialog.
  for key in Escape Return; do
    e2e_menu "$MENU_HELP" 2  # "О пpогpамме..."
    dlg=$(e2e_wait_window '^Информация о программе$' 10)
    e2e_wait_focus "$dlg"
    [ "$key" = Escape ] && shot about "$dlg"
    click_main_beside "$dlg"
    # The activation is handed back to the waiting dialog.
    e2e_wait_focus "$dlg"
    e2e_key "$key"
    e2e_until 3 e2e_hidden '^Информация о программе$' ||
      e2e_fail "$WM: $key did not reach the About box after a click on the main window"
  done

  if [ -n "$SHOTS" ]; then
    local item title
    for item in "1 Просмотр" "2 Перекодировка" "3 Схема адpесации ПЗУ" "4 Контpольная сумма"; do
      title=${item#* }
      e2e_options_menu "${item%% *}"
      dlg=$(e2e_wait_window "^$title\$" 10)
      e2e_wait_focus "$dlg"
      shot "options${item%% *}" "$dlg"
      e2e_key Escape
      e2e_until 3 e2e_hidden "^$title\$" || e2e_fail "$WM: Escape did not close $title"
    done
  fi

  e2e_quit_app
}

run_pass
WM=openbox
e2e_start_wm
run_pass
e2e_pass
