/*
 * Keeps the data behind the polygon page. NewPolygonLists makes n corners and n unmeasured sides.
 * The tree helpers turn lines into node texts ("name : length") and back. ApplyPolygonLength edits
 * the line list from a typed length, and PolygonPreview builds the placed polygon from that list.
 * The line list is shared state: its first n entries are the sides in corner order and any further
 * ones are diagonals, which is how an empty entry tells a side from a diagonal.
 */
#include "shapes/polygon_sides.h"

#include "geometry/line.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "shapes/polygon_builders.h"

namespace quodrel {

namespace {

constexpr int kCornerMissingMessage = 93;  // IDS_269
constexpr int kWarningCaption = 0;         // IDS_3 "Предупреждение"
const QString kSeparator = QStringLiteral(" : ");

QString NameText(const std::string& name) { return FromCp1251(name); }

// Compares the name with the first n corner names, for n = 4 those of indices 0 to 3.
bool IsPolygonCorner(const std::string& name, int n) {
  for (int i = 0; i < n; ++i)
    if (CPointArray::NameOfIndex(i) == name) return true;
  return false;
}

}  // namespace

std::optional<PolygonLists> NewPolygonLists(int n) {
  if (n < 3) return std::nullopt;
  PolygonLists lists;
  lists.Points = std::make_unique<CPointArray>(n, 0);
  lists.Lines = std::make_unique<CLineArray>();
  for (int i = 0; i < n; ++i)
    lists.Lines->AddLine(CPointArray::NameOfIndex(i) + CPointArray::NameOfIndex((i + 1) % n), kUnset, false);
  return lists;
}

std::vector<PolygonTreeRoot> PolygonTreeRoots(const CLineArray& lines, int n, bool allLines) {
  std::vector<PolygonTreeRoot> roots;
  for (int i = 0; i < n && i < lines.Count(); ++i) {
    const CLine* line = lines[i];
    PolygonTreeRoot root;
    root.Text = NameText(line->Name);
    if (line->Length != kUnset && line->Length != 0) root.Text += kSeparator + FloatToStr(line->Length);
    // With n = 5, sides 0 to 2 expand; with n = 3, none does unless allLines is set.
    root.Expandable = allLines || (n > 3 && i <= n - 3);
    roots.push_back(root);
  }
  return roots;
}

QString PolygonNodeName(const QString& text) {
  const int colon = text.indexOf(QLatin1Char(':'));
  // For "AB : 120" the colon is at 3, which gives "AB " and then "AB"; only one trailing space is
  // dropped.
  if (colon < 0) return text;
  QString name = text.left(colon);
  if (name.endsWith(QLatin1Char(' '))) name.chop(1);
  return name;
}

QString PolygonNodeText(const QString& text, const CLineArray& lines) {
  const QString name = PolygonNodeName(text);
  const CLine* line = lines.FindByName(ToCp1251(name));
  // Unlike the roots, a measured length of 0 is shown here.
  if (!line || line->Length == kUnset) return name;
  return name + kSeparator + FloatToStr(line->Length);
}

PolygonNodeEdits PolygonEditsOfNode(const QString& text, const CLineArray& lines) {
  PolygonNodeEdits edits;
  edits.Name = PolygonNodeName(text);
  if (!text.contains(QLatin1Char(':'))) return edits;
  if (const CLine* line = lines.FindByName(ToCp1251(edits.Name))) edits.Length = FloatToStr(line->Length);
  return edits;
}

PolygonEntryOutcome ApplyPolygonLength(const CPointArray* ceiling, CLineArray& lines, int n, const std::string& name,
                                       const QString& lengthText, const LanguageTables& texts) {
  PolygonEntryOutcome out;
  if (!ceiling || ceiling->IsEmpty()) {
    out.Entry = PolygonEntry::Ignored;
    return out;
  }
  if (lengthText.isEmpty()) {
    const int k = lines.IndexOfName(name);
    // Sides are the first n lines, and a missing name gives a negative index, so both cases leave
    // the list unchanged and return Advanced.
    if (k < n) return out;  // a side (or no such line): its length stays
    lines.Delete(k);
    out.Entry = PolygonEntry::Removed;
    return out;
  }
  const double length = TextToFloat(lengthText);
  if (CLine* line = lines.FindByName(name)) {
    const CLine typed(name, length);
    line->Name = typed.Name;
    // Both the length and the calculated length take the typed value, and the stored name is
    // replaced by that of a line built from the typed name.
    line->Length = line->CalcLength = length;
    out.Entry = PolygonEntry::Set;
    return out;
  }
  const CLine diagonal(name, length);
  // The corners come from the typed name split into P1 and P2. The first one that is not among the
  // polygon's corners refuses the entry with a warning naming it, and nothing is added.
  for (const std::string& corner : {diagonal.P1, diagonal.P2}) {
    if (IsPolygonCorner(corner, n)) continue;
    PromptMessage warning;
    warning.text = FormatArgs(texts.Messages.GetText(kCornerMissingMessage), {NameText(corner)});
    warning.caption = texts.Captions.GetText(kWarningCaption);
    warning.icon = PromptIcon::Warning;
    warning.buttons = PromptButton::Ok;
    out.Warning = warning;
    out.Entry = PolygonEntry::Refused;
    return out;
  }
  lines.AddLineCopy(diagonal);
  out.Entry = PolygonEntry::Set;
  return out;
}

std::unique_ptr<CPointArray> PolygonPreview(const CPointArray& ceiling, int n, const CLineArray& lines,
                                            const PolygonPlacement& placement) {
  auto preview =
      ceiling.IsEmpty() ? std::make_unique<CPointArray>() : std::make_unique<CPointArray>(ceiling.Last()->Name);
  // Built into the preview and placed; the builder renames the inner contours of
  // the contour it works on, so it works on a copy.
  CPointArray work(&ceiling);
  // The builder's result code is dropped: when the lines do not determine the polygon, the preview
  // is returned as it was made above.
  ApplyPolygonFigure(work, placement.Corner, placement.Corner2, placement.L1, placement.L2, placement.L3, n, &lines,
                     placement.Variant, preview.get(), true, false);
  return preview;
}

}  // namespace quodrel
