#!/usr/bin/env bash
# scripts/run.sh, the quick way to the program, on a fresh copy of the
# sources:
#   1. the packages it installs (scripts/install-deps.sh --program) are those
#      that building and running need, none that only the tests need (the
#      rest of the test command's list, and these by name);
#   2. the build it configures has no test and no benchmark: no test
#      registered, no test or benchmark target to build;
#   3. each configuration that the README's "Installing" gives (the lines
#      "cmake -S . -B build ..."), run as written on the fresh copy, builds
#      what the package holds: no test registered, no test or benchmark
#      target, and GoogleTest and Google Benchmark never looked for;
#   4. what it builds (--build-only) holds the program, its launcher and the
#      command-line program, at every build/run/ path that the README names,
#      and the README's examples of the command-line program run the one it
#      builds.
# Nothing is installed; the configuration and the build run in a temporary
# folder (with ccache, when there, keyed on paths below it, so that a later
# run of the test compiles little).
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

# 3.
configurations=$(grep -E '^ +cmake -S \. -B build( |$)' "$source_dir/README.md" | sed 's/ *#.*//' || true)
[ -n "$configurations" ] || fail "the README gives no configuration (cmake -S . -B build ...)"
while read -r line; do
  rm -rf "$scratch/source/build"
  (cd "$scratch/source" && eval "timeout 240 $line") >"$scratch/package.log" 2>&1 ||
    { cat "$scratch/package.log" >&2; fail "the README's configuration fails: $line"; }
  cache="$scratch/source/build/CMakeCache.txt"
  ! grep -Eq '^(GTest|benchmark)_DIR:' "$cache" || fail "$line looks for GoogleTest or Google Benchmark"
  targets=$(cmake --build "$scratch/source/build" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')
  grep -qx dravontile-cli <<<"$targets" || fail "$line: no dravontile-cli target"
  unwanted=$(grep -Ei 'test|bench|gtest|gmock|fuzz' <<<"$targets" || true)
  [ -z "$unwanted" ] || fail "$line has test or benchmark targets:"$'\n'"$unwanted"
  tests=$(ctest --test-dir "$scratch/source/build" -N | sed -n 's/^Total Tests: //p')
  [ "${tests:-0}" -eq 0 ] || fail "$line registers $tests tests"
done <<<"$configurations"
rm -rf "$scratch/source/build"

# 4. Built where run.sh builds by default, as a newcomer runs it.
export CCACHE_BASEDIR="$scratch" CCACHE_NOHASHDIR=true
timeout 1500 "$scratch/source/scripts/run.sh" --build-only >"$scratch/build.log" 2>&1 ||
  { tail -n 40 "$scratch/build.log" >&2; fail "run.sh could not build"; }
readme="$scratch/source/README.md"
for path in build/run/bin/dravontile build/run/bin/dravontile-open build/run/cli/dravontile-cli; do
  [ -x "$scratch/source/$path" ] || fail "run.sh did not build $path"
done
named=$(grep -o 'build/run/[A-Za-z0-9_./-]*[A-Za-z0-9_-]' "$readme" | sort -u)
grep -qx build/run/cli/dravontile-cli <<<"$named" || fail "the README names no build/run/cli/dravontile-cli"
for path in $named; do
  [ -e "$scratch/source/$path" ] || fail "the README names $path, which run.sh does not build"
done
# Every example that runs the command-line program by a path (an indented
# command, with or without a "$ " prompt) runs the one run.sh builds.
elsewhere=$(grep -E '^ +(\$ )?[^ ]*dravontile-cli ' "$readme" | grep -v '^ *\(\$ \)\?build/run/cli/dravontile-cli ' || true)
[ -z "$elsewhere" ] || fail "README examples run a dravontile-cli that run.sh does not build:"$'\n'"$elsewhere"
"$scratch/source/build/run/cli/dravontile-cli" run 34 analyze >"$scratch/cli.out" ||
  fail "the built dravontile-cli does not run"
grep -qF '[Nitricum Acidum 12X, 12C, 30X, 30C]' "$scratch/cli.out" || fail "the built dravontile-cli gives no analysis"
echo "PASS"
