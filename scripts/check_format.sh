#!/usr/bin/env bash
# Checks that the sources keep the layout of .clang-format: lists every line
# clang-format would change in src/, tests/ and bench/ and exits 1 when there is
# one. Run `clang-format -i` on a listed file to lay it out.
#   scripts/check_format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if ! find src tests bench -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 -n 50 clang-format --dry-run -Werror; then
  echo "check_format: some sources differ from the layout of .clang-format" >&2
  exit 1
fi
echo "check_format: every source keeps the layout of .clang-format"
