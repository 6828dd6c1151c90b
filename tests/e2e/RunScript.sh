#!/usr/bin/env bash
# scripts/run.sh, the quick way to the program, on a fresh copy of the
# sources:
#   1. the packages it installs (scripts/install-deps.sh --program) are those
#      that building and running need, none that only the tests need (the
#      rest of the test command's list, and these by name);
#   2. the build it configures has no test and no benchmark: no test
#      registered, no test or benchmark target to build.
# Nothing is installed or built; the configuration runs in a temporary
# folder.
#
#   RunScript.sh SOURCE_DIR
set -euo pipefail

source_dir=${1:?usage: RunScript.sh SOURCE_DIR}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/dravontile-run.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# 1.
program=$("$source_dir/scripts/install-deps.sh" --list --program | sort)
everything=$("$source_dir/scripts/install-deps.sh" --list | sort)
test_only=$(comm -13 <(printf '%s\n' "$program") <(printf '%s\n' "$everything"))
[ -n "$test_only" ] || fail "the test command's list adds nothing to the program's"
for package in cmake g++ qt6-base-dev fonts-liberation; do
  grep -qx "$package" <<<"$program" || fail "scripts/run.sh would not install $package"
done
for package in libgtest-dev libgmock-dev libbenchmark-dev clang clang-format xvfb xdotool \
               imagemagick openbox weston lintian appstream appstream-compose dpkg-dev $test_only; do
  ! grep -qx "$package" <<<"$program" || fail "scripts/run.sh would install $package, which only the tests need"
done

# 2. A fresh copy of the sources (no build folder), configured as run.sh does.
mkdir "$scratch/source"
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && xargs -0 cp --parents -t "$scratch/source")
else
  (cd "$source_dir" && tar --exclude=./build -cf - .) | tar -xf - -C "$scratch/source"
fi
build="$scratch/build"
DRAVONTILE_RUN_BUILD="$build" timeout 240 "$scratch/source/scripts/run.sh" --configure-only \
  >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log" >&2; fail "run.sh could not configure"; }
grep -qx 'DRAVONTILE_TESTS:BOOL=OFF' "$build/CMakeCache.txt" || fail "run.sh builds the tests"
grep -qx 'DRAVONTILE_BENCH:BOOL=OFF' "$build/CMakeCache.txt" || fail "run.sh builds the benchmarks"
targets=$(cmake --build "$build" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')
grep -qx dravontile <<<"$targets" || fail "no program target: $targets"
grep -qx dravontile-open <<<"$targets" || fail "no launcher target: $targets"
unwanted=$(grep -Ei 'test|bench|gtest|gmock|fuzz' <<<"$targets" || true)
[ -z "$unwanted" ] || fail "run.sh's build has test or benchmark targets:"$'\n'"$unwanted"
tests=$(ctest --test-dir "$build" -N | sed -n 's/^Total Tests: //p')
[ "${tests:-0}" -eq 0 ] || fail "run.sh's build registers $tests tests"
echo "PASS"
