#!/usr/bin/env bash
# Checks that the window's vocabulary stays in the window, in two parts.
#
# 1. Each widget name is written as a string literal at most once in src/ outside
#    the control tables (files named *_controls.h / *_controls.cpp under src/ui/)
#    and the language tables (src/settings/language_tables.cpp); everywhere else
#    refers to the table's constant. A widget name is a string literal shaped like
#    an identifier (letters, digits, "_") that is
#      - a key of data/texts/*.txt (first column), except the text ids (IDS_…,
#        ID_…) and the window's own name (fmOptions, TfmCropArt …), or
#      - written in a control table, except text ids and what a table writes
#        besides names (a default text such as "AB" or "C", a property such as
#        "Visible"): a table's literal counts when it has three characters or
#        more and is not one capitalised word, or
#      - named in the designer's style: dx or cx followed by a capital (dxB…,
#        dxBar…, dxBB…, cxLabel…); CB, TE, RB, BB, SB, BLB, BSE, LB, RG or GB
#        followed by a capital and later a small letter (CBArtLine, RGTypeKoef,
#        but not SBP); Label followed by digits.
#    Literals in comments do not count.
# 2. Below the user interface (src/ outside src/ui/ and src/app/) no identifier
#    starts with a widget prefix (dx, cx, CB, TE, RB, BB, SB, BLB, BSE, LB)
#    followed by a capital and ends in Click or Change, and src/model/ does not
#    name CutDragging (window state lives in the views). Comments and string
#    literals do not count.
#
# Prints every offender (name, then where it is written) and exits 1 when there
# is one.
#   scripts/check_widget_names.sh [project-root]   (default: this project; reads
#                                                   <root>/src and <root>/data/texts)
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
root="${root%/}"
[ -d "$root/src" ] || { echo "check_widget_names: no $root/src" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Splits C++ sources: in "literals" mode prints "file:line:text" for each string
# literal shaped like an identifier; in "code" mode prints "file:line:code" with
# comments and literals taken out.
scan() {
  local mode="$1"
  shift
  [ "$#" -gt 0 ] || return 0
  awk -v mode="$mode" '
    FNR == 1 { comment = 0 }
    {
      line = $0
      code = ""
      while (line != "") {
        if (comment) {
          p = index(line, "*/")
          if (!p) { line = ""; break }
          line = substr(line, p + 2)
          comment = 0
          continue
        }
        if (!match(line, /"([^"\\]|\\.)*"|'"'"'([^'"'"'\\]|\\.)*'"'"'|\/\/|\/\*/)) break
        token = substr(line, RSTART, RLENGTH)
        code = code substr(line, 1, RSTART - 1) " "
        line = substr(line, RSTART + RLENGTH)
        if (token == "//") { line = ""; break }
        if (token == "/*") { comment = 1; continue }
        text = substr(token, 2, length(token) - 2)
        if (mode == "literals" && substr(token, 1, 1) == "\"" && text ~ /^[A-Za-z_][A-Za-z0-9_]*$/)
          print FILENAME ":" FNR ":" text
      }
      if (mode == "code") print FILENAME ":" FNR ":" code line
    }' "$@"
}

sources=()
while IFS= read -r file; do sources+=("${file#"$root"/}"); done \
  < <(find "$root/src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
cd "$root"

tables=() others=() below_ui=()
for file in "${sources[@]}"; do
  case "$file" in
    src/ui/*_controls.h | src/ui/*_controls.cpp) tables+=("$file") ;;
    src/settings/language_tables.cpp) ;;
    *) others+=("$file") ;;
  esac
  case "$file" in
    src/ui/* | src/app/*) ;;
    *) below_ui+=("$file") ;;
  esac
done

# The names the language texts and the control tables give.
for texts in data/texts/*.txt; do
  [ -f "$texts" ] || continue
  form="$(basename "$texts" .txt)"
  awk -F'\t' -v form="$form" '/^#/ || $1 == "" { next }
    $1 !~ /^IDS?_/ && $1 != form && $1 != "T" form { print $1 }' "$texts"
done > "$work/names"
scan literals "${tables[@]}" | cut -d: -f3 | grep -vE '^IDS?_' \
  | grep -E '^.{3,}$' | grep -vE '^[A-Z][a-z]+$' >> "$work/names" || true

bad=0
scan literals "${others[@]}" > "$work/literals"
awk -F: -v names="$work/names" '
  BEGIN { while ((getline name < names) > 0) known[name] = 1 }
  function designer(s) {
    return s ~ /^(dx|cx)[A-Z]/ || s ~ /^(CB|TE|RB|BB|SB|BLB|BSE|LB|RG|GB)[A-Z][A-Za-z0-9_]*[a-z]/ || s ~ /^Label[0-9]+$/
  }
  (known[$3] || designer($3)) {
    count[$3]++
    where[$3] = where[$3] " " $1 ":" $2
  }
  END { for (name in count) if (count[name] > 1) print name ": written " count[name] " times:" where[name] }
' "$work/literals" | sort > "$work/repeated"
if [ -s "$work/repeated" ]; then
  echo "Widget names written more than once outside the control tables:"
  cat "$work/repeated"
  bad=1
fi

scan code "${below_ui[@]}" > "$work/code"
grep -E '(^|[^A-Za-z0-9_])(dx|cx|CB|TE|RB|BB|SB|BLB|BSE|LB)[A-Z][A-Za-z0-9_]*(Click|Change)([^A-Za-z0-9_]|$)' \
  "$work/code" > "$work/handlers" || true
if [ -s "$work/handlers" ]; then
  echo "Functions below the user interface named like widget handlers:"
  while IFS=: read -r file line code; do
    grep -oE '(^|[^A-Za-z0-9_])(dx|cx|CB|TE|RB|BB|SB|BLB|BSE|LB)[A-Z][A-Za-z0-9_]*(Click|Change)([^A-Za-z0-9_]|$)' \
      <<< "$code" | sed -E "s/^[^A-Za-z]*//; s/[^A-Za-z0-9_]$//; s|$|: $file:$line|"
  done < "$work/handlers"
  bad=1
fi

if grep -E '^src/model/[^:]*:[0-9]+:.*CutDragging' "$work/code" > "$work/dragging"; then
  echo "The document's folder names window state (CutDragging):"
  cut -d: -f1,2 "$work/dragging"
  bad=1
fi

if [ "$bad" -ne 0 ]; then
  echo "check_widget_names: widget names found outside their place" >&2
  exit 1
fi
echo "check_widget_names: every widget name is in its control table"
