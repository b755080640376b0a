#!/bin/sh
# Plays headless scripts through the real window, renderer, image decoding and SDL_mixer
# (dummy driver) under Xvfb, on the stand-in art pack, and checks each gives what it gives
# headless on the same pack: the same console lines and the same verdict, with no file
# of the pack reported missing or unreadable.
# Usage: script_window.sh SHARDKEEP PACK SCRIPT... (a SCRIPT's .progress beside it is used).
# Exit 0 passed, 1 failed, 77 skipped; with CI=true a test that cannot run fails instead.
set -u

bin=${1:?usage: script_window.sh SHARDKEEP PACK SCRIPT...}
pack=${2:?usage: script_window.sh SHARDKEEP PACK SCRIPT...}
shift 2

fail() {
  echo "FAIL: $*"
  exit 1
}

cannot_run() {
  if [ "${CI:-}" = true ]; then fail "$* (CI=true: a window test that cannot run fails)"; fi
  echo "SKIP: $*"
  exit 77
}

# The part that runs inside the virtual display: one script at a time, both ways.
inside() {
  tmp=$1
  shift
  : >"$tmp/display-up"
  for script in "$@"; do
    name=$(basename "$script" .sk)
    progress=${script%.sk}.progress
    set --
    [ -f "$progress" ] && set -- --progress "$progress"
    "$bin" --script "$script" --assets "$pack" "$@" >"$tmp/$name.headless" 2>&1
    hrc=$?
    "$bin" --script "$script" --window 960x640 --assets "$pack" "$@" >"$tmp/$name.window" 2>&1
    wrc=$?
    # The window's own start-up line (a software fallback) is the one difference allowed.
    grep -v '^window: ' "$tmp/$name.window" >"$tmp/$name.window.lines"
    if [ "$hrc" -ne 0 ] || [ "$wrc" -ne 0 ]; then
      tail -n 5 "$tmp/$name.window"
      fail "$name: exit $hrc headless, $wrc in the window"
    fi
    if ! diff "$tmp/$name.headless" "$tmp/$name.window.lines" >"$tmp/$name.diff"; then
      head -n 20 "$tmp/$name.diff"
      fail "$name: the window run's console differs from the headless run's"
    fi
    if grep -E '^(missing|unreadable) (image|sound)' "$tmp/$name.window"; then
      fail "$name: the stand-in pack lacks a file the game asks for"
    fi
    echo "PASS: $name: $(tail -n 1 "$tmp/$name.window") in the window, as headless"
  done
}

if [ "${SCRIPT_WINDOW_INSIDE:-}" = 1 ]; then
  tmp=$1
  shift
  inside "$tmp" "$@"
  exit 0
fi

command -v xvfb-run >/dev/null 2>&1 || cannot_run "xvfb-run is not installed"
[ -x "$bin" ] || fail "$bin is not an executable"
[ -f "$pack/standin-art.txt" ] || fail "$pack holds no stand-in art pack (build the standin-pack target)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
SCRIPT_WINDOW_INSIDE=1 xvfb-run -a -s "-screen 0 1280x800x24" sh "$0" "$bin" "$pack" "$tmp" "$@"
rc=$?
[ -f "$tmp/display-up" ] || cannot_run "xvfb-run could not start a virtual display (exit $rc)"
exit "$rc"
