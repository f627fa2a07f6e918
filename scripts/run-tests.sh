#!/usr/bin/env bash
# Sets up a fresh machine, builds everything with AddressSanitizer and UBSan, and runs the whole
# test suite (unit and end-to-end tests, the stand-in's tests, the app binary started offscreen
# and on Xvfb), then a short fuzzing run over the answer readers and the store loader.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

if [ "${SELVIRA_SKIP_FUZZ:-0}" != 1 ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz --target fuzz_answers
  mkdir -p build/fuzz/corpus
  build/fuzz/fuzz/fuzz_answers -max_total_time="${SELVIRA_FUZZ_SECONDS:-60}" \
    -rss_limit_mb=2048 build/fuzz/corpus fuzz/seeds
fi
