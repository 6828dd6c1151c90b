#!/usr/bin/env bash
# Builds the window program and runs it; arguments are passed to the program.
#
# Installs only the Debian packages that building and running it need
# (scripts/install-deps.sh --program), builds the program and its launcher
# alone (no tests, no benchmarks) in build/run, and starts it. The next run
# reuses that build and compiles only what changed. DRAVONTILE_RUN_BUILD
# names another build folder.
#
#   scripts/run.sh [ARGUMENTS...]
#   scripts/run.sh --configure-only     configures the build folder and stops
#                                       (installs nothing; for the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${DRAVONTILE_RUN_BUILD:-build/run}

configure_only=0
if [ "${1:-}" = "--configure-only" ]; then
  configure_only=1
fi

# The program alone, optimised and hardened; ccache when it is there.
configure_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVONTILE_TESTS=OFF -DDRAVONTILE_BENCH=OFF)
if command -v ccache >/dev/null; then
  configure_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

if [ "$configure_only" -eq 1 ]; then
  exec cmake -S . -B "$build" "${configure_args[@]}"
fi

scripts/install-deps.sh --program
# A kept build folder is configured already: the build step reconfigures it
# by itself when a CMake file changed.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" "${configure_args[@]}"
fi
cmake --build "$build" -j"$(nproc)" --target dravontile dravontile-open
echo "Starting Dravontile: $build/bin/dravontile $*"
exec "$build/bin/dravontile" "$@"
