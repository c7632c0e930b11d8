// The commands the art page and the views run on the document: one image's
// changes, the rulers drawn on the views, the points of the sheet being drawn and
// the Y coefficient typed on the cutting page. Each is one command of the editor:
// none on an image the document no longer holds, the modified mark only where the
// design changed.

#include <gtest/gtest.h>

#include <functional>

#include "art_fixture.h"
#include "art/image_edit.h"
#include "art/ruler.h"
#include "cutting/vector_shov.h"
#include "editor_fixture.h"
#include "geometry/line_array.h"
#include "model/art_image_commands.h"
#include "model/cutting_choice_commands.h"
#include "model/drawn_sheet_commands.h"
#include "model/ruler_commands.h"
#include "model/user_sheet_commands.h"

namespace quodrel::test {
namespace {

// Each test gets a rectangle room, an up vector for the cutting and an empty image list. Every
// Changed notice the editor sends is recorded, so a test can count the commands that ran.
class ViewEditCommands : public ::testing::Test, public EditorFixture {
 protected:
  ViewEditCommands() {
    doc.ResultContour = RectangleRoom();
    doc.Cutting.RaskroyUpVector = UpVector();
    doc.Images = std::make_unique<CImageArray>();
    // The lambda captures this, so notices_ lives as long as the fixture; each emitted
    // DocumentChanges value is appended in the order it was sent.
    QObject::connect(&editor, &DocumentEditor::Changed,
                     [this](DocumentChanges changes) { notices_.push_back(changes); });
  }

  // Ownership of the image passes to doc.Images through release(); the returned pointer stays
  // usable only while the list holds it. Every image added here uses the same 20 by 10 picture.
  CImageEdit* Add(double cx, double cy, double w, double h) {
    CImageEdit* image = PlacedImage(cx, cy, w, h, Picture(20, 10)).release();
    doc.Images->Add(image);
    return image;
  }

  // Clears both the modified mark and the recorded notices, so each later check sees only what the
  // next command did.
  void Unmodify() {
    doc.Modified = false;
    notices_.clear();
  }

  std::vector<DocumentChanges> notices_;
};

TEST_F(ViewEditCommands, AnImageTheListNoLongerHoldsIsLeftAloneAndNoCommandRuns) {
  Add(100, 100, 20, 10);
  // This image is never added to doc.Images, so it stands for an image the document no longer
  // holds; the unique_ptr keeps it alive for the whole test.
  const std::unique_ptr<CImageEdit> gone = PlacedImage(200, 150, 20, 10, Picture(20, 10));
  const struct {
    const char* name;
    std::function<bool(const CImageEdit*)> run;  // true when the command reports it ran
  } commands[] = {
      {"mirror", [&](const CImageEdit* i) { return MirrorImage(editor, i); }},
      {"shift", [&](const CImageEdit* i) { return ShiftImage(editor, i, 10, 0); }},
      {"copy", [&](const CImageEdit* i) { return CopyImage(editor, i) != nullptr; }},
      {"centre", [&](const CImageEdit* i) { return CentreImage(editor, i); }},
      {"layer", [&](const CImageEdit* i) { return MoveImageLayer(editor, i, true).Moved; }},
      {"transparency", [&](const CImageEdit* i) { return SetImageTransparency(editor, i, true); }},
      {"size", [&](const CImageEdit* i) { return SizeImage(editor, i, true, 40, true).has_value(); }},
      {"offset", [&](const CImageEdit* i) { return SetImageAnchorOffset(editor, i, true, 30).has_value(); }},
      {"turn",
       [&](const CImageEdit* i) {
         // TurnImage and PlaceImageCentre report nothing, so their entries return false and are
         // judged only by the notices, the modified mark and the image count after the loop body.
         TurnImage(editor, i, 30);
         return false;
       }},
      {"centre at",
       [&](const CImageEdit* i) {
         PlaceImageCentre(editor, i, 5, 5);
         return false;
       }},
  };
  for (const auto& c : commands) {
    Unmodify();
    // Each command runs twice, once on the foreign image and once on null; both calls must refuse,
    // leave notices_ empty and keep the single held image.
    EXPECT_FALSE(c.run(gone.get())) << c.name;
    EXPECT_FALSE(c.run(nullptr)) << c.name;
    EXPECT_TRUE(notices_.empty()) << c.name;
    EXPECT_FALSE(doc.Modified) << c.name;
    EXPECT_EQ(doc.Images->GetCount(), 1) << c.name;
  }
}

TEST_F(ViewEditCommands, ImageChangesMarkTheDocumentOnlyWhenTheImageChanged) {
  CImageEdit* lower = Add(100, 100, 20, 10);
  CImageEdit* upper = Add(200, 150, 20, 10);
  // Clearing after the two adds keeps their own marks and notices out of the checks below.
  Unmodify();
  EXPECT_TRUE(SetImageTransparency(editor, lower, true));
  EXPECT_TRUE(lower->Transparent);
  EXPECT_TRUE(doc.Modified);
  Unmodify();
  EXPECT_FALSE(SetImageTransparency(editor, lower, true));  // already transparent
  EXPECT_FALSE(doc.Modified);

  // The top image cannot go higher: no move, nothing marked.
  LayerMove move = MoveImageLayer(editor, upper, true);
  EXPECT_FALSE(move.Moved);
  EXPECT_FALSE(doc.Modified);
  // The lower one goes on top: the up button goes off, the down button on.
  move = MoveImageLayer(editor, lower, true);
  EXPECT_TRUE(move.Moved);
  // The move puts lower last in the list, which is the top layer; the buttons come as optional
  // values, and here both are set.
  EXPECT_EQ(doc.Images->Last(), lower);
  EXPECT_EQ(move.Buttons.UpEnabled, std::optional<bool>(false));
  EXPECT_EQ(move.Buttons.DownEnabled, std::optional<bool>(true));
  EXPECT_TRUE(doc.Modified);

  Unmodify();
  const CImageEdit* copy = CopyImage(editor, lower);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(doc.Images->GetCount(), 3);
  EXPECT_EQ(notices_.size(), 1u);  // one command, one notice
  EXPECT_TRUE(doc.Modified);
}

TEST_F(ViewEditCommands, CommentsChangeTheOrderOnlyWhenTheirLinesDiffer) {
  // The same pair of calls runs for the client comments and for the production comments, and each
  // pass starts from a cleared mark.
  for (bool client : {true, false}) {
    Unmodify();
    SetArtComments(editor, client, {QStringLiteral("glossy"), QStringLiteral("no seams")});
    EXPECT_EQ(client ? doc.CommentClient : doc.CommentProizv, QStringList({"glossy", "no seams"}));
    EXPECT_TRUE(doc.Modified);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_TRUE(notices_[0] & DocumentChange::Order);
    // The second call brings lines equal to those held, so neither the mark nor a notice may
    // follow.
    Unmodify();
    SetArtComments(editor, client, {QStringLiteral("glossy"), QStringLiteral("no seams")});
    EXPECT_FALSE(doc.Modified);
    EXPECT_TRUE(notices_.empty());
  }
  EXPECT_EQ(doc.CommentClient, doc.CommentProizv);  // each kept its own lines
}

TEST_F(ViewEditCommands, RulersAreAddedToTheirListMadeWhenMissingAndOnlyArtRulersMarkTheDocument) {
  // DrawingRulers is a pointer to a member of CeilingDocument, so one loop body covers all three
  // chart ruler lists through doc.*list.
  const DrawingRulers lists[] = {&CeilingDocument::Chart1Rulers, &CeilingDocument::Chart2Rulers,
                                 &CeilingDocument::Chart3Rulers};
  for (DrawingRulers list : lists) {
    Unmodify();
    (doc.*list).reset();
    AddDrawingRuler(editor, list, "A", "C");
    ASSERT_TRUE(doc.*list);
    ASSERT_EQ((doc.*list)->Count(), 1);
    EXPECT_EQ((*(doc.*list))[0]->P1, "A");
    EXPECT_EQ((*(doc.*list))[0]->P2, "C");
    DeleteDrawingRuler(editor, list, 0);
    EXPECT_TRUE((doc.*list)->IsEmpty());
    // Two notices, one for the add and one for the delete, each carrying the Rulers flag, yet the
    // document stays unmarked.
    EXPECT_EQ(notices_.size(), 2u);
    for (DocumentChanges changes : notices_) EXPECT_TRUE(changes & DocumentChange::Rulers);
    EXPECT_FALSE(doc.Modified);
  }

  Unmodify();
  // Unlike the chart lists, the art ruler list sets the modified mark on both add and delete.
  AddArtRuler(editor, CFloatPoint(0, 50), CFloatPoint(400, 50));
  ASSERT_TRUE(doc.Rulers);
  ASSERT_EQ(doc.Rulers->GetCount(), 1);
  EXPECT_TRUE(doc.Modified);
  Unmodify();
  DeleteArtRuler(editor, 0);
  EXPECT_EQ(doc.Rulers->GetCount(), 0);
  EXPECT_TRUE(doc.Modified);
}

TEST_F(ViewEditCommands, TheDrawnSheetTakesASnappedCornerOnceAndIgnoresAMoveOfAPointItLacks) {
  doc.UserPolotnoPoints = std::make_unique<CPointArray>();
  // The returned value is the index of the point taken, or -1. Trace: an unsnapped point goes to
  // index 0 at (10, 20); one snapped to the corner (400, 0) goes to index 1 with the corner's
  // coordinates, not (399, 1); a second snap to that corner adds nothing and gives -1.
  EXPECT_EQ(AddDrawnSheetPoint(editor, std::nullopt, 10, 20), 0);
  EXPECT_EQ(AddDrawnSheetPoint(editor, CFloatPoint(400, 0), 399, 1), 1);   // snapped to the corner
  EXPECT_EQ(AddDrawnSheetPoint(editor, CFloatPoint(400, 0), 398, 2), -1);  // already there: nothing to drag
  ASSERT_EQ(doc.UserPolotnoPoints->GetCount(), 2);
  EXPECT_EQ((*doc.UserPolotnoPoints)[1]->X, 400);
  EXPECT_EQ((*doc.UserPolotnoPoints)[1]->Y, 0);

  MoveDrawnSheetPoint(editor, 0, 15, 25);
  EXPECT_EQ((*doc.UserPolotnoPoints)[0]->X, 15);
  EXPECT_EQ((*doc.UserPolotnoPoints)[0]->Y, 25);
  // Index 2 is past the end of the two-point list; the move is ignored and the list keeps its two
  // points.
  MoveDrawnSheetPoint(editor, 2, 1, 1);  // past the end
  EXPECT_EQ(doc.UserPolotnoPoints->GetCount(), 2);
  // Removing index 0 shifts the corner point down to index 0.
  RemoveDrawnSheetPoint(editor, 0);
  ASSERT_EQ(doc.UserPolotnoPoints->GetCount(), 1);
  EXPECT_EQ((*doc.UserPolotnoPoints)[0]->X, 400);
}

TEST_F(ViewEditCommands, TheYCoefficientTypedWarnsFirstAboveHalfAndChangesNothingWhenTheSame) {
  UserSheetPanel panel;
  // Starting from 0.1 makes 0.6 a change, and 0.6 lies above half, which is the case that brings
  // the warning.
  doc.KoefRasYText = QStringLiteral("0.1");
  Unmodify();
  // The value is taken even though it warns; the message is text 22 with the warning icon,
  // returned in the result rather than shown, and the changes carry the Film flag.
  CommandResult result = ChangeStretchCoefficientY(editor, panel, 3, QStringLiteral("0.6"), texts);
  EXPECT_EQ(doc.KoefRasYText, "0.6");  // kept all the same
  ASSERT_FALSE(result.Messages.empty());
  EXPECT_EQ(result.Messages.front().text, texts.Messages.FormatText(22));
  EXPECT_EQ(result.Messages.front().icon, PromptIcon::Warning);
  EXPECT_TRUE(result.Changes & DocumentChange::Film);
  EXPECT_TRUE(doc.Modified);

  Unmodify();
  // The same text again finds nothing to change: no messages, no change flags, no mark.
  result = ChangeStretchCoefficientY(editor, panel, 3, QStringLiteral("0.6"), texts);
  EXPECT_TRUE(result.Messages.empty());
  EXPECT_FALSE(result.Changes);
  EXPECT_FALSE(doc.Modified);
  EXPECT_TRUE(prompter.Messages().empty());  // the command asks nothing itself
}

}  // namespace
}  // namespace quodrel::test
