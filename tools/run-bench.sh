#!/usr/bin/env bash
# Runs every built benchmark: BUILD/bench_*, with BUILD the first argument (else $BUILD_DIR,
# else build). The frame benchmark needs a display: without one, everything runs under
# xvfb-run, where the accelerated renderer is Mesa's software GL.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-${BUILD_DIR:-build}}"
shopt -s nullglob
benches=("$build"/bench_*)
if [ ${#benches[@]} -eq 0 ]; then
  echo "run-bench: no benchmarks in $build/ (build the 'benchmarks' target first)" >&2
  exit 1
fi
wrap=()
if [ -z "${DISPLAY:-}" ]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "run-bench: no \$DISPLAY and no xvfb-run (apt-get install -y xvfb)" >&2
    exit 1
  fi
  wrap=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
status=0
for b in "${benches[@]}"; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "${wrap[@]}" "$b" || { echo "run-bench: $(basename "$b") failed" >&2; status=1; }
done
exit $status
