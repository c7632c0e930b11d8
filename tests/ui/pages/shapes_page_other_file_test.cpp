// The shape tools that read another project file, in the window: the open dialog,
// the page of corner combos and offsets with its preview, and what happens when
// the file holds no drawing.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>

#include "shapes_page_fixture.h"
#include "files/open_project.h"
#include "files/project_file.h"
#include "geometry/lamp.h"
#include "geometry/line_array.h"
#include "model/document_editor.h"
#include "settings/language_dispatcher.h"
#include "settings/language_texts.h"
#include "shapes/figure.h"
#include "ui/dialogs/select_raznost_dialog.h"
#include "ui/pages/offset_help_pictures.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/shell/status_bar.h"

namespace quodrel {
namespace {

using Corners = std::vector<std::pair<double, double>>;

Corners CornersOf(const CPointArray* contour) {
  Corners corners;
  if (contour)
    for (const CPoint* p : *contour) corners.emplace_back(p->X, p->Y);
  return corners;
}

QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

class OtherFileToolsTest : public test::ShapesPageFixture {
 protected:
  static QLineEdit* Edit(TfmMain& w, const char* name) { return qobject_cast<QLineEdit*>(Panel(w).Part(name)); }
  static QComboBox* Combo(TfmMain& w, const char* name) { return qobject_cast<QComboBox*>(Panel(w).Part(name)); }

  // Another design, 200 x 100, with a lamp; saved without its drawing unless built.
  QString WriteOther(bool built, double w = 200, double h = 100) {
    CeilingDocument other;
    other.Points = std::make_unique<CPointArray>();
    for (const auto& [x, y] : Corners{{0, 0}, {0, h}, {w, h}, {w, 0}}) other.Points->AddAutoNamedXY(x, y, false);
    other.PointCount = 4;
    other.IsBuilt = built;
    other.Lines = std::make_unique<CLineArray>();
    for (const auto& [name, length] : {std::pair("AB", h), {"BC", w}, {"CD", h}, {"AD", w}, {"AC", std::hypot(w, h)}})
      other.Lines->AddLine(name, length, false);
    other.DopForms->Add(new CFigure("A", tfLamp, epNone, 0));
    auto* group = new CLampArray;
    group->FigureIndex = 0;
    auto* lamp = new CLamp;
    lamp->X = lamp->Y = 50;
    lamp->Number = 1;
    group->Add(lamp);
    other.LampGroups->Add(group);
    const QString path = dir_.filePath(built ? QStringLiteral("other.qdr") : QStringLiteral("unbuilt.qdr"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteProjectFile(other));
    return path;
  }

  QString LastFilter() const {
    for (auto it = prompter_.Asked().rbegin(); it != prompter_.Asked().rend(); ++it)
      if (it->kind == ScriptedPrompter::Record::Kind::File) return it->file.filter;
    return {};
  }

  QTemporaryDir dir_;
};

// A band across the room cuts it in two: the window asks which piece stays, offering
// them as "Потолок 1" and "Потолок 2", and the shape keeps the answer.
TEST_F(OtherFileToolsTest, ACeilingCutInTwoAsksWhichPieceStays) {
  auto w = StartShapes();
  const CeilingDocument& doc = w->Document();
  double areas[2] = {0, 0};
  for (int chosen : {0, 1}) {
    SCOPED_TRACE(chosen);
    prompter_.QueueFile(WriteOther(true, 1000, 60));
    Press(*w, "dxBLBRazPotolok");
    Combo(*w, "cxCBNameP1")->setEditText("A");
    Combo(*w, "cxCBNameP2")->setEditText("A");
    Edit(*w, "cxTEL1Raznost")->setText("150");
    prompter_.ClearRecords();
    prompter_.QueueChoice(chosen);
    Panel(*w).AddButton()->click();
    const auto pieceChoices = [this] {
      std::vector<QStringList> asked;
      for (const auto& r : prompter_.Asked())
        if (r.kind == ScriptedPrompter::Record::Kind::PieceChoice) asked.push_back(r.pieceChoice.items);
      return asked;
    };
    ASSERT_EQ(pieceChoices().size(), 1u);
    EXPECT_EQ(pieceChoices().front(), (QStringList{"Потолок 1", "Потолок 2"}));
    ASSERT_EQ(doc.DopForms->GetCount(), 1);
    EXPECT_EQ(doc.DopForms->GetItem(0)->VariantIndex, chosen);
    areas[chosen] = doc.ResultContour->Area();
    EXPECT_GT(areas[chosen], 0);

    // Another shape applies the subtraction again, with the piece already chosen.
    Press(*w, "dxBLBNewPoint");
    Combo(*w, "dxENamePoint")->setEditText("A");
    Edit(*w, "dxEL1")->setText("10");
    Panel(*w).AddButton()->click();
    ASSERT_EQ(doc.DopForms->GetCount(), 2);
    EXPECT_EQ(pieceChoices().size(), 1u);
    Panel(*w).DeleteButton()->click();
    Panel(*w).DeleteButton()->click();
  }
  EXPECT_NE(areas[0], areas[1]);
}

TEST_F(OtherFileToolsTest, MinusCeilingPreviewsTheOtherCeilingAndTakesNothingElseOfIt) {
  auto w = StartShapes();
  // A cut corner on this ceiling: its contour with the shapes has five corners.
  auto* cut = new CFigure("C", tfCutPoint, epNone, 30);
  cut->Params[1] = 30;
  Doc(*w).DopForms->Add(cut);
  w->Editor().Run([](EditScope& s) {
    s.Touch(DocumentChange::Shapes);
    s.Rebuild(Stage::Result);
  });
  prompter_.QueueFile(WriteOther(true));
  Press(*w, "dxBLBRazPotolok");
  EXPECT_EQ(LastFilter(), "QuodrelStudio (*.qdr)");
  EXPECT_TRUE(w->findChild<QAction*>("dxBLBRazPotolok")->isChecked());
  EXPECT_TRUE(Panel(*w).AddButton()->isEnabled());

  const CeilingDocument& doc = w->Document();
  const Corners asRead{{0, 0}, {0, 100}, {200, 100}, {200, 0}};
  EXPECT_EQ(CornersOf(doc.FigureWorkContour.get()), asRead);
  // This ceiling's corners with its shapes, and the other one's in file order.
  QStringList withShapes;
  for (const CPoint* corner : *doc.DopFormsContour) withShapes << QString::fromLatin1(corner->Name.c_str());
  EXPECT_EQ(withShapes.size(), 5);
  EXPECT_EQ(Items(Combo(*w, "cxCBNameP1")), withShapes);
  EXPECT_EQ(Items(Combo(*w, "cxCBNameP2")), (QStringList{"A", "B", "C", "D"}));
  EXPECT_EQ(doc.LampGroups->GetCount(), 0);

  // Every change places the preview again from the copy as read.
  Edit(*w, "cxTEL1Raznost")->setText("50");
  const Corners at50 = CornersOf(doc.FigurePoints.get());
  ASSERT_EQ(at50.size(), 4u);
  Edit(*w, "cxTEL1Raznost")->setText("120");
  EXPECT_NE(CornersOf(doc.FigurePoints.get()), at50);
  Edit(*w, "cxTEL1Raznost")->setText("50");
  EXPECT_EQ(CornersOf(doc.FigurePoints.get()), at50);
  EXPECT_EQ(CornersOf(doc.FigureWorkContour.get()), asRead);

  Panel(*w).AddButton()->click();
  ASSERT_EQ(doc.DopForms->GetCount(), 2);
  EXPECT_EQ(doc.DopForms->GetItem(1)->Type, tfRazPotolok);
  EXPECT_EQ(doc.LampGroups->GetCount(), 0);

  // The Open command's dialog offers every format again.
  prompter_.QueueFile(std::nullopt);
  Press(*w, "dxBarLargeButton2");
  EXPECT_EQ(LastFilter(), QString::fromLatin1(kOpenProjectFilter));
}

// The questions of the test, except the choice of a ceiling variant, which the
// window's own chooser asks.
class OwnChooserPrompter : public ScriptedPrompter {
 public:
  explicit OwnChooserPrompter(Prompter& own) : own_(own) {}
  int ChoosePiece(const PieceChoiceRequest& request) override { return own_.ChoosePiece(request); }

 private:
  Prompter& own_;
};

// A ceiling 500 x 100 taken off the room 100 cm up its wall AB leaves two ceilings:
// the window's chooser offers them in the language chosen.
TEST_F(OtherFileToolsTest, TheChooserOfCeilingVariantsSpeaksTheLanguageChosen) {
  auto w = StartShapes();
  w->Language().SetActiveLanguage(kLangEnglish);
  w->SetPrompter(nullptr);
  OwnChooserPrompter prompter(w->GetPrompter());
  w->SetPrompter(&prompter);
  prompter.QueueFile(WriteOther(true, 500, 100));
  Press(*w, "dxBLBRazPotolok");
  ASSERT_TRUE(Panel(*w).AddButton()->isEnabled());
  Combo(*w, "cxCBNameP1")->setEditText("A");
  Combo(*w, "cxCBNameP2")->setEditText("A");

  struct Shown {
    QString Caption, Group, Button;
    QStringList Items;
  } shown;
  int asked = 0;
  QTimer chooser;
  QObject::connect(&chooser, &QTimer::timeout, [&] {
    auto* window = qobject_cast<TfmSelectRaznostPotolok*>(QApplication::activeModalWidget());
    if (!window) return;
    ++asked;
    EXPECT_EQ(window->parentWidget(), w.get());
    shown.Caption = window->windowTitle();
    shown.Group = window->findChild<QGroupBox*>("cxGroupBox1")->title();
    shown.Button = window->findChild<QPushButton*>("cxBSelect")->text();
    QListWidget* list = window->findChild<QListWidget*>("cxLBPolygon");
    for (int i = 0; i < list->count(); ++i) shown.Items << list->item(i)->text();
    list->setCurrentRow(1);
    window->findChild<QPushButton*>("cxBSelect")->click();
  });
  chooser.start(0);
  Edit(*w, "cxTEL1Raznost")->setText("100");
  Panel(*w).AddButton()->click();
  chooser.stop();
  w->SetPrompter(&prompter_);

  ASSERT_EQ(asked, 1);
  EXPECT_EQ(shown.Caption, "Choice of ceiling variant");
  EXPECT_EQ(shown.Group, "Ceiling variants");
  EXPECT_EQ(shown.Button, "Select");
  EXPECT_EQ(shown.Items, (QStringList{"Ceiling 1", "Ceiling 2"}));
  ASSERT_EQ(w->Document().DopForms->GetCount(), 1);
  EXPECT_EQ(w->Document().DopForms->GetItem(0)->VariantIndex, 1);
}

TEST_F(OtherFileToolsTest, AFileWithoutItsDrawingOrACancelledDialogResetsTheTool) {
  auto w = StartShapes();
  const struct {
    std::optional<QString> path;
    bool refused;
  } cases[] = {{WriteOther(false), true}, {std::nullopt, false}, {dir_.filePath("missing.qdr"), true}};
  for (const auto& c : cases) {
    prompter_.ClearRecords();
    prompter_.QueueFile(c.path);
    Press(*w, "dxBLBRazPotolok");
    const auto shown = prompter_.Messages();
    if (c.refused) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].text, w->Tables().Messages.GetText(80));
      EXPECT_EQ(shown[0].caption, "Ошибка");
    } else {
      EXPECT_TRUE(shown.empty());
    }
    EXPECT_FALSE(w->findChild<QAction*>("dxBLBRazPotolok")->isChecked());
    EXPECT_FALSE(Panel(*w).AddButton()->isEnabled());
    EXPECT_EQ(w->Document().FigurePoints, nullptr);
  }
}

TEST_F(OtherFileToolsTest, PolygonFromFileOffersTwoVariantsAndItsKeysMoveOn) {
  auto w = StartShapes();
  prompter_.QueueFile(WriteOther(true));
  Press(*w, "dxBPolygonFile");
  EXPECT_EQ(LastFilter(), QString::fromLatin1(kOpenProjectFilter));
  EXPECT_TRUE(w->findChild<QAction*>("dxBCutPolygon")->isChecked());
  EXPECT_TRUE(w->findChild<QAction*>("dxBPolygonFile")->isChecked());
  EXPECT_EQ(w->PageOf<ShapesPage>().VariantPanel()->VariantChoice()->count(), 2);
  EXPECT_TRUE(Edit(*w, "cxTEL3Raznost")->isEnabled());
  EXPECT_EQ(w->Document().FigureWorkContour->GetCount(), 4);

  QLineEdit* l1 = Edit(*w, "cxTEL1Raznost");
  l1->setText(QString());
  QTest::keyClicks(l1, ".1,5.x");
  EXPECT_EQ(l1->text(), "1.5");
  const struct {
    QWidget* from;
    const char* to;
  } moves[] = {{Combo(*w, "cxCBNameP1")->lineEdit(), "cxCBNameP2"},
               {Combo(*w, "cxCBNameP2")->lineEdit(), "cxTEL1Raznost"},
               {l1, "cxTEL2Raznost"},
               {Edit(*w, "cxTEL2Raznost"), "cxTEL3Raznost"}};
  for (const auto& m : moves) {
    m.from->setFocus();
    QTest::keyClick(m.from, Qt::Key_Return);
    QWidget* focused = QApplication::focusWidget();
    const bool inTarget = focused && (focused->objectName() == m.to || focused->parent()->objectName() == m.to);
    EXPECT_TRUE(inTarget) << m.to;
  }

  // With "Минус потолок" L2 and L3 are off: Enter in L1 goes nowhere.
  prompter_.QueueFile(WriteOther(true));
  Press(*w, "dxBLBRazPotolok");
  EXPECT_FALSE(Edit(*w, "cxTEL3Raznost")->isEnabled());
  l1->setFocus();
  QTest::keyClick(l1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), l1);
}

// The help picture of each file tool, drawn as the others are: the minus-ceiling tool
// shows picture 21, "Из файла..." picture 22, each a picture of its own.
TEST_F(OtherFileToolsTest, EachFileToolShowsItsOwnHelpPicture) {
  auto w = StartShapes();
  w->show();
  const OffsetVariantPanel& variants = *w->PageOf<ShapesPage>().VariantPanel();
  const auto shown = [&variants] { return variants.Picture()->pixmap().toImage(); };
  QImage blank(OffsetHelpPictureSize(), QImage::Format_RGB32);
  blank.fill(Qt::white);
  std::vector<QImage> others;
  for (int index = 0; index < 26; ++index)
    if (index != 21 && index != 22 && !OffsetHelpPicture(index).isNull())
      others.push_back(OffsetHelpPicture(index).toImage().convertToFormat(QImage::Format_RGB32));
  ASSERT_EQ(others.size(), 24u);

  for (const auto& [tool, index] : {std::pair{"dxBLBRazPotolok", 21}, std::pair{"dxBPolygonFile", 22}}) {
    SCOPED_TRACE(tool);
    prompter_.QueueFile(WriteOther(true));
    Press(*w, tool);
    EXPECT_EQ(variants.PictureIndex(), index);
    ASSERT_TRUE(variants.Picture()->isVisible());
    const QImage picture = shown().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture.size(), OffsetHelpPictureSize());
    EXPECT_NE(picture, blank);
    for (const QImage& other : others) EXPECT_NE(picture, other);
  }
  EXPECT_NE(OffsetHelpPicture(21).toImage(), OffsetHelpPicture(22).toImage());
}

// The metres a status bar panel shows ("Периметр кривых: 7.91 м").
double PanelMetres(TfmMain& w, int panel) { return w.StatusBar().PanelText(panel).section(' ', -2, -2).toDouble(); }

// Of the ceiling's outline, the length that runs along the sides of the half
// ellipse's curve (every side of the built contour but its diameter), in metres. A
// subtracted ceiling leaves the outline's corners in whole centimetres.
double CurveOnOutline(const CPointArray& built, const CPointArray& result) {
  const auto near = [](const QPointF& p, const QLineF& side) {
    const QPointF d = side.p2() - side.p1();
    const double t = QPointF::dotProduct(p - side.p1(), d) / QPointF::dotProduct(d, d);
    const QPointF foot = side.p1() + t * d;
    return t > -0.01 && t < 1.01 && QLineF(p, foot).length() < 1;
  };
  double length = 0;
  for (int j = 0; j < result.Count(); ++j) {
    const CPoint& a = *result.GetItem(j);
    const CPoint& b = *result.GetItem((j + 1) % result.Count());
    for (int i = 0; i + 1 < built.Count(); ++i) {
      const QLineF side(built.GetItem(i)->X, built.GetItem(i)->Y, built.GetItem(i + 1)->X, built.GetItem(i + 1)->Y);
      if (near(QPointF(a.X, a.Y), side) && near(QPointF(b.X, b.Y), side)) {
        length += std::hypot(b.X - a.X, b.Y - a.Y);
        break;
      }
    }
  }
  return length * 0.01;
}

// A half ellipse whose curve another ceiling partly takes off: the curved perimeter
// the status bar shows is what is left of the curve, never more than the perimeter,
// and all of it again once that shape is gone.
TEST_F(OtherFileToolsTest, TheCurvedPerimeterCountsOnlyTheCurveLeftInTheCeiling) {
  auto w = StartShapes();
  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
  w->findChild<QSpinBox*>("dxBCountPointByEllipse")->setValue(13);
  w->findChild<QLineEdit*>("dxBR1ByEllipse")->setText("300");
  w->findChild<QLineEdit*>("dxBR2ByEllipse")->setText("200");
  Press(*w, "dxBBuildByPolCircle");
  const CeilingDocument& doc = w->Document();
  ASSERT_TRUE(doc.IsBuilt);
  ASSERT_EQ(doc.Points->Count(), 13);
  EXPECT_DOUBLE_EQ(PanelMetres(*w, 2), 7.91);
  const double whole = PanelMetres(*w, 1);

  ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
  prompter_.QueueFile(WriteOther(true, 400, 1000));
  Press(*w, "dxBLBRazPotolok");
  Combo(*w, "cxCBNameP1")->setEditText("A");
  Combo(*w, "cxCBNameP2")->setEditText("A");
  Edit(*w, "cxTEL1Raznost")->setText("0");
  prompter_.QueueChoice(0);
  Panel(*w).AddButton()->click();
  ASSERT_EQ(doc.DopForms->GetCount(), 1);
  const double perimeter = PanelMetres(*w, 1);
  const double curve = PanelMetres(*w, 2);
  ASSERT_LT(perimeter, whole);
  EXPECT_LE(curve, perimeter);
  EXPECT_GT(curve, 0);
  EXPECT_NEAR(curve, CurveOnOutline(*doc.Points, *doc.ResultContour), 0.02);

  Panel(*w).List()->setCurrentRow(0);
  Panel(*w).DeleteButton()->click();
  ASSERT_EQ(doc.DopForms->GetCount(), 0);
  EXPECT_DOUBLE_EQ(PanelMetres(*w, 2), 7.91);
}

}  // namespace
}  // namespace quodrel
