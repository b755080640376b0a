#!/bin/sh
# Plays the real window as a person would: starts shardkeep in a 1000 x 600 window under
# Xvfb (another aspect than the game's, so the content is letterboxed), clicks the splash's
# touch card with the mouse once its animation is over, checks from the console lines
# that the title was reached, then closes the window the way its close button does.
# Leans on xvfb-run, xdotool and python3 (ctypes on libX11, for the close request).
# Usage: splash_click.sh SHARDKEEP [SOURCE_DIR]. Exit 0 passed, 1 failed, 77 skipped;
# with CI=true a test that cannot run fails instead of skipping.
set -u

bin=${1:?usage: splash_click.sh SHARDKEEP [SOURCE_DIR]}
src=${2:-$(cd "$(dirname "$0")/../.." && pwd)}

# The touch card's centre once it has risen, in the game's 480 x 320 points.
card_x=240
card_y=267
window_w=1000
window_h=600
# The splash's animation lasts 5.5 s; the click comes a little after.
settle_s=7

fail() {
  echo "FAIL: $*"
  if [ -n "${log:-}" ] && [ -f "$log" ]; then
    echo "--- console lines of shardkeep:"
    cat "$log"
  fi
  exit 1
}

cannot_run() {
  if [ "${CI:-}" = true ]; then fail "$* (CI=true: a window test that cannot run fails)"; fi
  echo "SKIP: $*"
  exit 77
}

# Waits up to $2 seconds for a console line equal to $1.
wait_line() {
  i=0
  while [ "$i" -lt $(($2 * 10)) ]; do
    grep -qx "$1" "$log" && return 0
    sleep 0.1
    i=$((i + 1))
  done
  return 1
}

# Asks the window to close with WM_DELETE_WINDOW, as a window manager's close button does.
close_window() {
  python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]
class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(XEvent)]
x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
if not d:
    sys.exit("close: cannot open the display")
win = int(sys.argv[1])
ev = XEvent()
ev.xclient.type = 33  # ClientMessage
ev.xclient.window = win
ev.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
ev.xclient.format = 32
ev.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, win, 0, 0, ctypes.byref(ev))
x.XFlush(d)
x.XCloseDisplay(d)
EOF
}

# The part that runs inside the virtual display.
inside() {
  tmp=$1
  log=$tmp/console.txt
  : >"$tmp/display-up"
  "$bin" --window "${window_w}x${window_h}" --data-dir "$tmp/data" --assets "$src/tests/fixtures/assets" \
    >"$log" 2>"$tmp/stderr.txt" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Shardkeep$' | head -n 1)
  [ -n "$wid" ] || { kill "$pid" 2>/dev/null; fail "no window named Shardkeep appeared within 20 s"; }
  wait_line "screen: titlestart" 5 || { kill "$pid"; fail "the splash never came"; }

  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" -eq "$window_w" ] && [ "$HEIGHT" -eq "$window_h" ] ||
    { kill "$pid"; fail "the window is ${WIDTH}x${HEIGHT}, not ${window_w}x${window_h}"; }
  # Letterbox: the content scaled by the smaller ratio and centred in the window.
  set -- $(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$card_x" -v y="$card_y" 'BEGIN {
    s = w / 480 < h / 320 ? w / 480 : h / 320
    printf "%d %d\n", (w - 480 * s) / 2 + x * s + 0.5, (h - 320 * s) / 2 + y * s + 0.5 }')
  px=$1
  py=$2

  sleep "$settle_s"
  grep -qx "screen: title" "$log" && { kill "$pid"; fail "the title came before the click"; }
  echo "clicking the touch card at window pixel ($px, $py)"
  xdotool mousemove --window "$wid" "$px" "$py" click 1
  wait_line "screen: title" 5 || { kill "$pid"; fail "the click on the touch card did not reach the title"; }

  close_window "$wid" || { kill "$pid"; fail "could not ask the window to close"; }
  i=0
  while kill -0 "$pid" 2>/dev/null && [ "$i" -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the window did not close within 10 s"; }
  wait "$pid"
  rc=$?
  [ "$rc" -eq 0 ] || fail "shardkeep exited with $rc after the close"
  [ "$(grep -cx 'screen: title' "$log")" -eq 1 ] || fail "the title came more than once"
  echo "PASS: the click at ($px, $py) reached the title; the window closed cleanly"
}

if [ "${SPLASH_CLICK_INSIDE:-}" = 1 ]; then
  inside "$3"
  exit 0
fi

for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null 2>&1 || cannot_run "$tool is not installed"
done
[ -x "$bin" ] || fail "$bin is not an executable"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data"
SPLASH_CLICK_INSIDE=1 xvfb-run -a -s "-screen 0 1280x800x24" sh "$0" "$bin" "$src" "$tmp"
rc=$?
[ -f "$tmp/display-up" ] || cannot_run "xvfb-run could not start a virtual display (exit $rc)"
exit "$rc"
