#!/usr/bin/env bash
# Fuzzes the content loader, the input script parser, the store loader and the
# controls file loader for a fixed time each, in parallel, in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-fuzz/). Not part of CI: a benchmark-style
# run that prints what it tried.
#
#   scripts/fuzz.sh [seconds per target] [seed] [targets...]   (defaults: 600, 1, content script store controls)
#
# Findings and the sanitizers' reports go to build-fuzz/findings/; exit 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-600}
SEED=${2:-1}
shift $(( $# > 2 ? 2 : $# ))
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=(content script store controls)
case "$SECONDS_EACH$SEED" in *[!0-9]*) echo "fuzz: seconds and seed are whole numbers" >&2; exit 2 ;; esac

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOOP_SANITIZE=ON >/dev/null
cmake --build build-fuzz -j6 --target toop_fuzz
OUT=build-fuzz/findings
mkdir -p "$OUT"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for t in "${TARGETS[@]}"; do
  build-fuzz/toop_fuzz "$t" --seconds "$SECONDS_EACH" --seed "$SEED" --out "$OUT" \
    > "$OUT/$t.json" 2> "$OUT/$t.log" &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  t=${TARGETS[$i]}
  rc=0
  wait "${pids[$i]}" || rc=$?
  if [ "$rc" -eq 0 ]; then
    cat "$OUT/$t.json"
  else
    status=1
    echo "fuzz $t: FAILED (exit $rc); the end of $OUT/$t.log:"
    tail -25 "$OUT/$t.log"
    cat "$OUT/$t.json" 2>/dev/null || true
  fi
done
exit $status
