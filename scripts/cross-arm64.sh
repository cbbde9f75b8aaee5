#!/usr/bin/env bash
# Builds the game and its tests for arm64 with Debian's cross toolchain and the
# :arm64 development packages (multiarch), runs the headless tests under
# qemu-user, then plays the same seeded headless demo built for this machine
# and for arm64 and prints the two traces' hashes side by side. Installs what
# it lacks (the arm64 architecture, the cross compiler, qemu-user and the
# packages). Not part of scripts/test.sh.
#
#   bash scripts/cross-arm64.sh [ctest options]
#
# Builds into build-cross/arm64 (cmake/aarch64-linux-gnu.cmake) and
# build-cross/native (the game alone, for the reference trace); both with
# floating-point contraction off. JOBS sets the parallelism (default 4), SEED
# the demo's seed (default 1). Exit status: 0 when the tests passed and the
# traces are the same, 1 otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
JOBS=${JOBS:-4}
SEED=${SEED:-1}
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

# The game's and the tests' libraries, as scripts/setup.sh lists them for
# this machine, for arm64 (the benchmarks are left out).
ARM64_PKGS=(libsdl2-dev libbullet-dev libsqlite3-dev libfribidi-dev libfontconfig-dev libfreetype-dev
            libepoxy-dev libstb-dev libgtest-dev libgmock-dev libx11-dev)
HOST_PKGS=(crossbuild-essential-arm64 g++-aarch64-linux-gnu qemu-user cmake pkg-config nlohmann-json3-dev)
pkgs=("${HOST_PKGS[@]}")
for p in "${ARM64_PKGS[@]}"; do pkgs+=("$p:arm64"); done

echo "cross-arm64: [1/5] checking ${#pkgs[@]} Debian packages"
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "cross-arm64:       adding the arm64 architecture"
  $SUDO dpkg --add-architecture arm64
  $SUDO apt-get update -qq
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "cross-arm64:       installing ${missing[*]}"
  $SUDO apt-get update -qq
  # An :arm64 library must be the same version as its build-machine twin, so
  # apt may bring a few of this machine's libraries up to date as well.
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}" 2>&1 |
    grep --line-buffered -E '^(Setting up)' | sed -u 's/^/cross-arm64:       /' || true
  for p in "${missing[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      { echo "cross-arm64: could not install $p" >&2; exit 1; }
  done
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
arm=build-cross/arm64
native=build-cross/native

echo "cross-arm64: [2/5] building the game and its tests for arm64 in $arm/ ($JOBS jobs)"
cmake -S . -B "$arm" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "${launcher[@]}" >/dev/null
# The tests start the game by its path. This machine cannot run an arm64
# program by itself (no binfmt_misc here), so the game beside its content is a
# small script that starts the real one under qemu.
rm -f "$arm/toop"
cmake --build "$arm" -j"$JOBS" --target toop icons toop_tests engine_tests
mv "$arm/toop" "$arm/toop.arm64"
printf '#!/bin/sh\nexec qemu-aarch64 "$(dirname "$0")/toop.arm64" "$@"\n' >"$arm/toop"
chmod +x "$arm/toop"
file -b "$arm/toop.arm64" | sed 's/^/cross-arm64:       toop: /' | cut -c1-100

echo "cross-arm64: [3/5] running the headless tests under qemu-aarch64"
# Without a display the windowed tests skip. Left out: the layout check (the
# same sources as here), and the two that copy or install the game elsewhere
# and would take the script above without the program it starts.
skip='^(source_format|install_tree|CommandLine.UnreadableContentBesideTheBinaryFallsBackToTheNextPlace)$'
tests_rc=0
(cd "$arm" && env -u DISPLAY -u WAYLAND_DISPLAY ctest -j"$JOBS" -E "$skip" "$@" >ctest.log 2>&1) || tests_rc=$?
grep -E 'tests passed|\((Failed|Timeout|Not Run)\)$' "$arm/ctest.log" | sed 's/^/cross-arm64:       /' || true
echo "cross-arm64:       (the whole log: $arm/ctest.log)"

echo "cross-arm64: [4/5] building the game for this machine in $native/, for the reference trace"
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_C_FLAGS=-ffp-contract=off -DCMAKE_CXX_FLAGS=-ffp-contract=off "${launcher[@]}" >/dev/null
cmake --build "$native" -j"$JOBS" --target toop

echo "cross-arm64: [5/5] the seeded demo (seed $SEED) on both"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for which in native arm; do
  dir=$native
  [ "$which" = arm ] && dir=$arm
  "$dir/toop" --headless --demo --seed "$SEED" --data-dir "$work/data-$which" --trace "$work/$which.jsonl" \
    --summary >"$work/$which.out" 2>&1 || { echo "cross-arm64: the $which demo failed:" >&2; cat "$work/$which.out" >&2; exit 1; }
done
native_hash=$(sha256sum <"$work/native.jsonl" | cut -d' ' -f1)
arm_hash=$(sha256sum <"$work/arm.jsonl" | cut -d' ' -f1)
echo "cross-arm64:       x86-64 trace $native_hash ($(wc -l <"$work/native.jsonl") frames)"
echo "cross-arm64:       arm64  trace $arm_hash ($(wc -l <"$work/arm.jsonl") frames)"
echo "cross-arm64:       x86-64 result $(tail -n 1 "$work/native.out")"
echo "cross-arm64:       arm64  result $(tail -n 1 "$work/arm.out")"
same=1
if [ "$native_hash" = "$arm_hash" ]; then
  echo "cross-arm64:       the traces are byte for byte the same"
else
  same=0
  first=$({ cmp "$work/native.jsonl" "$work/arm.jsonl" 2>/dev/null || true; } | sed -n 's/.* line \([0-9]*\)$/\1/p')
  echo "cross-arm64:       the traces differ from frame line ${first:-?} on; there, x86-64 then arm64:"
  [ -n "$first" ] && for f in native arm; do sed -n "${first}p" "$work/$f.jsonl" | cut -c1-400; done
fi
[ "$tests_rc" -eq 0 ] && [ "$same" -eq 1 ]
