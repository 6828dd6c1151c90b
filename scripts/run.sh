#!/usr/bin/env bash
# Builds the window program and runs it; arguments are passed to the program.
#
# Installs only the Debian packages that building and running it need
# (scripts/install-deps.sh --program), builds the program, its launcher and
# the command-line program (build/run/bin/dravontile, dravontile-open and
# build/run/cli/dravontile-cli; no tests, no benchmarks) in build/run, and
# starts the program. The next run reuses that build and compiles only what
# changed. DRAVONTILE_RUN_BUILD names another build folder.
#
#   scripts/run.sh [ARGUMENTS...]
#   scripts/run.sh --configure-only     configures the build folder and stops
#   scripts/run.sh --build-only         configures and builds, and stops
#                                       (both install nothing; for the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${DRAVONTILE_RUN_BUILD:-build/run}

mode=run
case ${1:-} in
  --configure-only) mode=configure ;;
  --build-only) mode=build ;;
esac

# The program alone, optimised and hardened; ccache when it is there.
configure_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVONTILE_TESTS=OFF -DDRAVONTILE_BENCH=OFF)
if command -v ccache >/dev/null; then
  configure_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

if [ "$mode" = configure ]; then
  exec cmake -S . -B "$build" "${configure_args[@]}"
fi

if [ "$mode" = run ]; then
  scripts/install-deps.sh --program
fi
# A kept build folder is configured already: the build step reconfigures it
# by itself when a CMake file changed.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" "${configure_args[@]}"
fi
cmake --build "$build" -j"$(nproc)" --target dravontile dravontile-open dravontile-cli
if [ "$mode" = build ]; then
  exit 0
fi
echo "Starting Dravontile: $build/bin/dravontile $*"
exec "$build/bin/dravontile" "$@"
