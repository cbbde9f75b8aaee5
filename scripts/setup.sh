#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and builds into build/
# (build-san/ for the sanitizer build).
#   bash scripts/setup.sh           everything: the game, its tests, benchmarks and the test tools
#   bash scripts/setup.sh game      only what playing needs: the game's packages and the game binary
#   bash scripts/setup.sh sanitize  the game and its tests with AddressSanitizer and
#                                   UndefinedBehaviorSanitizer, into build-san/
# Each step prints a line; the build prints its own percentage. JOBS sets the build's parallelism.
# Installing needs root or sudo; when apt-get fails, its own message is shown. A fresh Ubuntu needs
# the main and universe components (libbullet-dev and libstb-dev are in universe there).
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
case "$what" in
  all|game|sanitize) ;;
  *) echo "setup: unknown part '$what' (all, game or sanitize)" >&2; exit 2 ;;
esac
GAME_PKGS=(cmake make g++ pkg-config libsdl2-dev libbullet-dev libsqlite3-dev nlohmann-json3-dev
           libfribidi-dev libfontconfig-dev libfreetype-dev libharfbuzz-dev libepoxy-dev libstb-dev libgl1-mesa-dri
           fonts-dejavu-core fonts-noto-core)
TEST_PKGS=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth desktop-file-utils appstream groff-base libx11-dev
           python3)
pkgs=("${GAME_PKGS[@]}")
[ "$what" != game ] && pkgs+=("${TEST_PKGS[@]}")

echo "setup: [1/4] checking ${#pkgs[@]} Debian packages"
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: [2/4] installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null ||
      { echo "setup: installing packages needs root: run this as root, or install sudo" >&2; exit 1; }
    SUDO=sudo
  fi
  # apt's whole output is kept: on a failure its own reason is shown.
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  apt_failed() {
    echo "setup: apt-get $1 failed; it said:" >&2
    { grep -E '^(E|W|Err):' "$log" || tail -n 20 "$log"; } | sed 's/^/setup:       /' >&2
    if grep -q 'Unable to locate package' "$log"; then
      echo "setup: on Ubuntu, libbullet-dev and libstb-dev are in the universe component: enable main and" \
           "universe (sudo add-apt-repository universe), then run this again" >&2
    fi
    exit 1
  }
  echo "setup:       updating the package lists"
  $SUDO apt-get update -qq >"$log" 2>&1 || apt_failed update
  # apt's own lines for each download and each package set up, nothing else.
  rc=0
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}" 2>&1 | tee "$log" |
    { grep --line-buffered -E '^(Get:|Setting up)' || true; } | sed -u 's/^/setup:       /' || rc=$?
  [ "$rc" -eq 0 ] || apt_failed install  # pipefail: apt-get's status when it failed
  for p in "${missing[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      { echo "setup: $p is still not installed after apt-get install" >&2; exit 1; }
  done
else
  echo "setup: [2/4] nothing to install"
fi

BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
JOBS=${JOBS:-$(nproc)}
dir=build
[ "$what" = sanitize ] && dir=build-san
args=(-S . -B "$dir" -DCMAKE_BUILD_TYPE="$BUILD_TYPE")
if [ "$what" = all ]; then
  args+=(-DBUILD_TESTING=ON -DTOOP_WARNINGS_AS_ERRORS=ON)
elif [ "$what" = sanitize ]; then
  # The normal build is the warnings check: GCC's warnings see the sanitizers'
  # instrumentation too and give false ones (-Wrestrict in std::string,
  # -Wmaybe-uninitialized in <regex>).
  args+=(-DBUILD_TESTING=ON -DTOOP_WARNINGS_AS_ERRORS=OFF -DTOOP_SANITIZE=ON)
elif [ ! -f build/CMakeCache.txt ]; then
  # A first build for playing leaves the tests out (their packages are not
  # installed); a tree that already has them keeps them.
  args+=(-DBUILD_TESTING=OFF)
fi
echo "setup: [3/4] configuring $dir/ ($BUILD_TYPE)"
cmake "${args[@]}" >/dev/null
case "$what" in
  game)
    echo "setup: [4/4] building the game ($JOBS jobs)"
    cmake --build build -j"$JOBS" --target toop ;;
  sanitize)
    # What the test suite runs (the install check wants the icons); the
    # benchmarks and the fuzzer are left out.
    echo "setup: [4/4] building the game, its icons and tests with sanitizers ($JOBS jobs)"
    cmake --build build-san -j"$JOBS" --target toop icons toop_tests engine_tests keep_libraries_loaded ;;
  *)
    echo "setup: [4/4] building the game, its icons, tests and benchmarks ($JOBS jobs)"
    cmake --build build -j"$JOBS" ;;
esac
echo "setup: done"
