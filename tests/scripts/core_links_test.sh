#!/usr/bin/env bash
# The test programs of the core folders link no widget or printing library.
#   core_links_test.sh <bin folder> <test program>...
set -euo pipefail
bin="$1"
shift
for program in "$@"; do
  libraries="$(ldd "$bin/$program")"
  if grep -E 'libQt6(Widgets|PrintSupport)' <<< "$libraries"; then
    echo "$program links the widgets"
    exit 1
  fi
  grep -q 'libQt6Core' <<< "$libraries" || { echo "$program: no Qt found by ldd"; exit 1; }
done
echo "core test programs without widgets: $*"
