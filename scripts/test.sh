#!/usr/bin/env bash
# Installs what is missing (the test tools too), builds everything, and runs
# every test. Windowed tests get a virtual display when there is no real one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
xvfb_pid=""
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  for n in $(seq 90 140); do
    [ -e "/tmp/.X${n}-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    sleep 1
    break
  done
fi
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
