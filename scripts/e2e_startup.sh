# Starts pmVexa without arguments under Xvfb: the main window appears with
# the application title, its client area is 442 x 442 pixels once the first
# paint has fitted the frame, and F3 ends the program with exit code 0.
# First, with no display at all and with one that does not answer, start-up
# speaks on standard error and ends with the documented exit codes (no core
# dump, no message box).
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

no_display_run() {  # <expected exit code> <expected stderr pattern> <display> <args...>
  local want=$1 pattern=$2 display=$3
  shift 3
  local code=0
  if [ -z "$display" ]; then
    env -u DISPLAY QT_QPA_PLATFORM=xcb "$PMVEXA" "$@" >"$E2E_TMP/nd.out" 2>"$E2E_TMP/nd.err" || code=$?
  else
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$PMVEXA" "$@" >"$E2E_TMP/nd.out" 2>"$E2E_TMP/nd.err" || code=$?
  fi
  [ "$code" = "$want" ] || e2e_fail "no display ($display $*): exit code $code, expected $want: $(head -c 400 "$E2E_TMP/nd.err")"
  grep -q -- "$pattern" "$E2E_TMP/nd.err" || e2e_fail "no display ($display $*): stderr lacks '$pattern': $(head -c 400 "$E2E_TMP/nd.err")"
  [ ! -s "$E2E_TMP/nd.out" ] || e2e_fail "no display ($display $*): wrote to standard output"
}
no_display_run 1 'DISPLAY' '' "$E2E_TMP/absent.bin"
no_display_run 0 'Параметры командной строки:' '' '-?'
no_display_run 1 'Слишком много параметров' '' 1 2 3 4 5 6 7
no_display_run 1 '":97"' ':97' "$E2E_TMP/absent.bin"

e2e_start_app
wid=$(e2e_wait_window '^pmVexa$')
[ -n "$wid" ] || e2e_fail "no main window"

# The first paint measures the frame and resizes it; then the label cells'
# dark cyan area is read. The label row runs along the top of the client
# and the label column down its left side, so their bounding box is the
# whole client.
label_area() {
  e2e_screenshot "$E2E_TMP/window.png" "$wid"
  client=$(/usr/bin/convert "$E2E_TMP/window.png" -fill black +opaque "rgb(0,128,128)" \
    -fill white -opaque "rgb(0,128,128)" -format '%@' info: 2>/dev/null)
  case "$client" in 442x442+*) return 0 ;; esac
  echo "dark cyan label area is '$client', expected a 442x442 client" >&2
  return 1
}
e2e_wait_for "no 442x442 client" 6 label_area

# The client's top-left label cell is dark cyan at its corner.
read -r cw ch cx cy <<< "$(echo "$client" | tr 'x+' '  ')"
[ "$(e2e_pixel "$E2E_TMP/window.png" "$cx" "$cy")" = "0 128 128" ] || e2e_fail "client corner is not dark cyan"
read -r fw fh <<< "$(/usr/bin/identify -format '%w %h' "$E2E_TMP/window.png")"
[ "$fw" -ge 442 ] && [ "$fh" -gt 442 ] || e2e_fail "window ${fw}x${fh} cannot hold the client and its menu bar"

e2e_activate "$wid"
e2e_key F3
code=$(e2e_wait_exit 20)
[ "$code" = 0 ] || e2e_fail "exit code $code after F3, expected 0"
[ -s "$XDG_CONFIG_HOME/pmVexa/pmVexa.ini" ] || e2e_fail "no settings profile written at the end"
e2e_pass
