// The commands the window runs on the document as a whole and on the view rulers:
// each is one command with one change notice naming what it changed, or none.

#include <gtest/gtest.h>

#include <vector>

#include "editor_fixture.h"
#include "art/ruler.h"
#include "geometry/line_array.h"
#include "model/document_commands.h"
#include "model/ruler_commands.h"

namespace quodrel {
namespace {

class WindowCommands : public testing::Test, protected test::EditorFixture {
 protected:
  WindowCommands() {
    QObject::connect(&editor, &DocumentEditor::Changed,
                     [this](DocumentChanges changes) { notices.push_back(changes); });
  }
  std::vector<DocumentChanges> notices;
};

TEST_F(WindowCommands, ARulerListIsMadeWithoutANoticeAndAPageIsClearedWithOne) {
  doc.Chart2Rulers.reset();
  PrepareRulerList(editor, kShapesView);
  ASSERT_NE(ViewRulers(doc, kShapesView), nullptr);
  EXPECT_TRUE(notices.empty());

  EnsureRulerList(doc, kShapesView).Add(std::make_unique<CLine>());
  ClearRulersOfPage(editor, 2);  // the shapes page
  EXPECT_EQ(ViewRulers(doc, kShapesView)->Count(), 0);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0] & DocumentChange::Rulers);
}

TEST_F(WindowCommands, ANewDocumentIsNamedAndShownInTheSameCommand) {
  doc.DocumentName = QStringLiteral("old");
  bool shownInside = false;
  StartNewDocument(editor, QStringLiteral("Новый"),
                   [&](EditScope& s) { shownInside = s.Doc.DocumentName.contains(QStringLiteral("Новый")); });
  EXPECT_TRUE(shownInside);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(notices.size(), 1u);

  RefreshAccuracy(editor);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_TRUE(notices[1] & DocumentChange::Measurements);
}

}  // namespace
}  // namespace quodrel
