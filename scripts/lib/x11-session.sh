# Sourced by the scripts that drive a desktop program on a real X server:
# starts Xvfb on a display number it picks itself and openbox for the window
# frames and their close boxes, and gives the ways to wait for windows and
# to send keys and clicks as X events (xdotool). The caller sets `work` (a
# folder of its own), `pids` (an array) and `log` (the program's output,
# shown when a step fails), and ends the pids at exit.

# Says what failed; the main shell adds the windows shown and the program's
# output (a step that fails in $(...) fails its caller's line too).
fail() {
  trap - ERR
  echo "$(basename "$0"): $*" >&2
  if [ "$BASH_SUBSHELL" -eq 0 ]; then
    [ -n "${DISPLAY:-}" ] && shown_windows | sed 's/^/  shown: /' >&2
    [ -s "$log" ] && sed 's/^/  program: /' "$log" >&2
  fi
  exit 1
}
# The titles of the windows on the screen, for a step that failed.
shown_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    xdotool getwindowname "$id" 2>/dev/null
  done | sort -u
}
# A step that fails without a word of its own (an X tool with its errors
# hidden, say) is named with its line, instead of ending the run silently.
set -E
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed with status $?"' ERR

# Polls a condition every 50 ms for up to 20 seconds. A caller may name, in
# wait_details, a function whose output the failure adds.
wait_until() {
  local what=$1
  shift
  local tries
  for ((tries = 0; tries < 400; ++tries)); do
    "$@" && return 0
    sleep 0.05
  done
  fail "timed out waiting for $what${wait_details:+$("$wait_details")}"
}

start_x11() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_until "Xvfb" test -s "$work/display"
  export DISPLAY=":$(head -n 1 "$work/display")"
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_until "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# Answers the id of a shown window of that title, or nothing; a search may
# find nothing for a moment while the program's windows come and go.
# xdotool matches a title byte by byte, in whichever of the window's names
# it reads (Latin-1 or UTF-8): a letter beyond ASCII matches any bytes.
visible_window() {
  local pattern
  pattern=$(LC_ALL=C.UTF-8 perl -CSA -e 'my $t = $ARGV[0]; $t =~ s/[^\x00-\x7F]/.*/g; print $t' "$1")
  { xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null || true; } | head -n 1
}
# Waits until a window of that title is shown and has the keyboard focus;
# answers its id. With a second argument, a window other than that one.
wait_window() {
  local title=$1 old=${2:-} id=
  find_window() {
    id=$(visible_window "$title")
    [ -n "$id" ] && [ "$id" != "$old" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]
  }
  wait_until "the window \"$title\"" find_window
  echo "$id"
}
is_gone() { [ -z "$(visible_window "$1")" ]; }
wait_gone() { wait_until "\"$1\" to close" is_gone "$1"; }
window_left() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}'; }
window_top() { xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}'; }
window_width() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }
window_height() { xwininfo -id "$1" | awk '/Height:/ {print $2}'; }
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
type_text() { xdotool type --delay 10 "$1"; }
# The close box of openbox's frame, at the right of the title bar.
click_close_box() {
  xdotool mousemove $(($(window_left "$1") + $(window_width "$1") - 11)) \
    $(($(window_top "$1") - 10)) click 1
}

# The fixtures both runs start from, in folder $1: a library of three names
# in the old layout (TRAXSTD.LIB), a netlist as PADS PCB writes it
# (board.net), and the target of U1 answered DIP14 and U2 and R1 AXIAL0.4
# (expected.net).
padded_name() { printf '%s' "$1" && head -c $((12 - ${#1})) /dev/zero; }
block() { printf '[\r\n%s\r\n%s\r\n%s\r\n\r\n\r\n\r\n]\r\n' "$@"; }
make_board_fixtures() {
  {
    printf 'L' && head -c 15 /dev/zero
    for name in SO8 DIP14; do printf 'R\0\0' && padded_name "$name" && head -c 17 /dev/zero; done
    printf '\r\0\0' && padded_name AXIAL0.4 && head -c 17 /dev/zero
  } >"$1/TRAXSTD.LIB"
  printf '%s\n' '*PADS-PCB*' '*PART*' 'U1 74LS00' 'U2 74LS04' 'R1 RES' '' '*NET*' \
    '*SIGNAL* GND' 'U1.7 U2.7 R1.1' '*END*' >"$1/board.net"
  {
    block U1 DIP14 74LS00
    block U2 AXIAL0.4 74LS04
    block R1 AXIAL0.4 RES
    printf '%s\r\n' '(' GND U1-7 U2-7 R1-1 ')'
  } >"$1/expected.net"
}
