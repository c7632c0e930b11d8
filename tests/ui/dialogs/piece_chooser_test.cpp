#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "geometry/float_point_array.h"
#include "ui/dialogs/prompter_dialog.h"
#include "ui/dialogs/select_raznost_dialog.h"

namespace quodrel {
namespace {

// The program's prompter answers a choice of pieces with the ceiling chooser: one
// item per piece, the first one selected and previewed, the selected one returned.
TEST(DialogPrompter, PiecesAreChosenInTheCeilingChooser) {
  PieceChoiceRequest request;
  request.items = {"Потолок 1", "Потолок 2"};
  request.pieces = {{{0, 0}, {0, 100}, {400, 100}, {400, 0}}, {{0, 200}, {0, 300}, {400, 300}, {400, 200}}};
  QStringList shown;
  int previewed = -1;
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<TfmSelectRaznostPotolok*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < window->cxLBPolygon()->count(); ++i) shown << window->cxLBPolygon()->item(i)->text();
    previewed = window->CurrentVariant ? window->CurrentVariant->GetCount() : 0;
    const QString screenshots = qEnvironmentVariable("QUODREL_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) window->grab().save(screenshots + "/piece_chooser.png");
    window->cxLBPolygon()->setCurrentRow(1);
    window->SelectPiece();
  });
  DialogPrompter prompter;
  EXPECT_EQ(prompter.ChoosePiece(request), 1);
  EXPECT_EQ(shown, request.items);
  EXPECT_EQ(previewed, 4);
}

}  // namespace
}  // namespace quodrel
