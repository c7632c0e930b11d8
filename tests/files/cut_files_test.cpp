// Project files cut short, opened as the open command opens them: cut where a file
// may end, the design opens as far as the file goes (the corners made from the
// measurements when their block is missing or short); cut anywhere else, inside a
// block it started or inside a line, the file is refused rather than read as a
// design short of that block.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// The designs kept under tests/files/designs and the samples of the file tests.
std::vector<Design> StoredDesigns() {
  std::vector<Design> designs;
  const QDir folder(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/designs"));
  for (const QString& name : folder.entryList({QStringLiteral("*.qdr")}, QDir::Files, QDir::Name)) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    designs.push_back({name, file.readAll()});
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
// the end of the line Through (empty: up to its draw line).
struct AllowedEnd {
  qsizetype At = -1;
  bool Onward = false;
  QString Through;
};

std::vector<AllowedEnd> AllowedEnds(const QByteArray& bytes) {
  using test::FindLine;
  if (!bytes.startsWith(ToUtf16Le(QStringLiteral("VerFile\n")))) {
    // The 8-bit sample: before its shape count (after the last measured line,
    // "500"), after its shapes (before the seam mode "MF0"), and anywhere in its
    // corner block after that.
    const test::LinePlace seam = FindLine(bytes, QStringLiteral("MF0"));
    return {{FindLine(bytes, QStringLiteral("500")).End, false, QStringLiteral("<DopForms>")},
            {seam.Start, false, QStringLiteral("</UserMultiFact>")},
            {seam.End, true, QString()}};
  }
  std::vector<AllowedEnd> ends;
  ends.push_back({FindLine(bytes, QStringLiteral("</AutoMultiFact>")).End, false, QStringLiteral("</AutoMultiFact>")});
  const qsizetype sheets = FindLine(bytes, QStringLiteral("</UserMultiFact>")).End;
  ends.push_back({sheets, false, QStringLiteral("</UserMultiFact>")});
  for (const char* mode : {"MF0", "MF1", "MF2"}) {
    const test::LinePlace seam = FindLine(bytes, QString::fromLatin1(mode));
    if (seam.Start == sheets) ends.push_back({seam.End, false, QString()});
  }
  test::LinePlace draw = FindLine(bytes, QStringLiteral("draw=true"));
  if (draw.Start < 0) draw = FindLine(bytes, QStringLiteral("draw=false"));
  ends.push_back({draw.Start, true, QString()});
  return ends;
}

// How much of the written-back whole design a design cut at that end shares.
qsizetype SharedLength(const QByteArray& whole, const AllowedEnd& end) {
  if (!end.Through.isEmpty()) return test::FindLine(whole, end.Through).End;
  const test::LinePlace draw = test::FindLine(whole, QStringLiteral("draw=true"));
  return draw.Start >= 0 ? draw.Start : test::FindLine(whole, QStringLiteral("draw=false")).Start;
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
    const qsizetype cornersEnd = test::FindLine(design.Bytes, QStringLiteral("</XY>")).End;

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
      const QByteArray again = WriteProjectFile(*outcome.Read.Document);
      const qsizetype shared = SharedLength(written, *allowed);
      if (shared <= 0 || again.left(shared) != written.left(shared))
        faults.push_back(where + ": differs from the whole design, " + test::FirstDifference(again, written));
      else if (cornersEnd > 0 && at >= cornersEnd && again != written)
        faults.push_back(where + ": short of the whole design, " + test::FirstDifference(again, written));
    }
  }
  for (size_t i = 0; i < faults.size() && i < 20; ++i) ADD_FAILURE() << faults[i];
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << cuts << " cuts";
  EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace quodrel
