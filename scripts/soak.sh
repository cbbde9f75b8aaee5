#!/usr/bin/env bash
# Plays N seeded autopilot matches across the machine's cores and summarises
# them: broken matches, broken invariants by kind, seconds per match.
#
#   scripts/soak.sh [N] [first seed] [jobs]     (defaults: 1000, 1, the number of cores)
#
# Extra toop options go in TOOP_SOAK_ARGS, e.g. TOOP_SOAK_ARGS="--set MatchMaxTime=3".
# Per-chunk output stays in $SOAK_OUT (default build/soak/). Exit 1 when any match broke.
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:-1000}
FIRST=${2:-1}
JOBS=${3:-$(nproc)}
BIN=${TOOP:-build/toop}
OUT=${SOAK_OUT:-build/soak}
[ -x "$BIN" ] || { echo "soak: $BIN not built" >&2; exit 2; }
case "$N$FIRST$JOBS" in *[!0-9]*) echo "soak: N, first seed and jobs are whole numbers" >&2; exit 2 ;; esac
[ "$N" -gt 0 ] && [ "$JOBS" -gt 0 ] || { echo "soak: N and jobs must be at least 1" >&2; exit 2; }
rm -rf "$OUT"
mkdir -p "$OUT"

# Chunks of at most 50 matches, so that the cores stay busy to the end.
CHUNK=$(( (N + JOBS * 4 - 1) / (JOBS * 4) ))
[ "$CHUNK" -gt 50 ] && CHUNK=50
start=$(date +%s.%N)
run_chunk() {
  local s=$1 n=$CHUNK last=$((FIRST + N - 1))
  [ $((s + n - 1)) -gt "$last" ] && n=$((last - s + 1))
  # shellcheck disable=SC2086
  "$BIN" --soak "$n" --seed "$s" --data-dir "$OUT/data-$s" ${TOOP_SOAK_ARGS:-} \
    > "$OUT/chunk-$s.jsonl" 2> "$OUT/chunk-$s.err"
  echo $? > "$OUT/chunk-$s.rc"
  rm -rf "$OUT/data-$s"
}
export -f run_chunk
export BIN OUT CHUNK FIRST N TOOP_SOAK_ARGS
seq "$FIRST" "$CHUNK" $((FIRST + N - 1)) | xargs -P "$JOBS" -I{} bash -c 'set +e; run_chunk {}'
end=$(date +%s.%N)

cat "$OUT"/chunk-*.jsonl | grep '"match":' > "$OUT/matches.jsonl" || true
played=$(wc -l < "$OUT/matches.jsonl")
broken=$(grep -vc '"broken":\[\]' "$OUT/matches.jsonl" || true)
failed=$(cat "$OUT"/chunk-*.rc | grep -cvx "[01]" || true)
echo "soak: $played of $N matches played, $broken broken, $failed chunks failed to run"
awk -v t0="$start" -v t1="$end" -v n="$played" -v j="$JOBS" 'BEGIN {
  w = t1 - t0; if (n > 0) printf "soak: %.1f s wall on %d processes, %.3f s per match (%.2f s of one process)\n", w, j, w / n, w * j / n }'
if [ "$broken" -gt 0 ]; then
  echo "broken invariants by kind (frame numbers dropped):"
  grep -v '"broken":\[\]' "$OUT/matches.jsonl" | sed 's/.*"broken":\[//; s/\]}$//; s/","/"\n"/g' |
    sed 's/^"frame [0-9]*: //; s/"$//; s/[0-9][0-9.]*/N/g' | sort | uniq -c | sort -rn
  echo "seeds:"
  grep -v '"broken":\[\]' "$OUT/matches.jsonl" | sed 's/.*"seed":\([0-9]*\).*/\1/' | tr '\n' ' ' | head -c 2000
  echo
fi
for f in "$OUT"/chunk-*.err; do [ -s "$f" ] && { echo "stderr of $f:"; head -5 "$f"; }; done
[ "$broken" -eq 0 ] && [ "$failed" -eq 0 ]
