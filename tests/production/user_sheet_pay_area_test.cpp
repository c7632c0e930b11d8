// The area to pay of a ceiling laid in the user's film sheets, as a new user meets
// it: the room typed in, several textures and then the user seams switched on, two
// sheets drawn, the design saved and opened again, and the sheets printed. The
// status bar, the client sheet, the drawing sheet, the art sheet and the summary
// export give the area the sheets' strips cost (the ceiling plus the charged waste
// of the film they take from their rolls), and the sheets one texture line per
// texture of the sheets, the same before and after the design is read back from its
// file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "room_fixtures.h"
#include "cutting/layout_options.h"
#include "cutting/strip_width.h"
#include "files/project_file.h"
#include "geometry/shared_functions.h"
#include "model/drawn_sheet_commands.h"
#include "model/multi_factura_commands.h"
#include "model/user_sheet_commands.h"
#include "print/art_sheet.h"
#include "print/client_sheet.h"
#include "print/summary_export.h"
#include "production_fixture.h"

namespace quodrel::test {
namespace {

constexpr int kCuttingPage = 3;
constexpr int kPrintPage = 5;

// What the sheets print of the area to pay.
struct PrintedArea {
  std::string Status;                 // panel 0 of the status bar
  std::string ClientArea;             // the client sheet's "Площадь:" value
  std::string DrawingArea;            // the drawing sheet's
  std::string ArtArea;                // the art sheet's
  std::string Exported;               // the summary export's area to pay
  std::vector<std::string> Textures;  // the client sheet's texture lines
  std::vector<std::string> DrawingTextures;
};

class UserSheetPayArea : public ::testing::Test, public ProductionFixture {
 protected:
  void SetUp() override {
    for (const auto& [name, width] : {std::pair{"MSD Premium", 300}, {"Satin", 270}, {"Matt", 200}}) {
      auto* m = new CMaterial;
      m->ID = QString::number(state.Materials.GetCount() + 7);
      m->Name = QString::fromUtf8(name);
      m->Width = width;
      m->KoefX = m->KoefY = 0.07;
      state.Materials.Add(m);
    }
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    catalogue.Materials = &state.Materials;
    catalogue.Colors = [](const QString&) { return std::vector<CColorFactura>(); };
    controls.MultiFactura = true;
  }

  // The six-corner room as a user types it, in the film of the first
  // texture.
  void TypeRoom() {
    StartRoom(6);
    for (const auto& [name, length] : SixCornerRoomLengths()) Type(name, length);
    ChooseFilm();
    doc.CurrentMaterial = std::make_unique<CMaterial>(*state.Materials[0]);
  }

  void DrawSheet(const std::vector<std::pair<double, double>>& polygon, int texture) {
    for (const auto& [x, y] : polygon) AddDrawnSheetPoint(editor, std::nullopt, x, y);
    state.CBFacturaUserPol.Select(texture);
    UserSheetContext c{editor, state, prompter, texts, panel};
    AddUserSheet(c);
  }

  // The area the strips of the sheets cost, measured on strips laid again from the
  // pieces: the ceiling plus the charged part of the film's waste, the film being
  // each strip's length at film size times its piece's roll, the waste that film
  // less the ceiling's outline at film size.
  static double ExpectedPayArea(const CeilingDocument& d, const ProgramSettings& program) {
    const double k = 0.07;
    double film = 0;
    int next = 100;
    for (const CUserPolotno* sheet : *d.UserPolotna)
      for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
        const CVectorShov& record = *(*sheet->Shovs)[j];
        const LaidPiece laid = LayPiece(*(*sheet->Pieces)[j], record, program.TypeCalcUsadca, next);
        for (const CFloatPointArray* strip : laid.TurnedStrips) {
          CFloatPoint min, max;
          strip->BoundingBox(min, max);
          film += (max.X - min.X) / (1 + k) * record.Width;
        }
      }
    double twice = 0;
    const CPointArray& room = *d.ResultContour;
    for (int i = 0; i < room.GetCount(); ++i) {
      const CPoint& a = *room[i];
      const CPoint& b = *room[(i + 1) % room.GetCount()];
      twice += a.X * b.Y - b.X * a.Y;
    }
    const double ceiling = std::fabs(twice) / 2;
    const double waste = film - ceiling / ((1 + k) * (1 + k));
    const double free = program.NotPayS * 10000;
    const double paid = waste >= free ? (waste - free) * program.ProcPay * 0.01 : 0;
    return RoundTo((ceiling + paid) * 0.0001, -2);
  }

  // The text drawn right after the label.
  static std::string After(const QStringList& drawn, const char* label) {
    const qsizetype i = drawn.indexOf(QString::fromUtf8(label));
    return i >= 0 && i + 1 < drawn.size() ? drawn[i + 1].toStdString() : std::string();
  }

  static std::vector<std::string> TextureLines(const QStringList& drawn) {
    std::vector<std::string> lines;
    for (const QString& text : drawn)
      if (text.startsWith(QStringLiteral("Фактура: "))) lines.push_back(text.toStdString());
    return lines;
  }

  // The sheets printed from the design the editor holds, laid out for the print page.
  PrintedArea Print(DocumentEditor& holder) {
    MakeLayout(holder, kPrintPage);
    const CeilingDocument& d = holder.Document();
    settings.Program = program;
    const SheetContext sheet{d, settings, texts, {}, {}, {}};
    PrintedArea printed;
    printed.Status = holder.Message().toStdString();
    SheetRenderArgs args;
    RecordingCanvas client;
    DrawClientSheet(sheet, controls, client, args);
    printed.ClientArea = After(Texts(client), "Площадь:");
    printed.Textures = TextureLines(Texts(client));
    RecordingCanvas drawing;
    DrawProductionDrawingSheet(ProductionInputOf(sheet, sources), drawing, args);
    printed.DrawingArea = After(Texts(drawing), "Площадь:");
    printed.DrawingTextures = TextureLines(Texts(drawing));
    RecordingCanvas art;
    DrawArtSheet(sheet, ArtSheetControls{controls, {}, {}, {}}, art, args);
    printed.ArtArea = After(Texts(art), "Площадь: ");
    printed.Exported = WriteSummaryExport(d, program, false).split('\t').value(2).toStdString();
    return printed;
  }

  FacturaState state;
  UserSheetPanel panel;
  ProjectCatalogue catalogue;
  ClientSheetControls controls;
};

TEST_F(UserSheetPayArea, EverySheetPrintsWhatTheSheetsStripsCostBeforeAndAfterAReopen) {
  TypeRoom();
  ASSERT_TRUE(doc.IsBuilt);
  SwitchMultiTextureMode(editor, kCuttingPage, true);
  UserSheetContext c{editor, state, prompter, texts, panel};
  SwitchOnUserSeams(c);
  CFloatPoint min, max;
  doc.ResultContour->BoundingBox(min, max);
  const double third = (max.X - min.X) / 3;
  DrawSheet(
      {{min.X - 10, min.Y - 10}, {min.X - 10, max.Y + 10}, {min.X + third, max.Y + 10}, {min.X + third, min.Y - 10}},
      1);
  DrawSheet({{min.X + third, max.Y + 10}, {max.X + 10, max.Y + 10}, {min.X + 2 * third, min.Y}}, 2);
  ASSERT_EQ(doc.UserPolotna->GetCount(), 3);  // and the remainder

  const double pay = ExpectedPayArea(doc, program);
  const std::string area = FloatToStr(pay).toStdString() + " кв. м";
  // On the cutting page, as soon as the second sheet is drawn (the text and three
  // blanks).
  const std::string status = "Площадь к оплате    " + area;
  EXPECT_EQ(editor.Message().toStdString(), status);

  const PrintedArea before = Print(editor);
  EXPECT_EQ(before.Status, status);
  EXPECT_EQ(before.ClientArea, area);
  EXPECT_EQ(before.DrawingArea, area);
  EXPECT_EQ(before.ArtArea.rfind(FloatToStr(pay).toStdString(), 0), 0u) << before.ArtArea;
  EXPECT_EQ(before.Exported, FloatToStr(pay).toStdString());
  // One line per texture: the two sheets' and the remainder's (the document's).
  ASSERT_EQ(before.Textures.size(), 3u);
  for (const char* texture : {"MSD Premium", "Satin", "Matt"})
    EXPECT_EQ(std::count_if(before.Textures.begin(), before.Textures.end(),
                            [texture](const std::string& line) { return line.find(texture) != std::string::npos; }),
              1)
        << texture;
  EXPECT_EQ(before.DrawingTextures.size(), 3u);

  ProjectFileSettings reading;
  reading.Program = program;
  ProjectReadResult read = ReadProjectBytes(WriteProjectFile(doc), catalogue, reading);
  ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
  DocumentEditor reopened{EditorEnvironment{program, user, texts}};
  reopened.OpenDocument(std::move(read.Document));
  const PrintedArea after = Print(reopened);
  EXPECT_EQ(ExpectedPayArea(reopened.Document(), program), pay);
  EXPECT_EQ(after.Status, before.Status);
  EXPECT_EQ(after.ClientArea, area);
  EXPECT_EQ(after.DrawingArea, area);
  EXPECT_EQ(after.ArtArea, before.ArtArea);
  EXPECT_EQ(after.Exported, before.Exported);
  EXPECT_EQ(after.Textures, before.Textures);
  EXPECT_EQ(after.DrawingTextures, before.DrawingTextures);
}

}  // namespace
}  // namespace quodrel::test
