#!/usr/bin/env bash
# The include check passes on the project's sources; on a small tree it passes the
# includes that follow the table in every form (quoted from the root, angle
# brackets, relative to the file, beside the file) and refuses, naming file and
# folder, each include that crosses a layer in any of those forms, an include it
# cannot find, one that leaves the sources, an unlisted folder and an unused edge.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
check="$here/scripts/check_includes.sh"

"$check" "$here/src" > /dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tree="$work/src"
mkdir -p "$tree/platform" "$tree/geometry" "$tree/model" "$tree/ui/shell"
cat > "$tree/layers.txt" << 'EOF'
# A small table: a comment, then the folders lowest first.
platform:
geometry: platform
model: geometry
ui/shell: model
EOF
# file | its text: every include here follows the table.
good=(
  'platform/numbers.h|#include <vector>'
  'platform/numbers.cpp|#include "numbers.h"'
  'geometry/point.h|#include "platform/numbers.h"'
  'geometry/point.cpp|#include <platform/numbers.h>\n#include "./point.h"'
  'model/document.h|#include "../geometry/point.h"\n#include <platform/numbers.h>\n#include <QString>'
  'ui/shell/window.h|  #  include "../../model/document.h"\n#include <model/document.h>'
)
for entry in "${good[@]}"; do
  printf "${entry#*|}\n" > "$tree/${entry%%|*}"
done
if ! out="$("$check" "$tree" 2>&1)"; then
  echo "the check refused includes that follow the table: $out"
  exit 1
fi

# file | its text | what the check must say about it.
bad=(
  'model/angle_up.cpp|#include <ui/shell/window.h>|model/angle_up.cpp: includes <ui/shell/window.h> (ui/shell/window.h); model may not include ui/shell'
  'geometry/relative_up.cpp|#include "../model/document.h"|geometry/relative_up.cpp: includes "../model/document.h" (model/document.h); geometry may not include model'
  'platform/quoted_up.h|  #  include "geometry/point.h"|platform/quoted_up.h: includes "geometry/point.h" (geometry/point.h); platform may not include geometry'
  'model/missing.cpp|#include "model/nothing.h"|model/missing.cpp: includes "model/nothing.h", which is nowhere in the sources'
  'geometry/outside.cpp|#include "../../outside.h"|geometry/outside.cpp: includes "../../outside.h" (../outside.h), which is in no folder of src/layers.txt'
  'model/sub/deeper.h|#include "model/document.h"|model/sub: a source folder that src/layers.txt does not list'
)
touch "$work/outside.h"
mkdir -p "$tree/model/sub"
for entry in "${bad[@]}"; do
  IFS='|' read -r file text _ <<< "$entry"
  printf '%s\n' "$text" > "$tree/$file"
done
sed -i 's|^ui/shell: model$|ui/shell: model platform|' "$tree/layers.txt"

if out="$("$check" "$tree" 2>&1)"; then
  echo "the check passed a tree with bad includes"
  exit 1
fi
for entry in "${bad[@]}" '||layers.txt: ui/shell lists platform, but no file of ui/shell includes platform'; do
  expected="${entry#*|*|}"
  if ! grep -qxF "$expected" <<< "$out"; then
    echo "the check did not say: $expected"
    echo "it said: $out"
    exit 1
  fi
done
for entry in "${good[@]}"; do
  if grep -q "^${entry%%|*}:" <<< "$out"; then
    echo "the check refused an include that follows the table: $out"
    exit 1
  fi
done
echo "include check: passes the sources, refuses every form of include that crosses a layer"
