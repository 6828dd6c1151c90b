#!/usr/bin/env bash
# Builds the window program and runs it; arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$(nproc)" --target dravontile dravontile-open
exec build/release/bin/dravontile "$@"
