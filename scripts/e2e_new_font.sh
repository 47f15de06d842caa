#!/usr/bin/env bash
# End to end: "Файл" > "Новый шрифт..." and "Правка" > "Размер шрифта..."
# in the real program at scale 1 and 2 (QT_SCALE_FACTOR). A new 12x24 font
# of 512 glyphs opens as "[PSF2]"; Ctrl+S asks for a name through Save As
# and writes it; the size dialog takes it to 12x16 and Ctrl+S writes that
# under the same name. With E2E_SHOTS naming a folder, screenshots of both
# dialogs are kept there.
#   bash scripts/e2e_new_font.sh <path-to-pmvexa>
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/lsan.supp:print_suppressions=0"

ROM="$E2E_TMP/vgabios.bin"
cp /usr/share/seabios/vgabios-stdvga.bin "$ROM" || e2e_fail "no SeaBIOS image"

# The last item of menu n (1 "Правка"): Up from its first item wraps round.
last_item_of() {
  local n="$1" scale="${QT_SCALE_FACTOR:-1}" x y w h i keys=()
  e2e_activate "$MAIN"
  read -r x y w h < <(e2e_window_geometry "$MAIN")
  e2e_click 1 $((x + 15 * scale)) $((y + 9 * scale))
  e2e_wait_popup
  for i in $(seq 1 "$n"); do keys+=(Right); done
  e2e_key "${keys[@]}" Up Return
}

# Replaces the text of the entry field that has the focus.
retype() {
  e2e_key End BackSpace BackSpace BackSpace BackSpace
  e2e_type "$1"
}

title_has() { xdotool getwindowname "$MAIN" 2>/dev/null | grep -qF "$1"; }

size_of() { stat -c %s "$1" 2>/dev/null; }
has_size() { [ "$(size_of "$1")" = "$2" ]; }

run_pass() {
  export QT_SCALE_FACTOR="$1"
  local out="$E2E_TMP/new_x$1.psf" dlg
  e2e_log "pass: scale $1"
  e2e_start_on "$ROM" -f:16 -o:29632

  e2e_file_menu 1  # "Новый шрифт..."
  dlg=$(e2e_wait_window '^Новый шрифт$' 10)
  e2e_wait_focus "$dlg"
  e2e_shot "$E2E_TMP/new_font_x$1.png" "$dlg"
  # The width starts selected; Tab goes on to the height, then to the count.
  e2e_type 12
  e2e_key Tab
  retype 24
  e2e_key Tab Down  # 512
  e2e_key Return
  e2e_until 5 e2e_hidden '^Новый шрифт$' || e2e_fail "OK did not close the new-font dialog"
  e2e_until 5 title_has '[PSF2]' || e2e_fail "no PSF2 document: $(xdotool getwindowname "$MAIN")"

  # Save: a new font has no name yet, so Save As asks for one.
  e2e_key ctrl+s
  e2e_answer_file_dialog '^Сохранить как$' "$out"
  e2e_wait_file "$out"
  [ "$(size_of "$out")" = $((32 + 512 * 48)) ] || e2e_fail "the new font has $(size_of "$out") bytes"

  last_item_of 1  # "Размер шрифта..."
  dlg=$(e2e_wait_window '^Размер шрифта$' 10)
  e2e_wait_focus "$dlg"
  e2e_shot "$E2E_TMP/font_resize_x$1.png" "$dlg"
  e2e_key Tab
  retype 16
  e2e_key Return
  e2e_until 5 e2e_hidden '^Размер шрифта$' || e2e_fail "OK did not close the size dialog"
  e2e_key ctrl+s
  e2e_until 10 has_size "$out" $((32 + 512 * 32)) ||
    e2e_fail "Ctrl+S after the resize left $(size_of "$out") bytes"
  e2e_quit_app
}

run_pass 1
run_pass 2
e2e_keep_shots
e2e_pass
