#!/usr/bin/env bash
# Installs what is missing, builds the tool and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DAIREND_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)" --target airend
exec build/airend
