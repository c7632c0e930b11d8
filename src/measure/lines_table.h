#pragma once
// The texts of the lines grid and of the lines tree of the base-drawing page. The
// grid shows one row per measured line; the tree shows the sides at its top level
// and, under a side, the lines from one of its corners. A node's text starts with
// the line's name; the length and the build error follow after " : ".

#include <QString>
#include <string>
#include <vector>

namespace quodrel {

struct Measurements;
class CLine;
class CLineArray;
class CPointArray;

struct LinesGridRow {
  QString Number;
  QString Name;
  QString Length;  // empty while the length is unset
};

// The grid's rows below its header: one per line (number from 1, name, length),
// and one empty row when there are no corners yet.
std::vector<LinesGridRow> LinesGridRows(const Measurements& doc);

// The line name a node's text starts with: everything before the first ":" less
// the blank before it; the whole text when it has no ":".
std::string LineNameOfNode(const QString& text);

// A line's node text: the name, then " : " and the length when the line has one,
// and, with errors and a non-zero error, " => ", the computed length and the error
// in brackets ("+" before a positive error, rounded to 0.01).
QString LineNodeText(const QString& name, const CLine& line, bool withErrors);

struct LinesTreeNode {
  QString Text;
  bool Expandable = false;  // gets a placeholder child until it is expanded
};

// The top level: one node per side in list order, the closing side named with its
// last corner first (EA for AE). A side has children when every line is listed
// (allLines), or when it is not one of the last two sides of more than 3 corners.
std::vector<LinesTreeNode> SideNodes(const Measurements& doc, bool allLines);

// The children of a node: from the node line's first corner (the closing side's
// last corner) to the corners after its second one, or to every corner with
// allLines, leaving out the node's own line.
std::vector<QString> ChildNodeTexts(const Measurements& doc, const QString& nodeText, bool allLines);
// The same over any n corners and their lines (a polygon shape's); the closing
// side keeps its lower corner first unless closingLastFirst.
std::vector<QString> ChildNodeTexts(const CPointArray& points, int n, const CLineArray& lines, const QString& nodeText,
                                    bool allLines, bool closingLastFirst);

// A node's text after the lines changed: the bare name, or the name with length
// and error when a line of that name has a length.
QString RefreshedNodeText(const Measurements& doc, const QString& nodeText);

}  // namespace quodrel
