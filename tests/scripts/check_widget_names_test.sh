#!/usr/bin/env bash
# The widget-name check on a small project: it passes names written once outside
# the control and language tables, text ids, window names, comments and handlers
# in the user interface; it lists each widget name (from the language texts, from
# a control table, or in the designer's style) written twice, each core function
# named like a widget handler, and CutDragging in the document's folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
check="$here/scripts/check_widget_names.sh"

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/data/texts" "$tree/src/settings" "$tree/src/model" "$tree/src/measure" "$tree/src/ui/pages" \
  "$tree/src/ui/shell"
# file | its text (printf escapes): a project that follows the rules.
good=(
  'data/texts/fmMain.txt|# Texts of the main window.\n\nIDS_1\t"Текст"\nfmMain\t"Окно"\ndxBPrint\t"Печать"\ncxLabel3\t"Метка"\nBOk\t"OK"\n'
  'src/ui/pages/print_page_controls.h|inline constexpr char kPrint[] = "dxBPrint";\ninline constexpr char kPlain[] = "plainName";\nconst char* kTitle = "IDS_1";\n'
  'src/ui/pages/print_page_controls.cpp|Add(kPrint, T("IDS_1"));\nFind("dxBPrint");\nFind("plainName");\n'
  'src/settings/language_tables.cpp|const char* a[] = {"dxBPrint", "BOk", "cxLabel3", "dxBPrint", "BOk"};\n'
  'src/ui/pages/print_page.cpp|void PrintPage::dxBPrintClick() { Find(kPrint); T("IDS_1"); T("fmMain"); }\n// "BOk" is the dialog'"'"'s button, "dxBPrint" the ribbon'"'"'s\n/* Find("cxLabel3");\n   Find("cxLabel3"); */ Find("BOk"); Show("SBP", '"'"'"'"'"');\n'
  'src/ui/shell/main_window.cpp|T("IDS_1"); T("fmMain"); Find("cxLabel3"); Show("SBP"); Find("dxBOnlyHere");\n'
  'src/model/order_edit.h|void ChooseHarpoonKind(Order& order);  // the RBGarpunClick of the window\n// CutDragging lives in the view\nconst char* kOld = "dxBCGarpunChange";\n'
)
# file | its text: what breaks the rules, added to the project above.
bad=(
  'src/ui/shell/ribbon.cpp|Find("plainName"); Find("cxLabel3"); Find("dxBNewThing"); Find("Label7");\n'
  'src/ui/pages/order_page.cpp|Find("plainName");\nFind("BOk"); Find("dxBNewThing"); Find("Label7"); Find("dxBOnlyHere");\n'
  'src/model/order_header.h|void RBGarpunClick(Order& order);\nbool CutDragging = false;\n'
  'src/measure/corners.cpp|  cxButton4Click(context); x.TENumZakazPropertiesChange();\n'
)
write() {
  local entry
  for entry in "$@"; do
    printf "${entry#*|}" > "$tree/${entry%%|*}"
  done
}

write "${good[@]}"
if ! out="$("$check" "$tree" 2>&1)"; then
  echo "the check refused a project that follows the rules: $out"
  exit 1
fi

write "${bad[@]}"
if out="$("$check" "$tree" 2>&1)"; then
  echo "the check passed repeated widget names and handler names in the core"
  exit 1
fi
expected=(
  'BOk: written 2 times: src/ui/pages/order_page.cpp:2 src/ui/pages/print_page.cpp:4'
  'Label7: written 2 times: src/ui/pages/order_page.cpp:2 src/ui/shell/ribbon.cpp:1'
  'cxLabel3: written 2 times: src/ui/shell/main_window.cpp:1 src/ui/shell/ribbon.cpp:1'
  'dxBNewThing: written 2 times: src/ui/pages/order_page.cpp:2 src/ui/shell/ribbon.cpp:1'
  'dxBOnlyHere: written 2 times: src/ui/pages/order_page.cpp:2 src/ui/shell/main_window.cpp:1'
  'plainName: written 2 times: src/ui/pages/order_page.cpp:1 src/ui/shell/ribbon.cpp:1'
  'cxButton4Click: src/measure/corners.cpp:1'
  'TENumZakazPropertiesChange: src/measure/corners.cpp:1'
  'RBGarpunClick: src/model/order_header.h:1'
  'src/model/order_header.h:2'
)
for line in "${expected[@]}"; do
  if ! grep -qxF "$line" <<< "$out"; then
    echo "the check did not say: $line"
    echo "it said: $out"
    exit 1
  fi
done
for name in IDS_1 fmMain SBP dxBPrint dxBCGarpunChange dxBPrintClick ChooseHarpoonKind order_edit.h; do
  if grep -q "$name" <<< "$out"; then
    echo "the check named $name, which follows the rules: $out"
    exit 1
  fi
done
echo "widget-name check: passes names in their tables, lists repeated names and handler names in the core"
