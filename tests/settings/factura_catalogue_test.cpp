/*
 * Exercises the texture and colour catalogue against the fixture's database. Names with quotes and
 * SQL text are stored as given through add, edit and reorder. A new row is numbered after every
 * existing row, hidden ones included, and each texture numbers its own colours. A reorder
 * renumbers positions from 1, and a failure inside it leaves the database unchanged. The two free
 * functions are checked on their own: MovedOrder for row swaps and ColorValueOf for parsing colour
 * values.
 */
#include "settings/factura_catalogue.h"

#include <gtest/gtest.h>

#include "catalogue_fixture.h"

namespace quodrel {
namespace {

using test::CatalogueFixture;

using CatalogueCommands = CatalogueFixture;

// The name holds a double quote, a semicolon, SQL text and a comment marker, so the test passes
// only if every call keeps it as plain text.
const QString kHostile = QStringLiteral(R"(a"); DROP TABLE Factura; --)");

TEST_F(CatalogueCommands, AHostileNameSurvivesAddEditAndMove) {
  FacturaCatalogue cat(*db);
  const QString first = cat.AddTexture({"Plain", 270, 0.05, 0.05});
  const QString id = cat.AddTexture({kHostile, 320, 0.07, 0.08});
  const QString colour = cat.AddColor(id, {kHostile, 255, true});
  // The edits append a single quote, so both kinds of quote must pass through, and the colour edit
  // with nullopt clears the colour value, which isNull checks below.
  cat.EditTexture(id, {kHostile + "'", 330, 0.1, 0.2});
  cat.EditColor(colour, {kHostile + "'", std::nullopt, false});
  // Moving row 1 up puts the second texture first, which is why rows[0] is id.
  cat.NumberTextures(MovedOrder({first, id}, 1, true));

  const auto rows = db->VisibleTextures();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ID, id);
  EXPECT_EQ(rows[0].Name, kHostile + "'");
  EXPECT_DOUBLE_EQ(rows[0].Width, 330);
  EXPECT_DOUBLE_EQ(rows[0].KoefY, 0.2);
  const auto colours = db->VisibleColors(id);
  ASSERT_EQ(colours.size(), 1u);
  EXPECT_EQ(colours[0].Name, kHostile + "'");
  EXPECT_TRUE(colours[0].Color.isNull());
  EXPECT_FALSE(colours[0].Art);
}

TEST_F(CatalogueCommands, ANewRowGoesAfterEveryRowHiddenOnesCounted) {
  FacturaCatalogue cat(*db);
  const QString a = cat.AddTexture({"A"}), b = cat.AddTexture({"B"}), c = cat.AddTexture({"C"});
  EXPECT_EQ(TexturePosition(c), 3);
  cat.HideTexture(c);
  const QString d = cat.AddTexture({"D"});
  EXPECT_EQ(TexturePosition(d), 4);  // not 3: the hidden C keeps its place
  ASSERT_EQ(db->VisibleTextures().size(), 3u);
  EXPECT_EQ(db->VisibleTextures().back().Name, "D");

  const QString red = cat.AddColor(a, {"Red"}), green = cat.AddColor(a, {"Green"});
  cat.AddColor(b, {"Other texture"});
  cat.HideColor(green);
  const QString blue = cat.AddColor(a, {"Blue"});
  EXPECT_EQ(ColorPosition(red), 1);
  EXPECT_EQ(ColorPosition(blue), 3);  // each texture numbers its own colours
  ASSERT_EQ(db->VisibleColors(a).size(), 2u);
  EXPECT_EQ(db->VisibleColors(a)[1].Name, "Blue");
}

TEST_F(CatalogueCommands, AMoveRenumbersOneToNAndAFailedMoveChangesNothing) {
  FacturaCatalogue cat(*db);
  const QString a = cat.AddTexture({"A"}), b = cat.AddTexture({"B"}), c = cat.AddTexture({"C"});
  Query("UPDATE Factura SET NumberPP=7 WHERE IDFactura=?;", {a.toLongLong()});  // gaps and ties disappear
  Query("UPDATE Factura SET NumberPP=7 WHERE IDFactura=?;", {b.toLongLong()});
  Query("UPDATE Factura SET NumberPP=9 WHERE IDFactura=?;", {c.toLongLong()});
  // Moving row 2 up turns A, B, C into A, C, B, numbered 1 to 3 even though the stored numbers
  // were 7, 7 and 9.
  cat.NumberTextures(MovedOrder({a, b, c}, 2, true));
  EXPECT_EQ(TexturePosition(a), 1);
  EXPECT_EQ(TexturePosition(c), 2);
  EXPECT_EQ(TexturePosition(b), 3);

  // The last statement of the renumbering fails: the earlier ones are undone.
  Query(QStringLiteral("CREATE TRIGGER Injected BEFORE UPDATE OF NumberPP ON Factura WHEN NEW.IDFactura=%1 "
                       "BEGIN SELECT RAISE(ABORT, 'injected'); END;")
            .arg(b));
  // The snapshot is taken after the trigger is created, so only the failed renumbering could
  // change it.
  const QString before = Dump();
  // Moving row 0 down gives C, A, B, and the trigger aborts the update of B.
  EXPECT_THROW(cat.NumberTextures(MovedOrder({a, c, b}, 0, false)), EFacturaDatabase);
  EXPECT_EQ(Dump(), before);
}

TEST(MovedOrder, EndsDoNotMove) {
  const std::vector<QString> ids = {"1", "2", "3"};
  struct Case {
    int row;
    bool up;
    std::vector<QString> expected;
  } cases[] = {{0, true, ids},   {2, false, ids}, {1, true, {"2", "1", "3"}}, {1, false, {"1", "3", "2"}},
               {-1, false, ids}, {3, true, ids}};
  for (const Case& c : cases) EXPECT_EQ(MovedOrder(ids, c.row, c.up), c.expected) << c.row << c.up;
}

TEST(ColorValueOf, EmptyIsNoneAndTextMustBeAWholeNumber) {
  EXPECT_EQ(ColorValueOf(QVariant()), std::nullopt);
  EXPECT_EQ(ColorValueOf(QVariant(QString())), std::nullopt);
  EXPECT_EQ(ColorValueOf(QVariant(255)), 255);
  // Spaces around the digits are accepted.
  EXPECT_EQ(ColorValueOf(QVariant(QStringLiteral(" 16777215 "))), 16777215);
  EXPECT_THROW(ColorValueOf(QVariant(QStringLiteral("red"))), EFacturaDatabase);
}

}  // namespace
}  // namespace quodrel
