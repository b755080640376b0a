#!/usr/bin/env bash
# Runs every built benchmark: BUILD/bench_*, with BUILD the first argument (else $BUILD_DIR,
# else build). The frame benchmark needs a display: without one, everything runs under
# xvfb-run, where the accelerated renderer is Mesa's software GL. Each benchmark ends with
# `targets met N of M`; all of them run whatever one says, then those last lines again,
# and the exit code is not 0 when a benchmark failed or missed a target.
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
summary=()
for b in "${benches[@]}"; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "== $name"
  out=$(mktemp)
  rc=0
  "${wrap[@]}" "$b" | tee "$out" || rc=${PIPESTATUS[0]}
  last=$(grep '^targets met ' "$out" | tail -n 1 || true)
  rm -f "$out"
  case $rc in
    0) ;;
    3) status=1 ;;  # ran, and missed a target
    *) status=1; last="FAILED (exit $rc)${last:+; $last}" ;;
  esac
  summary+=("$name: ${last:-no targets line}")
  [ -n "$last" ] || status=1
done
echo "== targets"
printf '%s\n' "${summary[@]}"
exit $status
