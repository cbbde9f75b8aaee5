#!/usr/bin/env bash
# Installs what playing needs when it is missing, builds the game, and starts
# it: a window when a display is present, otherwise a headless demo match that
# prints its result. Set-up and build show their progress as they go.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh game
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "play: starting build/toop"
  exec ./build/toop "$@"
else
  echo "play: no display; a headless demo match"
  exec ./build/toop --headless --demo --summary "$@"
fi
