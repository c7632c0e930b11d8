/*
 * Tests the texture catalogue object TDMFactura. A missing catalogue file is created and filled
 * with the default textures, while an existing file is opened unchanged. A template whose schema
 * or catalogue is bad, or a file that is not a database, makes construction throw
 * EFacturaDatabase, and the failed attempt must leave behind neither a file nor a registered
 * connection. The tests also check that each object holds its own named connection, that hostile
 * text is stored literally, and how TextureValues treats hidden and missing rows. FacturaDir picks
 * the catalogue folder from the registry.
 */
#include "settings/factura_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include "factura_fixture.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "model/factura_loaders.h"
#include "test_support.h"

namespace quodrel {
namespace {

// The inner block destroys db at its end, so the second object below reopens the file the first
// one created.
TEST(FacturaDatabase, AMissingCatalogueIsCreatedWithTheDefaultsAndListed) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/new/folder";
  {
    TDMFactura db(folder);
    EXPECT_TRUE(QFileInfo::exists(folder + "/DataBase.db"));
    CeilingDocument doc;
    FacturaState state;
    ScriptedPrompter prompter;
    LanguageTables texts;
    FacturaContext ctx{doc, state, &db, prompter, texts};
    LoadFacturaListAtStartUp(ctx);
    ASSERT_GE(state.Materials.GetCount(), 3);
    // The combo has one more item than there are textures: a leading entry comes before them, so
    // the first texture sits at index 1.
    EXPECT_EQ(state.dxMaterial.Items.size(), state.Materials.GetCount() + 1);
    EXPECT_EQ(state.Materials[0]->Name, "Матовый");
    EXPECT_EQ(state.dxMaterial.Items[1], "Матовый (320, X=0.07, Y=0.07)");

    // Every default texture has white among its colours.
    for (const CMaterial* m : state.Materials) {
      bool white = false;
      // 16777215 is 0xFFFFFF.
      for (const FacturaColorRow& c : db.VisibleColors(m->ID)) white = white || c.Color.toInt() == 16777215;
      EXPECT_TRUE(white) << m->Name.toStdString();
    }
    // Sort order 99 puts this texture after every default, so the reopened list should end with
    // it.
    db.AddTexture("Своя", 200, 0.05, 0.05, 99);
  }
  // An existing file is opened as it is, never filled again.
  TDMFactura again(folder);
  const auto rows = again.VisibleTextures();
  EXPECT_EQ(rows.back().Name, "Своя");
  // A second fill of the defaults would list "Матовый" twice.
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const FacturaRow& r) { return r.Name == "Матовый"; }), 1);
}

// The cases are a missing schema, a schema with a statement other than CREATE, and a catalogue
// that is not valid JSON. Each one must throw.
TEST(FacturaDatabase, AFailedCreationLeavesNoFileAndNoConnection) {
  QTemporaryDir dir;
  const QString templ = dir.path() + "/template";
  QDir().mkpath(templ);
  struct Case {
    const char* schema;
    const char* catalogue;
  } cases[] = {
      {nullptr, R"({"textures": []})"},                                                          // no schema
      {"CREATE TABLE Factura (IDFactura INTEGER); DROP TABLE Factura;", R"({"textures": []})"},  // not only CREATE
      {"CREATE TABLE Factura (IDFactura INTEGER);", "{ not json"},                               // damaged catalogue
  };
  for (const Case& c : cases) {
    // The previous case's schema is removed so that the nullptr case really has none.
    QFile::remove(templ + "/schema.sql");
    if (c.schema) {
      QFile f(templ + "/schema.sql");
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.schema);
    }
    QFile j(templ + "/default_catalogue.json");
    // Truncate keeps a shorter catalogue from carrying the tail of the previous case's text.
    ASSERT_TRUE(j.open(QIODevice::WriteOnly | QIODevice::Truncate));
    j.write(c.catalogue);
    j.close();
    // This snapshot lets the check after the throw catch a connection that the failed constructor
    // left registered.
    const QStringList before = QSqlDatabase::connectionNames();
    EXPECT_THROW(TDMFactura(dir.path() + "/cat", templ), EFacturaDatabase) << c.catalogue;
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/cat/DataBase.db"));
    EXPECT_EQ(QSqlDatabase::connectionNames(), before);
  }
}

TEST(FacturaDatabase, AFileThatIsNoDatabaseIsRefusedAndKept) {
  QTemporaryDir dir;
  QFile f(dir.path() + "/DataBase.db");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(4096, 'x'));
  f.close();
  EXPECT_THROW(TDMFactura{dir.path()}, EFacturaDatabase);
  // An unchanged size of 4096 shows the refused file was neither overwritten nor deleted.
  EXPECT_EQ(QFileInfo(dir.path() + "/DataBase.db").size(), 4096);
}

TEST(FacturaDatabase, EachObjectHasItsOwnConnectionUntilDestroyed) {
  test::FacturaFixture f;
  QString second;
  {
    TDMFactura other(f.dir_.path() + "/catalogue");
    second = other.ConnectionName();
    EXPECT_NE(second, f.db->ConnectionName());
    EXPECT_TRUE(QSqlDatabase::contains(second));
    f.db->AddTexture("Общая", 300, 0.07, 0.07, 1);
    // A texture added through f.db is seen through other, so both connections read the same file.
    EXPECT_EQ(other.VisibleTextures().size(), 1u);  // both see one file
  }
  EXPECT_FALSE(QSqlDatabase::contains(second));
  EXPECT_TRUE(QSqlDatabase::contains(f.db->ConnectionName()));
}

TEST(FacturaDatabase, NamesWithQuotesAndStatementsAreStoredAsText) {
  test::FacturaFixture f;
  const QString hostile = R"(a"; DROP TABLE Factura; --)";
  const QString colour = R"(O'Brien "red"'); DELETE FROM FacturaColor; --)";
  const QString id = f.db->AddTexture(hostile, 130, 0.08, 0.08, 1);
  f.db->AddColor(id, colour, 255, true, 1);
  f.db->AddTexture("Вторая", 320, 0.07, 0.07, 2);

  const auto rows = f.db->VisibleTextures();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Name, hostile);
  const auto colours = f.db->VisibleColors(id);
  ASSERT_EQ(colours.size(), 1u);
  EXPECT_EQ(colours[0].Name, colour);
  // Identifiers that are not numbers name nothing; they are never part of a statement.
  EXPECT_TRUE(f.db->VisibleColors(id + " OR 1=1").empty());
  EXPECT_FALSE(f.db->TextureValues("1; DROP TABLE Factura").has_value());
  EXPECT_EQ(f.db->VisibleTextures().size(), 2u);
}

TEST(FacturaDatabase, TextureValuesReadHiddenRowsAndNothingForAMissingOne) {
  test::FacturaFixture f;
  const QString id = f.db->AddTexture("Сатин", 320, 0.07, 0.06, 1);
  f.Hide(id);
  const auto values = f.db->TextureValues(id);
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->Width, 320);
  // KoefY differs from KoefX, so swapped columns would show here.
  EXPECT_EQ(values->KoefY, 0.06);
  EXPECT_FALSE(f.db->TextureValues("999").has_value());
}

// A value of only spaces counts as unset, so the per-user folder is used. OpenFacturaDatabase
// opens DataBase.db inside whichever folder FacturaDir gives.
TEST(FacturaDir, IsTheRegistryFolderElseThePerUserFolder) {
  QTemporaryDir dir;
  Registry registry(dir.path() + "/registry.ini");
  EXPECT_EQ(FacturaDir(registry), PerUserDataDir());
  registry.WriteString("PathFactura", "   ");
  EXPECT_EQ(FacturaDir(registry), PerUserDataDir());
  registry.WriteString("PathFactura", dir.path() + "/catalogue");
  EXPECT_EQ(FacturaDir(registry), dir.path() + "/catalogue");
  const auto db = OpenFacturaDatabase(registry);
  EXPECT_EQ(db->FileName(), dir.path() + "/catalogue/DataBase.db");
}

}  // namespace
}  // namespace quodrel
