// Opening a file: the kind chosen by name and content, the project read from the
// bytes read once, the importers' seam, and failures that change nothing.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "editor_fixture.h"
#include "files/open_project.h"
#include "geometry/lamp.h"
#include "model/lamp_commands.h"
#include "platform/text_codec.h"
#include "project_samples.h"
#include "shapes/figure.h"

namespace quodrel {
namespace {

QString Put(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile out(path);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  return path;
}

QByteArray Content(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

TEST(OpenProject, KindByTheLastThreeCharactersThenByTheFirstLine) {
  const QByteArray project = test::Utf16File(test::MinimalRectangleLines());
  const QByteArray mobile = "export v2 (Android 11)\nA;B\n";
  const QByteArray mobileLater = "first line\nAndroid\n";
  struct Case {
    const char* name;
    QByteArray bytes;
    OpenKind kind;
  } cases[] = {
      {"room.new", project, OpenKind::NewMat},
      {"room.sbp", project, OpenKind::SBPotolok},
      {"room.sd2", project, OpenKind::SarosDesigner2},
      {"roomnew", project, OpenKind::NewMat},    // the last three characters, no dot needed
      {"room.NEW", project, OpenKind::Project},  // letter case counts: the content decides
      {"room.Sbp", mobile, OpenKind::Mobile},
      {"room.qdr", project, OpenKind::Project},
      {"room.qdr", mobile, OpenKind::Mobile},                               // whatever the extension
      {"room.txt", mobileLater, OpenKind::Project},                         // only the first line counts
      {"room.qdr", QByteArray(600, 'x') + "Android\n", OpenKind::Project},  // beyond 511 bytes
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseOpenKind(QString::fromLatin1(c.name), c.bytes), c.kind) << c.name;
}

TEST(OpenProject, AProjectIsReadUnderItsNameAndTheFileStaysUntouched) {
  QTemporaryDir dir;
  const QByteArray bytes = test::Utf16File(test::MinimalRectangleLines());
  const QString path = Put(dir, "room.NEW", bytes);
  const OpenOutcome outcome = OpenProjectFile(path, {}, test::TestSettings());
  ASSERT_TRUE(outcome.Read.Ok()) << outcome.Read.Failure.toStdString();
  EXPECT_EQ(outcome.Kind, OpenKind::Project);
  EXPECT_FALSE(outcome.Failed());
  const CeilingDocument& doc = *outcome.Read.Document;
  EXPECT_EQ(doc.FileName, path);
  EXPECT_TRUE(doc.HasFileName);
  EXPECT_EQ(doc.DocumentName, path);
  EXPECT_FALSE(doc.Modified);
  EXPECT_TRUE(doc.IsBuilt);
  EXPECT_EQ(Content(path), bytes);  // odd length, not padded on disk
}

TEST(OpenProject, ForeignFilesGoToTheirImporterAndAreNotNamedForSaving) {
  QTemporaryDir dir;
  const QString path = Put(dir, "room.sbp", "sbp bytes");
  // No importer: the kind is named, nothing is read and nothing failed.
  const OpenOutcome none = OpenProjectFile(path, {}, test::TestSettings());
  EXPECT_EQ(none.Kind, OpenKind::SBPotolok);
  EXPECT_TRUE(none.NotRead());
  EXPECT_FALSE(none.Failed());

  ForeignImporters importers;
  QByteArray seen;
  importers.SBPotolok = [&](const QString& from, const QByteArray& bytes) {
    EXPECT_EQ(from, path);
    seen = bytes;
    ProjectReadResult result;
    result.Document = std::make_unique<CeilingDocument>();
    result.Document->HasFileName = true;
    return result;
  };
  const OpenOutcome read = OpenProjectFile(path, {}, test::TestSettings(), importers);
  ASSERT_TRUE(read.Read.Ok());
  EXPECT_TRUE(read.Imported());
  EXPECT_EQ(seen, "sbp bytes");
  EXPECT_EQ(read.Read.Document->FileName, path);
  EXPECT_FALSE(read.Read.Document->HasFileName);
  EXPECT_FALSE(read.Read.Document->Modified);

  importers.SBPotolok = [](const QString&, const QByteArray&) {
    ProjectReadResult result;
    result.Failure = "damaged";
    return result;
  };
  EXPECT_TRUE(OpenProjectFile(path, {}, test::TestSettings(), importers).Failed());
}

TEST(OpenProject, DamagedAndUnreadableFilesFailWithoutADocumentAndChangeNothingOnDisk) {
  QTemporaryDir dir;
  QStringList corners = test::MinimalRectangleLines();
  const int count = static_cast<int>(corners.indexOf("<DopForms>")) - 5 * 2 - 2;  // the corner-count line
  ASSERT_EQ(corners[count], "4");
  corners[count] = "x";
  const QByteArray whole = test::Utf16File(test::MinimalRectangleLines());
  const std::vector<QByteArray> damaged = {test::Utf16File(corners), whole.left(whole.size() / 2), whole.left(41)};
  for (size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    const QString path = Put(dir, QString("damaged%1.qdr").arg(i), damaged[i]);
    const QDateTime before = QFileInfo(path).lastModified();
    const OpenOutcome outcome = OpenProjectFile(path, {}, test::TestSettings());
    EXPECT_TRUE(outcome.Failed());
    EXPECT_FALSE(outcome.Read.Ok());
    EXPECT_FALSE(outcome.Unreadable);
    EXPECT_EQ(Content(path), damaged[i]);
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
  }

  const OpenOutcome missing = OpenProjectFile(dir.filePath("missing.qdr"), {}, test::TestSettings());
  EXPECT_TRUE(missing.Unreadable);
  EXPECT_FALSE(missing.Folder);
  const OpenOutcome folder = OpenProjectFile(dir.path(), {}, test::TestSettings());
  EXPECT_TRUE(folder.Unreadable);
  EXPECT_TRUE(folder.Folder);
  EXPECT_TRUE(folder.Failed());
  EXPECT_TRUE(missing.Failed());
  EXPECT_FALSE(missing.Read.Ok());
  const QString locked = Put(dir, "locked.qdr", whole);
  QFile::setPermissions(locked, QFileDevice::Permissions());
  if (!QFile(locked).open(QIODevice::ReadOnly)) {  // not when the tests run as root
    EXPECT_TRUE(OpenProjectFile(locked, {}, test::TestSettings()).Unreadable);
  }
}

// A lamp group whose figure index names no shape (index 3 of one shape): the lamp
// list and the drawing agree once the file is open. The group goes to the lamp
// shape no group names; a group with no lamp shape left gets one of its own; each
// lamp deleted counts its shape down.
TEST(OpenProject, ALampGroupNamingNoLampShapeIsCountedUnderOne) {
  QFile fixture(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/damaged_designs/lamp_group_without_shape.qdr"));
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  const QByteArray stored = fixture.readAll();
  const QByteArray block = ToUtf16Le(QStringLiteral("VerLamp\n1\n0\n3\n1\n"));
  ASSERT_TRUE(stored.contains(block));
  QByteArray twoLamps = stored;
  twoLamps.replace(block, ToUtf16Le(QStringLiteral("VerLamp\n1\n2\n3\n1\n1\n100\n150\n\n\n2\n200\n150\n\n\n")));
  // The same two lamps in a second group, the first naming the lamp shape.
  QByteArray secondGroup = stored;
  secondGroup.replace(block, ToUtf16Le(QStringLiteral("VerLamp\n2\n0\n0\n0\n2\n3\n0\n1\n100\n150\n\n\n"
                                                      "2\n200\n150\n\n\n")));

  QTemporaryDir dir;
  struct Case {
    const char* what;
    QByteArray bytes;
    QStringList listed;  // the list of shapes
    int lamps;
  } cases[] = {
      {"as stored, without lamps", stored, {"Группа светильников (0шт)"}, 0},
      {"with two lamps", twoLamps, {"Группа светильников (2шт)"}, 2},
      {"in a second group", secondGroup, {"Группа светильников (0шт)", "Группа светильников (2шт)"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::SampleCatalogue catalogue;
    OpenOutcome outcome = OpenProjectFile(Put(dir, "lamps.qdr", c.bytes), catalogue.View, test::TestSettings());
    ASSERT_TRUE(outcome.Read.Ok()) << outcome.Read.Failure.toStdString();
    test::EditorFixture f;
    f.editor.OpenDocument(std::move(outcome.Read.Document));
    const CeilingDocument& doc = f.editor.Document();
    const auto listed = [&] {
      QStringList texts;
      for (const CFigure* shape : *doc.DopForms) texts << shape->Description(f.texts.FormTexts);
      return texts;
    };
    EXPECT_EQ(listed(), c.listed);
    ASSERT_EQ(doc.LampGroups->CountLamps(), c.lamps);
    if (c.lamps == 0) continue;
    // Deleting the lamps drawn counts their shape down; the last one takes it along.
    const int shapes = doc.DopForms->GetCount();
    ASSERT_TRUE(DeleteLamp(f.editor, doc.LampGroups->FindByNumber("1")));
    EXPECT_EQ(listed().last(), "Группа светильников (1шт)");
    ASSERT_TRUE(DeleteLamp(f.editor, doc.LampGroups->FindByNumber("1")));
    EXPECT_EQ(doc.DopForms->GetCount(), shapes - 1);
    EXPECT_EQ(doc.LampGroups->CountLamps(), 0);
  }
}

}  // namespace
}  // namespace quodrel
