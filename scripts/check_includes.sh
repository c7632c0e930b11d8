#!/usr/bin/env bash
# Checks the include direction of the sources against src/layers.txt: a file in
# src/<folder>/ may include headers of its own folder and of the folders <folder>
# builds on (directly or through them), nothing else of the project. Prints every
# include that breaks the rule and exits 1 when there is one.
#   scripts/check_includes.sh [source-root]     (default: the project's src/)
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
layers="$root/layers.txt"
[ -f "$layers" ] || { echo "check_includes: no $layers" >&2; exit 2; }

declare -A deps=()
folders=()
while IFS= read -r line; do
  line="${line%%#*}"
  [[ "$line" =~ ^[[:space:]]*$ ]] && continue
  folder="${line%%:*}"
  folder="${folder//[[:space:]]/}"
  deps[$folder]="${line#*:}"
  folders+=("$folder")
done < "$layers"

# The folders a folder may include: itself and everything it builds on.
allowed_of() {
  local todo=("$1") seen=" " f d
  while [ "${#todo[@]}" -gt 0 ]; do
    f="${todo[0]}"
    todo=("${todo[@]:1}")
    [[ "$seen" == *" $f "* ]] && continue
    seen+="$f "
    for d in ${deps[$f]-}; do todo+=("$d"); done
  done
  echo "$seen"
}

# The folder of a project header ("ui/shell/main_window.h" -> "ui/shell").
folder_of() {
  local path="$1" f best=""
  for f in "${folders[@]}"; do
    if [[ "$path" == "$f/"* && ${#f} -gt ${#best} ]]; then best="$f"; fi
  done
  echo "$best"
}

bad=0
for folder in "${folders[@]}"; do
  [ -d "$root/$folder" ] || continue
  allowed="$(allowed_of "$folder")"
  for file in "$root/$folder"/*.h "$root/$folder"/*.cpp; do
    [ -f "$file" ] || continue
    while IFS= read -r include; do
      target="$(folder_of "$include")"
      [ -n "$target" ] || continue
      if [[ "$allowed" != *" $target "* ]]; then
        echo "${file#"$root"/}: includes \"$include\"; $folder may not include $target"
        bad=1
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  done
done

# Every folder with sources must be in the table.
while IFS= read -r dir; do
  rel="${dir#"$root"/}"
  if ! printf '%s\n' "${folders[@]}" | grep -qx "$rel"; then
    if compgen -G "$dir/*.cpp" >/dev/null || compgen -G "$dir/*.h" >/dev/null; then
      [ "$rel" = "app" ] && continue
      echo "$rel: a source folder that src/layers.txt does not list"
      bad=1
    fi
  fi
done < <(find "$root" -mindepth 1 -type d)

if [ "$bad" -ne 0 ]; then
  echo "check_includes: some includes break the layering of src/layers.txt" >&2
  exit 1
fi
echo "check_includes: every include follows src/layers.txt"
