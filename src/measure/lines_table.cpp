/*
 * Builds the display texts of the lines grid and the lines tree from Measurements, converting the
 * stored names to QString only for display. Tree texts are read as well as written: LineNodeText
 * writes "name : length", and LineNameOfNode reads the name back from a node's text, which
 * ChildNodeTexts and RefreshedNodeText then use to find the node's line. The first PointCount
 * lines are taken as the sides, in contour order.
 */
#include "measure/lines_table.h"

#include <algorithm>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "measure/measurements.h"

namespace quodrel {

namespace {

// Both 0 and kUnset count as no length, so the node of such a line shows only its name.
bool HasLength(const CLine& line) { return line.Length != 0 && line.Length != kUnset; }

}  // namespace

std::vector<LinesGridRow> LinesGridRows(const Measurements& doc) {
  std::vector<LinesGridRow> rows;
  if (!doc.Lines) return rows;
  const int count = doc.Lines->GetCount();
  // With no corners the grid keeps one row, which stays empty when there are no lines; otherwise
  // there is one row per line.
  rows.resize(static_cast<size_t>(doc.PointCount == 0 ? std::max(count, 1) : count));
  for (int i = 0; i < count; ++i) {
    const CLine& line = *doc.Lines->GetItem(i);
    LinesGridRow& row = rows[static_cast<size_t>(i)];
    row.Number = QString::number(i + 1);
    row.Name = FromCp1251(line.Name);
    if (!line.IsLengthUnknown()) row.Length = FloatToStr(line.Length);
  }
  return rows;
}

std::string LineNameOfNode(const QString& text) {
  const qsizetype colon = text.indexOf(u':');
  // For "AB : 3.5" the colon is at 3 and left(2) gives "AB", dropping the blank; a colon at 0
  // gives an empty name rather than left(-1).
  return ToCp1251(colon < 0 ? text : text.left(std::max<qsizetype>(colon - 1, 0)));
}

QString LineNodeText(const QString& name, const CLine& line, bool withErrors) {
  QString text = name + QStringLiteral(" : ") + FloatToStr(line.Length);
  if (withErrors && line.Error != 0) {
    text += QStringLiteral(" => ") + FloatToStr(line.CalcLength) + QStringLiteral(" (");
    if (line.Error > 0) text += u'+';
    text += FloatToStr(RoundTo(line.Error, -2)) + u')';
  }
  return text;
}

std::vector<LinesTreeNode> SideNodes(const Measurements& doc, bool allLines) {
  std::vector<LinesTreeNode> nodes;
  const int n = doc.PointCount;
  for (int i = 0; i < n && i < doc.Lines->GetCount(); ++i) {
    const CLine& line = *doc.Lines->GetItem(i);
    const QString name = FromCp1251(i == n - 1 ? line.P2 + line.P1 : line.Name);
    LinesTreeNode node;
    node.Text = HasLength(line) ? LineNodeText(name, line, false) : name;
    // With 5 corners, sides 1 to 3 are expandable and the last two are not; with 3 corners no side
    // is, unless allLines.
    node.Expandable = allLines || (i < n - 2 && n > 3);
    nodes.push_back(node);
  }
  return nodes;
}

std::vector<QString> ChildNodeTexts(const Measurements& doc, const QString& nodeText, bool allLines) {
  return ChildNodeTexts(*doc.Points, doc.PointCount, *doc.Lines, nodeText, allLines, true);
}

std::vector<QString> ChildNodeTexts(const CPointArray& points, int n, const CLineArray& lines, const QString& nodeText,
                                    bool allLines, bool closingLastFirst) {
  std::vector<QString> children;
  const std::string name = LineNameOfNode(nodeText);
  const int index = lines.IndexOfName(name);
  if (index < 0) return children;
  const CLine& own = *lines.GetItem(index);
  std::string c = own.P1;
  std::string d = own.P2;
  if (closingLastFirst && index == n - 1) std::swap(c, d);
  // A second corner that is not found gives -1 + 1 = 0, so the children then start at the first
  // corner.
  const int start = allLines ? 0 : points.IndexOfName(d) + 1;
  for (int k = std::max(start, 0); k < n && k < points.GetCount(); ++k) {
    const std::string& corner = points.GetItem(k)->Name;
    // Under AB the last corner is skipped, because that line is the closing side and is already a
    // top-level node; with 5 corners, AB lists AC and AD.
    if (!allLines && name == "AB" && k == n - 1) continue;
    if (corner == c) continue;
    // The node's own line is left out, in either corner order.
    if (c + corner == name || corner + c == name) continue;
    const QString child = FromCp1251(c + corner);
    const CLine* line = lines.FindByName(c + corner);
    children.push_back(line && HasLength(*line) ? LineNodeText(child, *line, true) : child);
  }
  return children;
}

QString RefreshedNodeText(const Measurements& doc, const QString& nodeText) {
  // The name is read back from the old text, so a node keeps its name even after its line is
  // deleted.
  const std::string name = LineNameOfNode(nodeText);
  const CLine* line = doc.Lines->FindByName(name);
  if (line && !line->IsLengthUnknown()) return LineNodeText(FromCp1251(name), *line, true);
  return FromCp1251(name);
}

}  // namespace quodrel
