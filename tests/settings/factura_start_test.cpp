#include "settings/factura_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "settings_cipher_test_util.h"

namespace quodrel {
namespace {

using test::ReadAllBytes;

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// A database with the textures table only.
QByteArray DatabaseWithoutColours() {
  QTemporaryDir dir;
  const QString file = dir.filePath("other.db");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "without-colours");
    db.setDatabaseName(file);
    EXPECT_TRUE(db.open());
    EXPECT_TRUE(
        QSqlQuery(db).exec("CREATE TABLE Factura (IDFactura INTEGER PRIMARY KEY, Name TEXT, Width REAL, "
                           "KoefX REAL, KoefY REAL, Visible INTEGER, NumberPP INTEGER);"));
    db.close();
  }
  QSqlDatabase::removeDatabase("without-colours");
  return ReadAllBytes(file);
}

// A catalogue file that holds no readable catalogue (cut short, no database at
// all, empty, without its colours) is renamed, never deleted, and the shipped
// catalogue is set up in its place; a second one finds the first name taken.
TEST(CatalogueAtStart, AnUnreadableFileIsPutAsideForTheShippedCatalogue) {
  const QByteArray cut =
      ReadAllBytes(QStringLiteral(QUODREL_SOURCE_DIR "/tests/settings/damaged/DataBase_cut_at_5000.db"));
  ASSERT_EQ(cut.size(), 5000);
  const QByteArray files[] = {cut, QByteArray(4096, 'x'), QByteArray(), DatabaseWithoutColours()};
  QTemporaryDir dir;
  const QString catalogue = dir.filePath("DataBase.db");
  const QStringList connections = QSqlDatabase::connectionNames();
  for (const QByteArray& bytes : files) {
    SCOPED_TRACE(bytes.left(16).toHex().toStdString());
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    WriteBytes(catalogue, bytes);
    try {
      TDMFactura refused(dir.path());
      ADD_FAILURE() << "opened";
    } catch (const EFacturaDatabase& e) {
      EXPECT_TRUE(e.Unreadable()) << e.Text().toStdString();
    }

    for (const char* aside : {"DataBase.damaged.db", "DataBase.damaged-2.db"}) {
      const CatalogueAtStart opened = OpenCatalogueAtStart(dir.path());
      EXPECT_EQ(opened.Unreadable, catalogue);
      EXPECT_EQ(opened.SetAsideAs, dir.filePath(aside));
      EXPECT_EQ(ReadAllBytes(opened.SetAsideAs), bytes);
      ASSERT_TRUE(opened.Database);
      const std::vector<FacturaRow> textures = opened.Database->VisibleTextures();
      ASSERT_FALSE(textures.empty());
      EXPECT_EQ(textures.front().Name, "Матовый");
      EXPECT_FALSE(opened.Database->VisibleColors(textures.front().ID).empty());
      // The same damage again.
      QFile::remove(catalogue);
      WriteBytes(catalogue, bytes);
    }
  }
  EXPECT_EQ(QSqlDatabase::connectionNames(), connections);
}

// A readable catalogue is opened as it is; a folder that cannot hold one ends in
// the error, with nothing put aside.
TEST(CatalogueAtStart, AReadableCatalogueIsKeptAndAFailureIsNoDamage) {
  QTemporaryDir dir;
  {
    TDMFactura made(dir.path());
    made.AddTexture("Тканевый", 510, 0.02, 0.02, 99);
  }
  const CatalogueAtStart opened = OpenCatalogueAtStart(dir.path());
  EXPECT_TRUE(opened.SetAsideAs.isEmpty());
  EXPECT_EQ(opened.Database->VisibleTextures().back().Name, "Тканевый");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"DataBase.db"});

  WriteBytes(dir.filePath("plain"), "a file, not a folder");
  try {
    OpenCatalogueAtStart(dir.filePath("plain/catalogue"));
    ADD_FAILURE() << "opened";
  } catch (const EFacturaDatabase& e) {
    EXPECT_FALSE(e.Unreadable());
  }
}

}  // namespace
}  // namespace quodrel
