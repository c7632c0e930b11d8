// The layouts of the designs of ellipse cut-outs of many corners that the
// benchmarks time (bench/many_corner_holes.cpp) lay what they laid before they were
// made quicker: every sheet's pieces with their vertices' names and places, their
// sides, the strips, the seams, the seam points, the film, the seam length and the
// area to pay, after a layout, a recomputation of the pieces and a turn. The
// figures are kept in tests/model/ellipse_cutouts_layouts.txt; with
// QUODREL_WRITE_LAYOUTS set the test writes them there instead.

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "cutting/cutting_results.h"
#include "ellipse_cutouts_design.h"
#include "model/layout_commands.h"
#include "model/measure_commands.h"

namespace quodrel::test {
namespace {

const QString kLayoutsFile = QStringLiteral(QUODREL_SOURCE_DIR "/tests/model/ellipse_cutouts_layouts.txt");

QString Number(double v) { return QString::number(v, 'f', 6); }

template <class P>
QString Vertex(const P& p) {
  return QString::fromStdString(p.Name) + QStringLiteral("(") + Number(p.X) + QStringLiteral(",") + Number(p.Y) +
         QStringLiteral(")");
}

// The layout the document holds, one line per part.
QStringList Layout(const char* step, const CeilingDocument& doc) {
  QStringList lines{QStringLiteral("== ") + QString::fromLatin1(step)};
  for (int s = 0; s < doc.UserPolotna->GetCount(); ++s) {
    const CUserPolotno& sheet = *doc.UserPolotna->GetItem(s);
    for (int j = 0; j < sheet.Pieces->GetCount(); ++j) {
      QString line = QStringLiteral("piece %1.%2 side %3 type %4:")
                         .arg(s)
                         .arg(j)
                         .arg(QString::fromStdString((*sheet.Shovs)[j]->LineRaskroy))
                         .arg((*sheet.Shovs)[j]->TypeRaskroy);
      for (const CFloatPoint* v : *(*sheet.Pieces)[j]) line += QStringLiteral(" ") + Vertex(*v);
      lines << line;
    }
  }
  const auto lists = [&lines](const char* what, const CFloatPointArrayArray& all) {
    for (const CFloatPointArray* list : all) {
      QString line = QString::fromLatin1(what) + QStringLiteral(":");
      for (const CFloatPoint* p : *list) line += QStringLiteral(" ") + Vertex(*p);
      lines << line;
    }
  };
  lists("strip", *doc.Cutting.Polotna);
  lists("seam", *doc.UserPolotnoOutlines);
  QString seamPoints = QStringLiteral("seam points:");
  for (const CPoint* p : *doc.RaskroyContour) seamPoints += QStringLiteral(" ") + Vertex(*p);
  lines << seamPoints;
  const CuttingResults& c = doc.Cutting;
  lines << QStringLiteral("film %1 %2 %3 seams %4 pay %5")
               .arg(Number(c.PolotnaArea), Number(c.FilmArea), Number(c.FilmLength), Number(c.ShovLength),
                    Number(c.PayArea));
  return lines;
}

QStringList Layouts(const std::vector<EllipseAt>& ellipses, bool identicalSheets) {
  EllipseCutouts design(ellipses);
  if (identicalSheets)
    design.GiveIdenticalSheets();
  else
    design.AddSheets();
  const CeilingDocument& doc = design.editor.Document();
  MakeLayout(design.editor, 3);
  QStringList lines = Layout("laid out", doc);
  design.Recompute();
  lines << Layout("recomputed", doc);
  const double pay = doc.Cutting.PayArea, film = doc.Cutting.FilmArea;
  TurnContour(design.editor, false);
  MakeLayout(design.editor, 3);
  lines << Layout("turned", doc);
  // A turn changes no figure (an ellipse on a side running down once started from
  // its far end, and the pieces on its edges then turned their strips).
  EXPECT_EQ(doc.Cutting.PayArea, pay);
  EXPECT_NEAR(doc.Cutting.FilmArea, film, 1e-6);
  return lines;
}

// Numbers agree to 0.000002 (they are kept at 0.000001), everything else exactly.
bool SameLine(const QString& a, const QString& b) {
  const QStringList x = a.split(QRegularExpression(QStringLiteral("[ (),]")));
  const QStringList y = b.split(QRegularExpression(QStringLiteral("[ (),]")));
  if (x.size() != y.size()) return false;
  for (qsizetype i = 0; i < x.size(); ++i) {
    bool numberX = false, numberY = false;
    const double u = x[i].toDouble(&numberX), v = y[i].toDouble(&numberY);
    if (numberX && numberY ? std::fabs(u - v) > 2e-6 : x[i] != y[i]) return false;
  }
  return true;
}

TEST(EllipseCutoutsLayouts, LayWhatTheyLaid) {
  QStringList lines;
  for (const auto& [name, ellipses, identical] : {std::tuple{"the fuzzer's design", kFuzzedEllipses, true},
                                                  {"two over each other", kTwoOverEachOther, false},
                                                  {"three over one another", kThreeOverOneAnother, false}}) {
    lines << QStringLiteral("#### ") + QString::fromLatin1(name);
    lines << Layouts(ellipses, identical);
  }
  QFile file(kLayoutsFile);
  if (qEnvironmentVariableIsSet("QUODREL_WRITE_LAYOUTS")) {
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream(&file) << lines.join(QLatin1Char('\n')) << '\n';
    return;
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << kLayoutsFile.toStdString();
  const QStringList kept = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(kept.size(), lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i)
    ASSERT_TRUE(SameLine(lines[i], kept[i])) << "line " << i + 1 << "\nnow:  " << lines[i].left(400).toStdString()
                                             << "\nkept: " << kept[i].left(400).toStdString();
}

}  // namespace
}  // namespace quodrel::test
