# End-to-end test helpers: run a program under a private Xvfb display and
# drive it with real pointer and key events.
#
# Sourced by scripts/e2e_*.sh, which ctest runs as
#     bash scripts/e2e_<name>.sh <path-to-pmvexa>
# A script looks like:
#     source "$(dirname "$0")/lib/e2e.sh"
#     e2e_init "$@"
#     e2e_start_app "$E2E_TMP/rom.bin" -f:16
#     wid=$(e2e_wait_window '^pmVexa')
#     ...
#     e2e_pass
#
# Functions (coordinates are absolute screen pixels, origin top-left, as X
# counts them):
#   e2e_init [pmvexa]            private folder $E2E_TMP, Xvfb 1280x1024x24 with
#                                no window manager, DISPLAY, XDG_CONFIG_HOME,
#                                QT_QPA_PLATFORM=xcb, PMVEXA; cleans up on exit
#   e2e_init_headless [pmvexa]   the folder and PMVEXA only, for a script
#                                that needs no display
#   e2e_start_wm                 starts openbox on the display (for the rest of
#                                the script) and waits until it manages windows
#   e2e_start_app <args...>      starts "$PMVEXA" in the background (APP_PID);
#                                its output goes to $E2E_TMP/app.log
#   e2e_wait_window <regex> [s]  prints the id of the top-most visible window
#                                whose name matches (default timeout 20 s)
#   e2e_window_geometry <wid>    prints "x y width height"
#   e2e_screenshot <png> [wid]   the whole screen, or one window
#   e2e_shot <png> [wid]         the same, also kept in $E2E_SHOTS if set
#   e2e_keep_shots               copies all screenshots so far to $E2E_SHOTS
#   e2e_pixel <png> <x> <y>      prints "r g b" (0..255) of a pixel of the image
#   e2e_key <keysym>...          key presses (xdotool names: Return, Escape, F3,
#                                ctrl+s, Page_Down, ...), 60 ms apart unless
#                                E2E_KEY_DELAY says otherwise
#   e2e_type <text>              types the text
#   e2e_click <button> <x> <y>   moves the pointer there and clicks
#   e2e_drag <button> <x1> <y1> <x2> <y2>
#                                press, move in small steps, release
#   e2e_move_pointer <x> <y>     moves the pointer, waiting until it is there
#   e2e_activate <wid>           raises the window and gives it the focus
#                                (through the window manager when one runs)
#   e2e_wait_exit [s]            waits for the app to end, prints its exit code
#                                (default timeout 20 s)
#
# Waits for a condition (each ends the script with a message after its
# timeout, 20 s unless given; a fixed sleep belongs in a script only where
# no condition can be seen, with a comment saying why):
#   e2e_until <s> <command...>   runs the command until it succeeds; status 1
#                                when the timeout passes first (no message)
#   e2e_wait_for <what> <s> <command...>
#                                the same, but fails with "what" and the
#                                command's last error output
#   e2e_visible <regex>          true while a visible window is named like it
#   e2e_wait_gone <regex> [s]    until no visible window is named like it
#   e2e_wait_count <regex> <n> [s]
#                                until at least n visible windows are
#   e2e_wait_title <wid> <title> [s]
#                                until the window's name is exactly the title
#   e2e_wait_focus <wid> [s]     until the window holds the input focus
#   e2e_wait_popup [s]           until a menu of the app is on the screen
#   e2e_menu <n> <k>             item k of menu n of the main window's bar
#   e2e_options_menu <k>         item k of "Вид" > "Опции"
#   e2e_wait_no_popup [s]        until none is
#   e2e_wait_file <path> [s]     until the file exists and is not empty
#   e2e_wait_same <a> <b> [s]    until the two files hold the same bytes
#   e2e_saved_by <path> <command...>
#                                runs the command (a key, a menu item) and
#                                waits until the file has been written anew
#   e2e_wait_painted <wid> [s]   until the window shows its table's label
#                                frame (the first paint has fitted it);
#                                E2E_TABLE_SIDE gives a table's side other
#                                than 442 window pixels (larger glyphs)
#
# pmVexa's own steps (MAIN is the main window):
#   e2e_start_on <args...>       e2e_start_app, then waits for the main window
#                                (MAIN), its first paint and its focus
#   e2e_quit_app                 F3 in MAIN; the app must end with code 0
#   e2e_menu <n> <k>             opens menu n of MAIN's bar (0 "Файл",
#                                1 "Правка", 2 "Вид", 3 "Опции", 4 "Помощь")
#                                and chooses its k-th enabled item
#   e2e_file_menu <k>            e2e_menu 0 k
#   e2e_wait_exit_prompt [s]     until the file-changed prompt is in front
#   e2e_answer_file_dialog <title regex> <path>
#                                types the path into the file dialog's name
#                                field and presses Enter
#   e2e_drag_windows             ids of the app's visible 26 x 26 windows
#                                (the drag window)
#   e2e_same_image <a> <b>       true when the two images are equal
#   e2e_window_changed <wid> <png>
#                                true when the window no longer looks like
#                                the image
#   e2e_same_window <wid> <png>  true when it does
#   e2e_log <message>            a progress line on stderr ("e2e: ...")
#   e2e_fail <message>           reports and ends the script with status 1
#   e2e_pass                     prints "e2e: passed"
#
# e2e_fail also works inside $(...): it stops the whole script, not only
# the subshell.

# The script's own first argument, for e2e_init called without arguments.
E2E_SCRIPT_ARG1="${1:-}"
E2E_MAIN_PID=$$
E2E_SCRIPTS="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
E2E_CONVERT=/usr/bin/convert  # ImageMagick; another "convert" may come first on PATH
E2E_IMPORT=/usr/bin/import
APP_PID=
E2E_KEEPERS=
E2E_APP_SEQ=0
E2E_XVFB_PID=
E2E_WM_PID=

e2e_log() { echo "e2e: $*" >&2; }

e2e_fail() {
  echo "e2e: FAILED: $*" >&2
  if [ "$BASHPID" != "$E2E_MAIN_PID" ]; then
    # Inside a command substitution or pipeline: end the script itself.
    kill -TERM "$E2E_MAIN_PID" 2>/dev/null
  fi
  exit 1
}

e2e_pass() { echo "e2e: passed"; }

e2e_app_gone() { ! kill -0 "$APP_PID" 2>/dev/null; }

e2e_cleanup() {
  local status=$?
  trap - EXIT TERM INT
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
    kill "$APP_PID" 2>/dev/null
    e2e_until 2 e2e_app_gone || kill -KILL "$APP_PID" 2>/dev/null
  fi
  # Let the keeper shells record the exit codes before the folder goes.
  local keeper
  for keeper in $E2E_KEEPERS; do wait "$keeper" 2>/dev/null; done
  if [ "$status" != 0 ] && [ -s "${E2E_TMP:-/nonexistent}/app.log" ]; then
    echo "e2e: last lines of the app's output:" >&2
    tail -n 40 "$E2E_TMP/app.log" >&2
  fi
  if [ -n "$E2E_WM_PID" ]; then
    kill "$E2E_WM_PID" 2>/dev/null
    wait "$E2E_WM_PID" 2>/dev/null
  fi
  if [ -n "$E2E_XVFB_PID" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
  fi
  if [ -n "${E2E_TMP:-}" ] && [ -d "$E2E_TMP" ]; then rm -rf "$E2E_TMP"; fi
  exit "$status"
}

e2e_init_headless() {
  local program="${1:-$E2E_SCRIPT_ARG1}"
  [ -n "$program" ] || program="${PMVEXA:-}"
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/pmvexa-e2e.XXXXXX") || { echo "e2e: no temporary folder" >&2; exit 1; }
  export E2E_TMP
  trap e2e_cleanup EXIT
  trap 'exit 1' TERM INT
  [ -n "$program" ] || e2e_fail "no program given (bash scripts/e2e_X.sh <path-to-pmvexa>)"
  [ -x "$program" ] || e2e_fail "not an executable: $program"
  PMVEXA=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
  export PMVEXA
}

e2e_init() {
  e2e_init_headless "$@"

  # Xvfb picks a free display itself and writes its number once it
  # accepts connections.
  local fifo="$E2E_TMP/display"
  : > "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$fifo" \
    > "$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  local i number=
  for i in $(seq 1 200); do
    number=$(tr -dc '0-9' < "$fifo")
    [ -n "$number" ] && break
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$number" ] || { cat "$E2E_TMP/xvfb.log" >&2; e2e_fail "Xvfb did not start"; }
  export DISPLAY=":$number"
  unset WAYLAND_DISPLAY

  mkdir -p "$E2E_TMP/config"
  export XDG_CONFIG_HOME="$E2E_TMP/config"
  export QT_QPA_PLATFORM=xcb
  # Window titles and typed text are UTF-8 (Cyrillic); xdotool and Qt read
  # them through the locale.
  export LC_ALL=C.UTF-8
  # The C locale gives the Russian interface; nothing of the caller's
  # choice overrides it (scripts/e2e_language.sh sets its own).
  unset PMVEXA_LANG LANGUAGE
  # No accessibility bus or desktop session to wait for.
  export NO_AT_BRIDGE=1 QT_ACCESSIBILITY=0
  export QT_LOGGING_RULES="qt.qpa.*=false"
  e2e_log "display $DISPLAY, program $PMVEXA"
}

e2e_start_wm() {
  openbox --sm-disable > "$E2E_TMP/wm.log" 2>&1 &
  E2E_WM_PID=$!
  local i
  for i in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$E2E_WM_PID" 2>/dev/null || break
    sleep 0.05
  done
  cat "$E2E_TMP/wm.log" >&2
  e2e_fail "openbox did not start"
}

e2e_start_app() {
  E2E_APP_SEQ=$((E2E_APP_SEQ + 1))
  local pidfile="$E2E_TMP/app.$E2E_APP_SEQ.pid"
  E2E_EXIT_FILE="$E2E_TMP/app.$E2E_APP_SEQ.exit"
  # A small keeper shell waits for the app and records its exit code in a
  # file, so e2e_wait_exit works from any subshell.
  (
    "$PMVEXA" "$@" >> "$E2E_TMP/app.log" 2>&1 &
    echo $! > "$pidfile"
    wait $!
    echo $? > "$E2E_EXIT_FILE.part"
    mv "$E2E_EXIT_FILE.part" "$E2E_EXIT_FILE"
  ) &
  E2E_KEEPERS="$E2E_KEEPERS $!"
  local i
  for i in $(seq 1 100); do
    [ -s "$pidfile" ] && break
    sleep 0.02
  done
  APP_PID=$(cat "$pidfile" 2>/dev/null)
  [ -n "$APP_PID" ] || e2e_fail "the app did not start"
  export APP_PID E2E_EXIT_FILE
}

e2e_wait_window() {
  local pattern="$1" timeout="${2:-20}" ids
  local deadline=$((SECONDS + timeout))
  while :; do
    ids=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null)
    if [ -n "$ids" ]; then
      # Without a window manager the last in stacking order is on top.
      echo "$ids" | tail -n 1
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no visible window named like '$pattern' within ${timeout}s"
    sleep 0.1
  done
}

e2e_window_geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || e2e_fail "no window $1"
  echo "$info" | awk -F: '
    /Absolute upper-left X/ { x = $2 + 0 }
    /Absolute upper-left Y/ { y = $2 + 0 }
    /^ *Width/ { w = $2 + 0 }
    /^ *Height/ { h = $2 + 0 }
    END { print x, y, w, h }'
}

e2e_screenshot() {
  local out="$1" window="${2:-root}"
  "$E2E_IMPORT" -silent -window "$window" "$out" 2>/dev/null || e2e_fail "screenshot of $window failed"
}

# A screenshot that is also kept in $E2E_SHOTS when that names a folder.
e2e_shot() {
  e2e_screenshot "$@"
  if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS" && cp "$1" "$E2E_SHOTS/"; fi
}

# Copies every screenshot taken so far into $E2E_SHOTS when that names a
# folder.
e2e_keep_shots() {
  [ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && cp "$E2E_TMP"/*.png "$E2E_SHOTS"/ 2>/dev/null
  return 0
}

e2e_pixel() {
  local png="$1" x="$2" y="$3" rgb
  rgb=$("$E2E_CONVERT" "$png" -format \
    "%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]" \
    info: 2>/dev/null) || e2e_fail "cannot read pixel $x,$y of $png"
  echo "$rgb"
}

# The app reads its input in order, so nothing waits after a key: a step
# whose effect must be seen first waits for that effect.
e2e_key() {
  xdotool key --delay "${E2E_KEY_DELAY:-60}" "$@" || e2e_fail "xdotool key $*"
}

e2e_type() {
  xdotool type --delay 40 -- "$*" || e2e_fail "xdotool type"
}

# Moves the pointer and waits until the server has moved it. xdotool's
# --sync waits for a motion that never comes when the pointer is already
# there, so that case is left out.
e2e_move_pointer() {
  local x="$1" y="$2" X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell 2>/dev/null)"
  if [ "${X:-}" = "$x" ] && [ "${Y:-}" = "$y" ]; then return 0; fi
  xdotool mousemove --sync "$x" "$y" || e2e_fail "xdotool mousemove $x $y"
}

e2e_click() {
  local button="$1" x="$2" y="$3"
  e2e_move_pointer "$x" "$y"
  xdotool click "$button" || e2e_fail "xdotool click $button"
}

e2e_drag() {
  local button="$1" x1="$2" y1="$3" x2="$4" y2="$5" steps=12 i
  e2e_move_pointer "$x1" "$y1"
  xdotool mousedown "$button" || e2e_fail "xdotool mousedown $button"
  for i in $(seq 1 "$((steps - 1))"); do
    xdotool mousemove "$((x1 + (x2 - x1) * i / steps))" "$((y1 + (y2 - y1) * i / steps))"
    # Pacing, not waiting: motions queued together are merged into one by
    # the toolkit, and a drag is a series of moves as a hand makes them.
    sleep 0.04
  done
  e2e_move_pointer "$x2" "$y2"
  xdotool mouseup "$button" || e2e_fail "xdotool mouseup $button"
}

e2e_activate() {
  if [ -n "$E2E_WM_PID" ]; then
    xdotool windowactivate --sync "$1" 2>/dev/null || e2e_fail "cannot activate window $1"
  else
    # No window manager: raise it and hand it the input focus directly.
    xdotool windowraise "$1" 2>/dev/null
    xdotool windowfocus --sync "$1" 2>/dev/null || e2e_fail "cannot focus window $1"
  fi
  e2e_wait_focus "$1" 5
}

e2e_wait_exit() {
  local timeout="${1:-20}"
  local deadline=$((SECONDS + timeout))
  [ -n "${E2E_EXIT_FILE:-}" ] || e2e_fail "e2e_wait_exit before e2e_start_app"
  while [ ! -s "$E2E_EXIT_FILE" ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the app did not exit within ${timeout}s"
    sleep 0.1
  done
  cat "$E2E_EXIT_FILE"
}

# ------------------------------------------------------------ waits

e2e_until() {
  local timeout="$1"
  shift
  local deadline=$((SECONDS + timeout))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

e2e_wait_for() {
  local what="$1" timeout="$2"
  shift 2
  local deadline=$((SECONDS + timeout)) err="$E2E_TMP/wait.$BASHPID.err"
  until "$@" 2>"$err"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      cat "$err" >&2
      e2e_fail "$what (waited ${timeout}s)"
    fi
    sleep 0.1
  done
  rm -f "$err"
}

e2e_visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

e2e_hidden() { ! e2e_visible "$1"; }

e2e_wait_gone() {
  e2e_wait_for "a window named like '$1' is still on the screen" "${2:-20}" e2e_hidden "$1"
}

e2e_count_at_least() {
  [ "$(xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l)" -ge "$2" ]
}

e2e_wait_count() {
  e2e_wait_for "fewer than $2 windows named like '$1'" "${3:-20}" e2e_count_at_least "$1" "$2"
}

e2e_title_is() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }

e2e_wait_title() {
  e2e_wait_for "window $1 is not named '$2' but '$(xdotool getwindowname "$1" 2>/dev/null)'" \
    "${3:-20}" e2e_title_is "$1" "$2"
}

# The focus may sit on the window itself or on a window inside it.
e2e_has_focus() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
  [ "$focus" = "$1" ] && return 0
  xwininfo -children -id "$1" 2>/dev/null | grep -q "^ *$(printf '0x%x' "$focus") "
}

e2e_wait_focus() {
  e2e_wait_for "window $1 did not get the input focus" "${2:-20}" e2e_has_focus "$1"
}

# A menu is an override-redirect window of the app.
e2e_popup_shown() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}

e2e_wait_popup() { e2e_wait_for "no menu opened" "${1:-20}" e2e_popup_shown; }

e2e_no_popup() { ! e2e_popup_shown; }

e2e_wait_no_popup() { e2e_wait_for "a menu stayed open" "${1:-20}" e2e_no_popup; }

e2e_wait_file() { e2e_wait_for "$1 was not written" "${2:-20}" test -s "$1"; }

e2e_wait_same() { e2e_wait_for "$2 does not hold the bytes of $1" "${3:-20}" cmp "$1" "$2"; }

# Inode, size and time of the last change: a save renames a new file over
# the old one or writes it in place, and either changes this line.
e2e_file_stamp() { stat -c '%i %s %y' "$1" 2>/dev/null; }

e2e_stamp_differs() { [ "$(e2e_file_stamp "$1")" != "$2" ]; }

e2e_saved_by() {
  local path="$1" before
  shift
  before=$(e2e_file_stamp "$path")
  "$@"
  e2e_wait_for "$path was not written" 20 e2e_stamp_differs "$path" "$before"
}

# True when a screenshot of the window differs from the image.
e2e_window_changed() {
  local now="$E2E_TMP/changed.$BASHPID.png"
  e2e_screenshot "$now" "$1"
  ! e2e_same_image "$2" "$now"
}

e2e_same_window() { ! e2e_window_changed "$@"; }

e2e_same_image() {
  local diff
  diff=$("$E2E_CONVERT" "$1" "$2" -metric AE -compare -format '%[distortion]' info: 2>/dev/null)
  [ "$diff" = 0 ]
}

# The table's labels are dark cyan along the top and left of the client;
# their bounding box is the whole 442 x 442 client (times the scale).
e2e_label_frame_shown() {
  local png="$E2E_TMP/painted.$BASHPID.png" side=$((${E2E_TABLE_SIDE:-442} * ${QT_SCALE_FACTOR:-1})) box
  "$E2E_IMPORT" -silent -window "$1" "$png" 2>/dev/null || return 1
  box=$("$E2E_CONVERT" "$png" -fill black +opaque "rgb(0,128,128)" \
    -fill white -opaque "rgb(0,128,128)" -format '%@' info: 2>/dev/null)
  case "$box" in "${side}x${side}+"*) return 0 ;; esac
  echo "label frame of window $1: '$box'" >&2
  return 1
}

e2e_wait_painted() {
  e2e_wait_for "window $1 did not paint its table" "${2:-20}" e2e_label_frame_shown "$1"
}

# ------------------------------------------------------------ pmVexa

e2e_start_on() {
  e2e_start_app "$@"
  MAIN=$(e2e_wait_window '^pmVexa')
  e2e_wait_painted "$MAIN"
  e2e_activate "$MAIN"
}

e2e_quit_app() {
  e2e_activate "$MAIN"
  e2e_key F3
  local code
  code=$(e2e_wait_exit 20)
  [ "$code" = 0 ] || e2e_fail "the program ended with $code"
}

# A click on "Файл" opens it with nothing highlighted; Right goes on to the
# next menu with its first enabled item highlighted; Down skips disabled
# items.
e2e_menu() {
  local n="$1" k="$2" scale="${QT_SCALE_FACTOR:-1}" x y w h i keys=()
  e2e_activate "$MAIN"
  read -r x y w h < <(e2e_window_geometry "$MAIN")
  e2e_click 1 $((x + 15 * scale)) $((y + 9 * scale))
  e2e_wait_popup
  for i in $(seq 1 "$n"); do keys+=(Right); done
  if [ "$n" = 0 ]; then keys+=(Down); fi
  for i in $(seq 2 "$k"); do keys+=(Down); done
  e2e_key "${keys[@]}" Return
}

e2e_file_menu() { e2e_menu 0 "$1"; }

# Item k of the submenu that is item i of menu n (n > 0): "Вид" (2), its
# item 8, "Опции".
e2e_submenu() {
  local n="$1" i="$2" k="$3" scale="${QT_SCALE_FACTOR:-1}" x y w h j keys=()
  e2e_activate "$MAIN"
  read -r x y w h < <(e2e_window_geometry "$MAIN")
  e2e_click 1 $((x + 15 * scale)) $((y + 9 * scale))
  e2e_wait_popup
  for j in $(seq 1 "$n"); do keys+=(Right); done
  for j in $(seq 2 "$i"); do keys+=(Down); done
  keys+=(Right)
  for j in $(seq 2 "$k"); do keys+=(Down); done
  e2e_key "${keys[@]}" Return
}
e2e_options_menu() { e2e_submenu 2 9 "$1"; }

# The file-changed prompt has no title; its dark cyan ground is in front.
e2e_exit_prompt_shown() {
  local png="$E2E_TMP/prompt.$BASHPID.png" ground
  e2e_screenshot "$png"
  ground=$(python3 "$E2E_SCRIPTS/glyph_screen.py" count "$png" 0 127 127) || return 1
  [ "$ground" -gt 5000 ]
}

e2e_wait_exit_prompt() {
  e2e_wait_for "the file-changed prompt is not on the screen" "${1:-20}" e2e_exit_prompt_shown
}

e2e_answer_file_dialog() {
  local wid
  wid=$(e2e_wait_window "$1")
  e2e_wait_focus "$wid"
  e2e_key ctrl+a
  e2e_type "$2"
  e2e_key Return
}

e2e_drag_windows() {
  local w ww wh
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    read -r _ _ ww wh <<<"$(e2e_window_geometry "$w")"
    [ "$ww $wh" = "26 26" ] && echo "$w"
  done
  return 0
}
