// Design files whose values give no figure a sheet can print: a circle of a radius
// of 10^20 cm in a design without corners, a shape of 10^200 cm that leaves the
// perimeter no number, shapes of 10^300 cm. Each opens with its impossible shapes
// left out and reported, and every sheet draws within its page and prints only
// numbers.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "design_files.h"
#include "print/art_sheet.h"
#include "print/client_sheet.h"
#include "print/installer_sheet.h"
#include "production/production_sheets.h"
#include "production_fixture.h"

namespace quodrel::test {
namespace {

constexpr int kPrintPage = 5;
// The pages drawn of each sheet at most.
constexpr int kMostPages = 4;

class ImpossibleValues : public ::testing::Test, public ProductionFixture {
 protected:
  SheetContext Context() {
    settings.Program = program;
    return SheetContext{doc, settings, texts, {}, {}, {}};
  }

  // Every sheet, page by page, on a recording canvas: what lies off the page (by
  // more than a page) or prints as no number.
  QStringList DrawEverySheet() {
    SheetRenderers renderers;
    RegisterProductionSheets(renderers, sources);
    renderers.Register(kPrintClient, [&](const SheetContext& s, SheetCanvas& c, const SheetRenderArgs& a) {
      return DrawClientSheet(s, client, c, a);
    });
    renderers.Register(kPrintMontage, [&](const SheetContext& s, SheetCanvas& c, const SheetRenderArgs& a) {
      return DrawInstallerSheet(s, installer, c, a);
    });
    renderers.Register(kPrintArt, [&](const SheetContext& s, SheetCanvas& c, const SheetRenderArgs& a) {
      return DrawArtSheet(s, art, c, a);
    });
    const SheetContext context = Context();
    QStringList faults;
    const QRegularExpression noNumber(QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption);
    for (int type = 0; type < kPrintTypeCount; ++type) {
      const SheetRenderer* draw = renderers.Find(type);
      if (!draw) continue;
      for (int page = 0; page < kMostPages; ++page) {
        RecordingCanvas canvas;
        SheetRenderArgs args;
        args.Page = page;
        const SheetPageState state = (*draw)(context, canvas, args);
        const QString where = QStringLiteral("sheet %1 page %2: ").arg(type).arg(page);
        const int reach = 4 * canvas.CmToPixels(30);  // well beyond an A4 page
        const auto off = [reach](int v) { return v < -reach || v > reach; };
        for (const CanvasOp& op : canvas.Ops()) {
          bool outside = off(op.Rect.Left) || off(op.Rect.Top) || off(op.Rect.Right) || off(op.Rect.Bottom);
          for (const QPoint& p : op.Points) outside = outside || off(p.x()) || off(p.y());
          if (outside) faults << where + QStringLiteral("drawn off the page");
          if (op.Kind == CanvasOpKind::Text && op.Text.contains(noNumber)) faults << where + op.Text;
        }
        if (state.LayoutFailed || page + 1 >= state.PageCount) break;
      }
    }
    faults.removeDuplicates();
    return faults;
  }

  ClientSheetControls client;
  InstallerSheetControls installer;
  ArtSheetControls art;
};

// Each file opens with its shapes in the list, those of impossible figures left out
// and reported, and every sheet draws within its page and prints only numbers.
TEST_F(ImpossibleValues, ShapesOfImpossibleFiguresAreLeftOutAndEverySheetPrintsNumbers) {
  const struct {
    const char* file;
    int shapes;
    std::vector<int> inert;  // their numbers in the list
  } cases[] = {
      // An ellipse of a radius of 10^20 cm from corner D of a design not built: the
      // client sheet was drawn through pixels of -3.3e15. (The file as found ended
      // inside its shapes, which the open command now refuses; here it ends as a
      // design without a drawing does.)
      {"huge_circle_whole_client_sheet.qdr", 1, {1}},
      // An ellipse of a radius of 10^200 cm: its corners and the perimeter no number,
      // the installers' sheet counted profile pieces of a perimeter NAN.
      {"nan_perimeter_installer_sheet.qdr", 1, {1}},
      // A circle of a radius of 10^300 cm and a level of that height: corners no
      // number on the unified cutting sheet. (The fourth shape has 20,000 points.)
      {"huge_parameters_cutting_sheet.qdr", 5, {2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const OpenedDesign opened = OpenDesign(editor, c.file, program, texts);
    ASSERT_TRUE(opened.Read) << opened.Failure.toStdString();
    ASSERT_EQ(doc.DopForms->GetCount(), c.shapes);
    EXPECT_EQ(opened.Messages.size(), 1);
    const QString report = opened.Messages.join('\n');
    for (const int number : c.inert)
      EXPECT_TRUE(report.contains(
          QRegularExpression(QStringLiteral("(^|\\n)%1\\. .*уходят дальше 10 км или не вычисляются").arg(number))))
          << report.toStdString();
    MakeLayout(editor, kPrintPage);
    EXPECT_EQ(DrawEverySheet().join('\n').toStdString(), "");
  }
}

}  // namespace
}  // namespace quodrel::test
