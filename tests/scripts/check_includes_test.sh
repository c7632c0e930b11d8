#!/usr/bin/env bash
# The include check passes on the project's sources and fails, naming the file and
# the folder, when a core folder includes the user interface or a folder above it.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
check="$here/scripts/check_includes.sh"

"$check" "$here/src" > /dev/null

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
cp "$here/src/layers.txt" "$tree/"
mkdir -p "$tree/geometry" "$tree/model" "$tree/ui/shell"
printf '#include "platform/numbers.h"\n' > "$tree/geometry/fine.h"
printf '#include "ui/shell/main_window.h"\n' > "$tree/model/bad.cpp"
printf '  #  include "model/ceiling_document.h"\n' > "$tree/geometry/worse.h"
printf '#include "model/document_editor.h"\n' > "$tree/ui/shell/up.cpp"

if out="$("$check" "$tree" 2>&1)"; then
  echo "the check passed a tree with bad includes"
  exit 1
fi
grep -q 'model/bad.cpp: includes "ui/shell/main_window.h"; model may not include ui/shell' <<< "$out"
grep -q 'geometry/worse.h: includes "model/ceiling_document.h"; geometry may not include model' <<< "$out"
if grep -q 'fine.h\|up.cpp' <<< "$out"; then
  echo "the check refused an include that follows the layers: $out"
  exit 1
fi
echo "include check: passes the sources, refuses a core folder including the interface"
