#!/usr/bin/env bash
# Checks the includes of the sources against src/layers.txt. Every line of the
# table names a folder and the folders its files include directly; a folder may
# include its own headers and those of the folders it builds on, directly or
# through them, nothing else of the project.
#
# Every include is resolved to the file the compiler opens, whatever its form:
#   #include "model/ceiling_document.h"   #include <model/ceiling_document.h>
#   #include "../drawing/canvas.h"        #include "canvas.h"
# A quoted include is looked up beside the including file first, then under the
# include root (src/); an angle-bracket one under the include root only. An angle
# include found nowhere there is a system or library header and is left alone; a
# quoted one found nowhere, or one that lands outside the table's folders, is an
# error. The folder of the file found is the folder checked against the table.
#
# Also an error: a folder with sources that the table does not list (src/app, the
# program entry, may include anything), and an edge of the table that no file of
# the folder uses (each folder lists only what it includes itself).
#
# Prints every fault and exits 1 when there is one.
#   scripts/check_includes.sh [source-root]     (default: the project's src/)
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
root="${root%/}"
layers="$root/layers.txt"
[ -f "$layers" ] || { echo "check_includes: no $layers" >&2; exit 2; }

declare -A deps=() listed=()
folders=()
while IFS= read -r line || [ -n "$line" ]; do
  line="${line%%#*}"
  [[ "$line" =~ ^[[:space:]]*$ ]] && continue
  folder="${line%%:*}"
  folder="${folder//[[:space:]]/}"
  deps[$folder]="$(echo ${line#*:})"
  listed[$folder]=1
  folders+=("$folder")
done < "$layers"

# The folders a folder may include: itself and everything it builds on.
declare -A allowed=()
for folder in "${folders[@]}"; do
  todo=("$folder")
  seen=" "
  while [ "${#todo[@]}" -gt 0 ]; do
    f="${todo[0]}"
    todo=("${todo[@]:1}")
    [[ "$seen" == *" $f "* ]] && continue
    seen+="$f "
    for d in ${deps[$f]-}; do todo+=("$d"); done
  done
  allowed[$folder]="$seen"
done

# "a/b/../c/./d.h" -> "a/c/d.h" (into REPLY; ".." above the start is kept).
normalise() {
  local IFS=/ part
  local -a out=()
  for part in $1; do
    case "$part" in
      "" | .) ;;
      ..) if [ "${#out[@]}" -gt 0 ] && [ "${out[-1]}" != ".." ]; then unset 'out[-1]'; else out+=(..); fi ;;
      *) out+=("$part") ;;
    esac
  done
  REPLY="${out[*]}"
}

bad=0
declare -A used=()
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]*)[">]'
for folder in "${folders[@]}"; do
  [ -d "$root/$folder" ] || continue
  while IFS= read -r line; do
    file="${line%%:*}"
    line="${line#*:}"
    [[ "$line" =~ $include_re ]] || continue
    open="${BASH_REMATCH[1]}"
    include="${BASH_REMATCH[2]}"
    # The file the compiler opens, relative to the root.
    found=""
    if [ "$open" = '"' ] && [ -f "$root/$folder/$include" ]; then
      normalise "$folder/$include"
      found="$REPLY"
    elif [ -f "$root/$include" ]; then
      normalise "$include"
      found="$REPLY"
    elif [ "$open" = "<" ]; then
      continue
    fi
    close='"'
    [ "$open" = "<" ] && close=">"
    where="${file#"$root"/}: includes $open$include$close"
    if [ -z "$found" ]; then
      echo "$where, which is nowhere in the sources"
      bad=1
      continue
    fi
    target="${found%/*}"
    [ "$target" = "$found" ] && target="."
    if [[ "$found" == ../* || -z "${listed[$target]-}" ]]; then
      echo "$where ($found), which is in no folder of src/layers.txt"
      bad=1
    elif [[ "${allowed[$folder]}" != *" $target "* ]]; then
      echo "$where ($found); $folder may not include $target"
      bad=1
    elif [ "$target" != "$folder" ]; then
      used[$folder ~ $target]=1
    fi
  done < <(grep -sHE '^[[:space:]]*#[[:space:]]*include' "$root/$folder"/*.h "$root/$folder"/*.cpp || true)
done

# Every edge of the table is an include of the folder's own files.
for folder in "${folders[@]}"; do
  for d in ${deps[$folder]}; do
    if [ -z "${used[$folder ~ $d]-}" ]; then
      echo "layers.txt: $folder lists $d, but no file of $folder includes $d"
      bad=1
    fi
  done
done

# Every folder with sources must be in the table.
while IFS= read -r dir; do
  rel="${dir#"$root"/}"
  [ -n "${listed[$rel]-}" ] && continue
  [ "$rel" = "app" ] && continue
  if compgen -G "$dir/*.cpp" >/dev/null || compgen -G "$dir/*.h" >/dev/null; then
    echo "$rel: a source folder that src/layers.txt does not list"
    bad=1
  fi
done < <(find "$root" -mindepth 1 -type d)

if [ "$bad" -ne 0 ]; then
  echo "check_includes: some includes break the layering of src/layers.txt" >&2
  exit 1
fi
echo "check_includes: every include follows src/layers.txt"
