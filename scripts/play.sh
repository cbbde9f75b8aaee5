#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: a window when a display
# is present, otherwise a headless demo match that prints its result.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/toop "$@"
else
  exec ./build/toop --headless --demo --summary "$@"
fi
