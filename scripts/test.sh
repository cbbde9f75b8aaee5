#!/usr/bin/env bash
# Installs what is missing (the test tools too), builds everything, and runs
# every test; then builds the game and its tests again with AddressSanitizer
# and UndefinedBehaviorSanitizer (build-san/) and runs the suite against that
# build. Windowed tests get a virtual display when there is no real one.
#
#   bash scripts/test.sh [ctest options]                     both parts
#   bash scripts/test.sh normal|sanitize [ctest options]     one part
set -euo pipefail
cd "$(dirname "$0")/.."
parts=(normal sanitize)
case "${1:-}" in
  normal|sanitize) parts=("$1"); shift ;;
esac
root=$PWD

xvfb_pid=""
# Started once the set-up has run: on a fresh machine it is what installs Xvfb.
start_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  command -v Xvfb >/dev/null || return 0
  for n in $(seq 90 140); do
    [ -e "/tmp/.X${n}-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    sleep 1
    return 0
  done
}
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT

run_normal() {
  bash scripts/setup.sh
  start_display
  (cd build && ctest --output-on-failure -j"$(nproc)" "$@")
}

# Every sanitized process (the test binaries, the games they start, the icon
# painter and the test listing during the build) writes its memory and leak
# reports to a file of its own in build-san/sanitizer-reports/: some tests
# read a game's output or ignore its exit status, so a report is looked for
# there, not only in a failed test. Undefined behaviour stops the process with
# its report on stderr (GCC's runtime for it takes no log_path beside ASan's).
# Leaks inside system libraries are suppressed by scripts/sanitizer/lsan.supp,
# and no library is unloaded before the leak check
# (scripts/sanitizer/KeepLibrariesLoaded.cpp says why).
run_sanitize() {
  local reports="$root/build-san/sanitizer-reports"
  rm -rf "$reports"
  mkdir -p "$reports"
  # The preloaded library comes before the ASan runtime, which would refuse it.
  # The leak check's own record of each thread's dynamic TLS blocks sometimes
  # holds a bogus range at exit with the GL driver's threads about, and the
  # check crashes on it; not keeping that record, the blocks are still found
  # as ordinary heap through the thread's own TLS.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:check_initialization_order=1:verify_asan_link_order=0:intercept_tls_get_addr=0:log_path=$reports/asan"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/sanitizer/lsan.supp:print_suppressions=0"
  local rc=0
  bash scripts/setup.sh sanitize || rc=$?
  start_display
  if [ "$rc" -eq 0 ]; then
    # The source checks do not depend on the build; the normal part runs them.
    (cd build-san && LD_PRELOAD="$root/build-san/libkeep_libraries_loaded.so" \
      ctest --output-on-failure -j"$(nproc)" -E '^source_(format|layers)$' "$@") || rc=$?
  fi
  if [ -n "$(ls -A "$reports")" ]; then
    for f in "$reports"/*; do
      echo "=== sanitizer report $f"
      cat "$f"
    done
    echo "sanitizers: $(ls "$reports" | wc -l) report(s) in $reports" >&2
    rc=1
  fi
  return "$rc"
}

for part in "${parts[@]}"; do
  "run_$part" "$@"
done
