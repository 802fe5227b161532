#!/usr/bin/env bash
# Installs what is missing, validates the desktop entry, builds the tool with
# its tests and benchmark, runs the tests headless, then builds and runs them
# once more under AddressSanitizer and UndefinedBehaviorSanitizer, failing on
# any report.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
jobs=$(nproc)

# The desktop entry that the install ships: any error or warning fails.
report=$(desktop-file-validate assets/airend.desktop 2>&1) && [[ -z $report ]] || {
  echo "assets/airend.desktop does not validate:" >&2
  echo "${report:-desktop-file-validate failed}" >&2
  exit 1
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAIREND_BUILD_BENCH=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DAIREND_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
