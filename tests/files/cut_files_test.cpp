// Project files cut short, opened as the open command opens them: cut where a file
// of its form may end, the design opens as far as the file goes (an 8-bit file
// without its corner block takes its corners from the measurements, one cut inside
// the closing line of its corner block opens whole); cut anywhere else, inside a
// block it started, inside a line, before the draw line of the current form or
// inside a corner block, the file is refused rather than read as a design short of
// what it held.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "cut_files.h"
#include "files/open_project.h"
#include "platform/text_codec.h"
#include "project_samples.h"

namespace quodrel {
namespace {

struct Design {
  QString Name;
  QByteArray Bytes;
};

// The designs kept under tests/files/designs and tests/files/sheet_designs (turned
// designs in user film sheets) and the samples of the file tests.
std::vector<Design> StoredDesigns() {
  std::vector<Design> designs;
  for (const char* kept : {"designs", "sheet_designs"}) {
    const QDir folder(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/") + QLatin1String(kept));
    for (const QString& name : folder.entryList({QStringLiteral("*.qdr")}, QDir::Files, QDir::Name)) {
      QFile file(folder.filePath(name));
      EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
      designs.push_back({name, file.readAll()});
    }
  }
  int i = 0;
  for (const QByteArray& bytes : test::SampleFiles()) {
    ++i;
    bool kept = false;
    for (const Design& d : designs) kept = kept || d.Bytes == bytes;
    if (!kept) designs.push_back({QStringLiteral("sample file %1").arg(i), bytes});
  }
  return designs;
}

// A place where the design may end: a cut there (or, onward, anywhere after it)
// opens, and the design written back agrees with the whole one written back up to
// the end of the line Through (empty: to the end); its corners are those of the
// whole design (made again from the measurements, to the last bits of rounding,
// where the file ends before them).
struct AllowedEnd {
  qsizetype At = -1;
  bool Onward = false;
  QString Through;
};

std::vector<AllowedEnd> AllowedEnds(const QByteArray& bytes) {
  using test::FindLine;
  const test::LinePlace blockEnd = FindLine(bytes, QStringLiteral("</XY>"));
  if (!bytes.startsWith(ToUtf16Le(QStringLiteral("VerFile\n")))) {
    // The 8-bit sample: before its shape count (after the last measured line,
    // "500"), after its shapes (before the seam mode "MF0"), after the seam mode
    // (without a corner block), and after the last corner of its block, anywhere in
    // its closing line too.
    const test::LinePlace seam = FindLine(bytes, QStringLiteral("MF0"));
    return {{FindLine(bytes, QStringLiteral("500")).End, false, QStringLiteral("<DopForms>")},
            {seam.Start, false, QStringLiteral("</UserMultiFact>")},
            {seam.End, false, QStringLiteral("draw=true")},
            {blockEnd.Start, true, QString()}};
  }
  // The current form: from the end of the line the writer ends it with ("</XY>" or
  // "draw=false") on.
  const qsizetype last = blockEnd.End > 0 ? blockEnd.End : FindLine(bytes, QStringLiteral("draw=false")).End;
  return {{last, true, QString()}};
}

// How much of the written-back whole design a design cut at that end shares.
qsizetype SharedLength(const QByteArray& whole, const AllowedEnd& end) {
  if (!end.Through.isEmpty()) return test::FindLine(whole, end.Through).End;
  return whole.size();
}

bool SameCorners(const CeilingDocument& a, const CeilingDocument& b) {
  if (!a.Points || !b.Points || a.Points->GetCount() != b.Points->GetCount() || a.IsBuilt != b.IsBuilt) return false;
  for (int i = 0; i < a.Points->GetCount(); ++i) {
    const CPoint* p = a.Points->GetItem(i);
    const CPoint* q = b.Points->GetItem(i);
    if (p->Name != q->Name || std::fabs(p->X - q->X) > 1e-9 || std::fabs(p->Y - q->Y) > 1e-9) return false;
  }
  return true;
}

TEST(CutProjectFiles, EveryStoredDesignCutShortOpensAsFarAsItMayEndOrIsRefused) {
  QTemporaryDir dir;
  int files = 0;
  const auto open = [&](const QByteArray& bytes) {
    // A new file each time: the file system writes a file out at once when one that
    // was cut to nothing is written again.
    const QString path = dir.filePath(QStringLiteral("cut%1.qdr").arg(++files));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    test::SampleCatalogue catalogue;
    OpenOutcome outcome = OpenProjectFile(path, catalogue.View, test::TestSettings());
    file.remove();
    return outcome;
  };

  int cuts = 0;
  int opened = 0;
  std::vector<std::string> faults;
  for (const Design& design : StoredDesigns()) {
    const std::string name = design.Name.toStdString();
    const OpenOutcome whole = open(design.Bytes);
    ASSERT_TRUE(whole.Read.Ok()) << name;
    const QByteArray written = WriteProjectFile(*whole.Read.Document);
    const std::vector<AllowedEnd> ends = AllowedEnds(design.Bytes);
    for (const AllowedEnd& end : ends) ASSERT_GT(end.At, 0) << name << ": a place where it may end is not found";

    for (const qsizetype at : test::CutPlaces(design.Bytes)) {
      ++cuts;
      const AllowedEnd* allowed = nullptr;
      for (const AllowedEnd& end : ends)
        if (at == end.At || (end.Onward && at > end.At)) allowed = &end;
      const OpenOutcome outcome = open(design.Bytes.left(at));
      const std::string where = name + " cut at byte " + std::to_string(at);
      if (!allowed) {
        if (!outcome.Failed() || outcome.Read.Ok()) faults.push_back(where + ": opened");
        continue;
      }
      if (!outcome.Read.Ok()) {
        faults.push_back(where + ": refused (" + outcome.Read.Failure.toStdString() + ")");
        continue;
      }
      ++opened;
      // Every corner, sheet, shape and lamp where the whole design has it.
      const QByteArray again = WriteProjectFile(*outcome.Read.Document);
      const qsizetype shared = SharedLength(written, *allowed);
      if (shared <= 0 || again.left(shared) != written.left(shared))
        faults.push_back(where + ": differs from the whole design, " + test::FirstDifference(again, written));
      if (!SameCorners(*outcome.Read.Document, *whole.Read.Document))
        faults.push_back(where + ": the corners are not where the whole design has them");
    }
  }
  for (size_t i = 0; i < faults.size() && i < 20; ++i) ADD_FAILURE() << faults[i];
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << cuts << " cuts";
  EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace quodrel
