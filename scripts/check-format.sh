#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from the project's clang-format
# settings (.clang-format); lists the files that do.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' |
  xargs -0 clang-format --dry-run -Werror
