# Checks the end-to-end helpers themselves with two small X programs from
# x11-utils: xev, which logs every event it receives, and xmessage, which
# ends with the exit code of the button chosen. The pmVexa path given by
# ctest is only checked, not run.
source "$(dirname "$0")/lib/e2e.sh"
e2e_init "$@"

command -v xev > /dev/null && command -v xmessage > /dev/null || e2e_fail "x11-utils is not installed"

# ------------------------------------------------------------ xev: input
# stdbuf keeps xev's log line-buffered, so each event can be read at once.
PMVEXA=$(command -v stdbuf)
e2e_start_app -oL xev -name "harness xev" -geometry 400x300+50+60 -bw 0
wid=$(e2e_wait_window '^harness xev$')
[ -n "$wid" ] || e2e_fail "no window id"

read -r x y w h <<< "$(e2e_window_geometry "$wid")"
[ "$x $y $w $h" = "50 60 400 300" ] || e2e_fail "geometry '$x $y $w $h', expected 50 60 400 300"

# xev's window is white (its small inner window sits at 10,10).
e2e_screenshot "$E2E_TMP/screen.png"
[ "$(e2e_pixel "$E2E_TMP/screen.png" 250 260)" = "255 255 255" ] || e2e_fail "screen pixel not white"
e2e_screenshot "$E2E_TMP/window.png" "$wid"
[ "$(e2e_pixel "$E2E_TMP/window.png" 200 200)" = "255 255 255" ] || e2e_fail "window pixel not white"
read -r pw ph <<< "$(/usr/bin/identify -format '%w %h' "$E2E_TMP/window.png")"
[ "$pw $ph" = "400 300" ] || e2e_fail "window screenshot is ${pw}x${ph}"

log="$E2E_TMP/app.log"
expect_log() {  # <what> <extended regex>: waits up to 3 s for a line in xev's log
  e2e_wait_for "$1: no line matching '$2' in xev's log" 3 grep -Eq "$2" "$log"
}

e2e_click 1 150 160
expect_log "click press" 'root:\(150,160\)'
expect_log "click button" 'button 1,'

# A second click where the pointer already is must not stall.
start=$SECONDS
e2e_click 1 150 160
[ $((SECONDS - start)) -lt 5 ] || e2e_fail "a click at the pointer's own place stalled"
two_presses() { [ "$(grep -c ButtonPress "$log")" = 2 ]; }
e2e_wait_for "the second click did not arrive" 3 two_presses

e2e_drag 3 100 100 300 250
# The release is reported where the drag ended, with several moves between.
expect_log "drag release" 'ButtonRelease'
expect_log "drag release place" 'root:\(300,250\)'
grep -A2 ButtonRelease "$log" | grep -q 'root:(300,250)' || e2e_fail "drag did not end at 300,250"
grep -A2 ButtonRelease "$log" | grep -q 'button 3,' || e2e_fail "drag used the wrong button"
moves=$(grep -c MotionNotify "$log")
[ "$moves" -ge 5 ] || e2e_fail "drag made only $moves moves"

e2e_activate "$wid"
e2e_key Escape ctrl+s
expect_log "key" 'keysym 0xff1b, Escape'
expect_log "chord" 'keysym 0x73, s\)'
e2e_type "Az"
expect_log "typed capital" 'keysym 0x41, A\)'
expect_log "typed small" 'keysym 0x7a, z\)'
e2e_title_is "$wid" "harness xev" || e2e_fail "e2e_title_is does not see the window's name"
kill "$APP_PID"
[ "$(e2e_wait_exit 5)" != 0 ] || e2e_fail "a killed app reported success"
e2e_wait_gone '^harness xev$' 5
# e2e_until gives up with status 1 after its timeout, without ending the
# script; e2e_wait_for ends it.
e2e_until 1 false && e2e_fail "e2e_until reported a condition that never held"

# ------------------------------------------------- xmessage: exit codes
PMVEXA=$(command -v xmessage)
e2e_start_app -name harness -title "harness message" -geometry +200+150 \
  -buttons "Stay:4,Leave:3" -default Leave "harness check"
wid=$(e2e_wait_window '^harness message$')
e2e_activate "$wid"
e2e_key Return
code=$(e2e_wait_exit 10)
[ "$code" = 3 ] || e2e_fail "xmessage ended with $code, expected 3 (the default button)"

# ------------------------------------------------- failures are fatal
# e2e_fail inside $(...) ends the whole script with status 1.
status=$(bash -c 'source "$1/lib/e2e.sh"; e2e_init "$2"; x=$(e2e_wait_window "^no such window$" 1); echo "went on"' \
  _ "$(dirname "$0")" "$PMVEXA" 2> /dev/null; echo "status $?")
[ "$status" = "status 1" ] || e2e_fail "a failure inside \$(...) did not stop the script: '$status'"
status=$(bash -c 'source "$1/lib/e2e.sh"; e2e_init_headless "$2"; e2e_wait_for "never" 1 false; echo "went on"' \
  _ "$(dirname "$0")" "$PMVEXA" 2> /dev/null; echo "status $?")
[ "$status" = "status 1" ] || e2e_fail "e2e_wait_for did not stop the script after its timeout: '$status'"

e2e_pass
