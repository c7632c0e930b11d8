#pragma once
// The polygon shape entered by its sides: its corner and line lists, the texts of
// its tree of sides and diagonals, and the entry of one length. The tree itself
// is widget code; the rules it follows are here.

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/prompter.h"

namespace quodrel {

struct LanguageTables;

struct PolygonLists {
  std::unique_ptr<CPointArray> Points;  // n corners A, B, ... at the unset position
  std::unique_ptr<CLineArray> Lines;    // the n sides, unmeasured; the closing one last
};
// The lists of a new polygon of n corners; none below 3 corners.
std::optional<PolygonLists> NewPolygonLists(int n);

// A root node of the tree: one per side.
struct PolygonTreeRoot {
  QString Text;
  bool Expandable = false;  // carries a placeholder child
};
// The roots after a count change: a side's length shows unless it is unmeasured or
// 0; all sides expand with allLines, else only sides 0 to n - 3, and only for n > 3.
std::vector<PolygonTreeRoot> PolygonTreeRoots(const CLineArray& lines, int n, bool allLines);

// The name a node's text stands for: the text before " : ", or all of it.
QString PolygonNodeName(const QString& text);
// A node's text after a refresh: the name, and " : " and the length when the line
// of that name is measured (0 included).
QString PolygonNodeText(const QString& text, const CLineArray& lines);
// The two edits of a selected node: the name and the length ("" when not shown).
struct PolygonNodeEdits {
  QString Name;
  QString Length;
};
PolygonNodeEdits PolygonEditsOfNode(const QString& text, const CLineArray& lines);

enum class PolygonEntry {
  Ignored,   // no ceiling contour yet: nothing happens
  Advanced,  // nothing changed; the tree moves on
  Removed,   // a diagonal was taken out: rebuild the preview
  Set,       // a length was set or a diagonal added: rebuild the preview
  Refused,   // a corner of the typed diagonal does not exist: Warning
};
struct PolygonEntryOutcome {
  PolygonEntry Entry = PolygonEntry::Advanced;
  std::optional<PromptMessage> Warning;
};
// The apply button (nothing without corners of the ceiling): an empty length removes a diagonal (a side keeps its
// length); a length sets the named line (either corner order) or appends a new diagonal whose two corners must be among
// the polygon's n corners (A, B, ...). They are looked up by name, not in the preview, which holds no corners while the
// lengths do not yet determine the polygon (its diagonals could never be entered).
PolygonEntryOutcome ApplyPolygonLength(const CPointArray* ceiling, CLineArray& lines, int n, const std::string& name,
                                       const QString& lengthText, const LanguageTables& texts);

// The anchors and offsets of the polygon page and its variant.
struct PolygonPlacement {
  std::string Corner;
  std::string Corner2;
  double L1 = 0;
  double L2 = 0;
  double L3 = 0;
  int Variant = 0;
};
// The preview: the polygon built from its lines and placed on the ceiling (empty
// while its lines do not determine it); the ceiling is not changed.
std::unique_ptr<CPointArray> PolygonPreview(const CPointArray& ceiling, int n, const CLineArray& lines,
                                            const PolygonPlacement& placement);

}  // namespace quodrel
