#!/usr/bin/env bash
# Builds everything twice (optimised, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds. Both builds
# run even when the first fails; the last lines say how each went, and the
# exit status is 0 only when both passed.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh || exit 1
scripts/check-format.sh || { echo "formatting: files differ from .clang-format (above)"; exit 1; }

jobs=$(nproc)

# Tests never see the real home folder.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
       XDG_CACHE_HOME="$scratch/cache" XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

summary=()
failed=0

# run_build NAME DIR CMAKE-ARGS... -- CTEST-ARGS...: configures, builds and
# tests one build; adds its summary line.
run_build() {
  local name=$1 dir=$2
  shift 2
  local cmake_args=() ctest_args=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do cmake_args+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  ctest_args=("$@")
  local started=$SECONDS log="$scratch/$name-ctest.log"
  if ! cmake -S . -B "$dir" "${launcher[@]}" "${cmake_args[@]}"; then
    summary+=("$name build: configure FAILED")
    failed=1
    return
  fi
  if ! cmake --build "$dir" -j"$jobs"; then
    summary+=("$name build: compile FAILED")
    failed=1
    return
  fi
  local status=0
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" "${ctest_args[@]}" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  local result skipped
  result=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1)
  skipped=$(grep -cE '^\s+[0-9]+ - .*\((Skipped|Disabled)\)' "$log")
  [ "$status" -eq 0 ] || failed=1
  summary+=("$name build: ${result:-no test result} ($skipped skipped), $((SECONDS - started)) s")
}

run_build release build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVONTILE_TESTS=ON \
          -DDRAVONTILE_BENCH=ON
run_build sanitize build/sanitize -DCMAKE_BUILD_TYPE=Debug -DDRAVONTILE_SANITIZE=ON \
          -DDRAVONTILE_BENCH=OFF -DDRAVONTILE_TESTS=ON -- -LE no-sanitize

echo
printf '%s\n' "${summary[@]}"
exit "$failed"
