// What a save writes of a design in the user's film sheets, in the shown main
// window:
// - saved right after an edit, from the page the edit was made on, it is the design
//   the area-calculation page shows: the file is the one saved after that page was
//   shown, byte for byte, and reopened it lays out as the edit left it;
// - four turns of the drawing give the file back byte for byte.
//
// sheets_saved_after_a_length: three sheets of the user's, the remainder's piece
// K2H set to "seam centred on the side" with an offset of 10. sheets_sharing_a_line:
// two sheets drawn on the line y = 50.04, which the remainder's side runs along.

#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "built_room_fixture.h"
#include "cutting/cutting_results.h"
#include "cutting/user_polotno.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/pages/shapes_page.h"
#include "ui/shell/project_files.h"

namespace quodrel::test {
namespace {

QString Design(const char* name) {
  return QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/shell/designs/") + QString::fromLatin1(name);
}

QByteArray Content(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// "" for the same file; else where the two part, with the text around (UTF-16
// shown as its 8-bit halves).
std::string Difference(const QByteArray& a, const QByteArray& b) {
  if (a == b) return {};
  qsizetype i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const auto around = [i](const QByteArray& file) {
    return QString::fromLatin1(file.mid(std::max<qsizetype>(0, i - 60), 120)).remove(QChar(0)).toStdString();
  };
  return "byte " + std::to_string(i) + ":\n" + around(a) + "\n---\n" + around(b);
}

// The sheets the tree shows (a remainder left without pieces shows as none).
int SheetsShown(const CeilingDocument& doc) {
  int shown = 0;
  if (doc.UserPolotna)
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      if (!sheet->KeepsRecordsOnly()) ++shown;
  return shown;
}

class SavedSheets : public BuiltRoomFixture {
 protected:
  using Edit = std::function<void(TfmMain&)>;

  std::unique_ptr<TfmMain> Opened(const QString& path) {
    auto w = StartActive();
    w->resize(1400, 900);
    prompter_.QueueButton(PromptButton::No);
    EXPECT_TRUE(w->Files().OpenProjectFile(path));
    prompter_.ClearRecords();
    return w;
  }

  // The design opened, the edit made, then (when asked) the area-calculation page
  // shown, and the design saved through Save As: the file's bytes.
  QByteArray SavedAfter(const char* design, const Edit& edit, bool cuttingPageFirst) {
    auto w = Opened(Design(design));
    edit(*w);
    if (cuttingPageFirst) {
      EXPECT_TRUE(w->Ribbon()->SelectTab(kPageCutting));
    }
    return SavedAs(*w, "saved.qdr");
  }

  // The design of the window saved through Save As under the name: the file's bytes.
  QByteArray SavedAs(TfmMain& w, const char* name) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    prompter_.QueueFile(path);
    EXPECT_TRUE(w.Files().SaveProjectAs());
    return Content(path);
  }

  // The bytes written to a file of the name and opened as the user opens one.
  std::unique_ptr<TfmMain> OpenedBytes(const QByteArray& bytes, const char* name) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    return Opened(path);
  }

  // AB typed on the lines panel of the base-drawing page.
  static void TypeLength(TfmMain& w) {
    ASSERT_TRUE(w.Ribbon()->SelectTab(kPageBaseDrawing));
    TypeEnter(w, LinesPanel(w)->ENameLine, "AB");
    TypeEnter(w, LinesPanel(w)->ELenLine, "470");
  }
  // Corner C taken with the mouse and let go 20 cm right and 15 cm down.
  static void DragC(TfmMain& w) {
    ASSERT_TRUE(w.Ribbon()->SelectTab(kPageBaseDrawing));
    BaseDrawingView* view = Chart1(w);
    const CPoint* c = Doc(w).Points->FindByName("C");
    const QPoint from = view->Axes().ToPixel(c->X, c->Y);
    const QPoint to = view->Axes().ToPixel(c->X + 20, c->Y - 15);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
  }
  // A circle of 8 corners and radius 20 cut out from A: 150 along AB, 200 inwards.
  static void CutOutCircle(TfmMain& w) {
    ASSERT_TRUE(w.Ribbon()->SelectTab(kPageShapes));
    w.findChild<QAction*>("dxBBCircle")->trigger();
    ShapeParamPanel& panel = *w.PageOf<ShapesPage>().ParamPanel();
    const int holes = Doc(w).ResultContour->InnerContours->GetCount();
    qobject_cast<QComboBox*>(panel.Part("dxENamePoint"))->setEditText(QStringLiteral("A"));
    panel.CountPoint()->setValue(8);
    for (const auto& [editor, text] : {std::pair("dxEL1", "150"), {"dxEL2", "200"}, {"dxEL3", "20"}})
      qobject_cast<QLineEdit*>(panel.Part(editor))->setText(QString::fromLatin1(text));
    panel.AddButton()->click();
    ASSERT_EQ(Doc(w).ResultContour->InnerContours->GetCount(), holes + 1);
  }

  QTemporaryDir dir_;
};

const char* const kDesigns[] = {"sheets_saved_after_a_length.qdr", "sheets_sharing_a_line_saved_after_a_length.qdr"};

TEST_F(SavedSheets, TheFileIsTheOneSavedAfterTheLayoutWasShown) {
  const struct {
    const char* Name;
    Edit Make;
  } edits[] = {
      {"a length", TypeLength},
      {"a drag", DragC},
      {"a shape", CutOutCircle},
      {"a turn", [](TfmMain& w) { w.findChild<QAction*>("dxBBRotate")->trigger(); }},
      {"a length undone",
       [](TfmMain& w) {
         TypeLength(w);
         LinesPanel(w)->cxBBackEdit->click();
       }},
  };
  for (const char* design : kDesigns)
    for (const auto& edit : edits) {
      SCOPED_TRACE(std::string(design) + ", " + edit.Name);
      const QByteArray atOnce = SavedAfter(design, edit.Make, false);
      ASSERT_FALSE(atOnce.isEmpty());
      EXPECT_EQ(Difference(atOnce, SavedAfter(design, edit.Make, true)), "");
    }
}

// The length saved at once, reopened and laid out: the sheets and the area to pay
// of the design the edit made, and saved again it is the same file.
TEST_F(SavedSheets, ALengthSavedAtOnceReopensAsTheEditLeftIt) {
  const struct {
    const char* Design;
    int Sheets;
    double Pay;  // m²
  } cases[] = {{kDesigns[0], 3, 54.23}, {kDesigns[1], 5, 56.21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Design);
    const QByteArray saved = SavedAfter(c.Design, TypeLength, false);
    auto w = OpenedBytes(saved, "reopened.qdr");
    ASSERT_TRUE(w->Ribbon()->SelectTab(kPageCutting));
    const CeilingDocument& doc = Doc(*w);
    EXPECT_EQ(SheetsShown(doc), c.Sheets);
    EXPECT_NEAR(doc.Cutting.PayArea, c.Pay, 1e-9);
    ASSERT_TRUE(doc.UserPolotna->HasRemainderSheet());
    EXPECT_EQ(Difference(SavedAs(*w, "again.qdr"), saved), "");
  }
}

// The user's sheets put aside ("Мультифактурность" let go on the area-calculation
// page) are kept for when they come back, cut for the ceiling as it changes: a
// length typed then and saved at once opens as the same design (the sheets were
// written as cut for the ceiling before it, and opened they were cut again).
TEST_F(SavedSheets, SheetsPutAsideFollowTheCeilingToo) {
  for (const char* design : kDesigns) {
    SCOPED_TRACE(design);
    const QByteArray saved = SavedAfter(
        design,
        [](TfmMain& w) {
          ASSERT_TRUE(w.Ribbon()->SelectTab(kPageCutting));
          QAction* userSheets = w.findChild<QAction*>("dxBLBMultiFactura");
          ASSERT_TRUE(userSheets && userSheets->isChecked());
          userSheets->trigger();
          ASSERT_FALSE(Doc(w).MultiFacturaMode && Doc(w).UserSeams);
          TypeLength(w);
        },
        false);
    ASSERT_FALSE(saved.isEmpty());
    auto w = OpenedBytes(saved, "put_aside.qdr");
    EXPECT_EQ(Difference(SavedAs(*w, "again.qdr"), saved), "");
  }
}

// Four turns of the drawing on the base-drawing page, the area-calculation page
// shown after each: the file is the one saved before them.
TEST_F(SavedSheets, FourTurnsGiveTheFileBack) {
  const auto turnFourTimes = [](TfmMain& w) {
    for (int k = 0; k < 4; ++k) {
      ASSERT_TRUE(w.Ribbon()->SelectTab(kPageBaseDrawing));
      w.findChild<QAction*>("dxBBRotate")->trigger();
      ASSERT_TRUE(w.Ribbon()->SelectTab(kPageCutting));
    }
  };
  for (const char* design : kDesigns) {
    SCOPED_TRACE(design);
    const QByteArray before = SavedAfter(
        design, [](TfmMain&) {}, true);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(Difference(before, SavedAfter(design, turnFourTimes, true)), "");
  }
}

}  // namespace
}  // namespace quodrel::test
