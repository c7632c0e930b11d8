#include "ui/shell/main_ribbon.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>

#include "ui/pages/measure_page_controls.h"
#include "ui/pages/order_page_controls.h"
#include "ui/pages/print_page_controls.h"
#include "ui/shell/shell_controls.h"
#include "ui/pages/shapes_page_controls.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

constexpr auto kLarge = RibbonItemSize::Large;
constexpr auto kSmall = RibbonItemSize::Small;

QString T(const char* text) { return QString::fromUtf8(text); }
QString N(const char* name) { return QString::fromLatin1(name); }

QDoubleSpinBox* RealSpin(double minimum, double maximum) {
  auto* spin = new QDoubleSpinBox;
  spin->setRange(minimum, maximum);
  spin->setDecimals(1);
  spin->setFixedWidth(70);
  return spin;
}

QLineEdit* LineEdit(const char* text, int width) {
  auto* edit = new QLineEdit(T(text));
  edit->setFixedWidth(width);
  return edit;
}

void BuildCuttingTab(RibbonWidget& r) {
  const int tab = r.AddTab(N(kRibbonTabNames[3]), T("Расчет площади"));

  QWidget* g = r.AddGroup(tab, N("dxBMBarBeginParam"), T("Начальные параметры"));
  QComboBox* side = r.AddCombo(g, N("dxBCLineRaskr"), T("Относительно отрезка"), true, 80);
  side->setEditText(N("AB"));
  QAction* points = r.AddButton(g, N("dxBLBOtstupPoint"), T("Отступы от точек"), kLarge, true);
  QMenu* pointsMenu = r.ButtonMenu(points, N("dxRPMOtstupPoint"));
  r.AddMenuEditor(pointsMenu, N("dxBEOtstupP1"), T("Отступ P1"), LineEdit("0", 60));
  r.AddMenuEditor(pointsMenu, N("dxBEOtstupP2"), T("Отступ P2"), LineEdit("0", 60));
  QAction* shift = r.AddButton(g, N("dxBTypeOtstup"), T("Отступ шва от отрезка"), kLarge, true);
  QMenu* shiftMenu = r.ButtonMenu(shift, N("dxRPMOtstupShov"));
  r.AddMenuEditor(shiftMenu, N("dxBEOtstupUp"), T("Отступить вверх"), LineEdit("0", 60));
  r.AddMenuEditor(shiftMenu, N("dxBEOtstupDown"), T("Отступить вниз"), LineEdit("0", 60));
  QAction* multi = r.AddButton(g, N("dxBLBMultiFactura"), T("Многофактурность"), kLarge, true);
  r.AddVariant(multi, N("dxBBAutoMF"), T("Автоматические швы"), true)->setEnabled(false);
  r.AddVariant(multi, N("dxBBUserMF"), T("Пользовательские швы"), true);
  r.AddButton(g, N("dxBBOptimizeRaskroy"), T("Оптимизация раскроя"), kLarge, true);

  g = r.AddGroup(tab, N("dxBMBarPolotVector"), T("Расположение полотен"));
  auto* types = new QActionGroup(&r);
  const char* const captions[] = {"Полотна параллельны отрезку", "Полотна перпендикулярны отрезку",
                                  "Полотно по центру отрезка",   "Шов по центру отрезка",
                                  "Полотно по центру помещения", "Шов по центру помещения"};
  for (int i = 0; i < 6; ++i) {
    if (i == 3) r.AddColumnBreak(g);
    QAction* type = r.AddButton(g, QStringLiteral("dxBTypeRaskroy%1").arg(i + 1), T(captions[i]), kSmall, true);
    types->addAction(type);
  }
  r.Action(N("dxBTypeRaskroy1"))->setChecked(true);
}

void BuildArtTab(RibbonWidget& r) {
  const int tab = r.AddTab(N(kRibbonTabNames[4]), T("Арт-печать"));

  QWidget* g = r.AddGroup(tab, N("dxBMBarArtImage"), T("Картинка"));
  r.AddButton(g, N("BLBLoadImage"), T("Загрузить"));
  r.AddButton(g, N("BLBDelImage"), T("Удалить"));
  r.AddButton(g, N("BLBLayerUp"), T("На уровень выше"), kSmall);
  r.AddButton(g, N("BLBLayerDown"), T("На уровень ниже"), kSmall);
  QAction* save = r.AddButton(g, N("BLBSaveartInFile"), T("Сохранить"));
  r.AddVariant(save, N("BLBSaveARTNoStreach"), T("Весь чертеж (не растянутый)"));
  r.AddVariant(save, N("BLBSaveARTStreach"), T("Весь чертеж (растянутый)"));
  r.AddVariant(save, N("BLBSaveARTPolotnaNoStreach"), T("Каждое полотно отдельно (не растянутые)"));
  r.AddVariant(save, N("BLBSaveARTPolotnaStreach"), T("Каждое полотно отдельно (растянутые)"));

  g = r.AddGroup(tab, N("dxBMBarArtOperations"), T("Операции с картинкой"));
  auto* rotate = RealSpin(-360, 360);
  r.AddEditor(g, N("BSERotate"), T("Повернуть"), rotate);
  r.AddEditor(g, N("BSEWidth"), T("Ширина"), RealSpin(-1e9, 1e9));
  r.AddEditor(g, N("BSEHeight"), T("Высота"), RealSpin(-1e9, 1e9));
  r.AddColumnBreak(g);
  r.AddButton(g, N("dxBBProp"), T("Пропорционально"), kSmall, true);
  r.AddColumnBreak(g);
  r.AddButton(g, N("BLBArtRotate"), T("Повернуть"), kSmall, true);
  r.AddButton(g, N("BLBArtCrop"), T("Обрезать"), kSmall, true);
  r.AddButton(g, N("BLBArtTransperent"), T("Прозрачность"), kSmall, true);
  r.AddColumnBreak(g);
  r.AddCombo(g, N("CBArtLine1"), T("Сторона 1"), false, 70);
  r.AddCombo(g, N("CBArtLine2"), T("Сторона 2"), false, 70);
  r.AddColumnBreak(g);
  r.AddEditor(g, N("BSEArtVal1"), T("Отступ 1"), RealSpin(-1e9, 1e9));
  r.AddEditor(g, N("BSEArtVal2"), T("Отступ 2"), RealSpin(-1e9, 1e9));
  r.AddColumnBreak(g);
  r.AddButton(g, N("LBArtCentr"), T("По центру"), kSmall);
  r.AddButton(g, N("BLBInvertImage"), T("Отразить картинку"), kSmall);
  r.AddButton(g, N("BLBInvertArtPotolok"), T("Отразить чертеж"), kSmall, true);

  g = r.AddGroup(tab, N("dxBMBarArtComment"), T("Комментарий для фотопечати"));
  r.AddButton(g, N("BLBCommentArtClinet"), T("Для клиента"));
  r.AddButton(g, N("BLBCommentArtProizv"), T("Для производителя"));

  g = r.AddGroup(tab, N("dxBMBarArtZoom"), T("Масштаб"));
  r.AddButton(g, N("dxBBZoomIn"), T("Увеличить"), kSmall);
  r.AddButton(g, N("dxBBZoomOut"), T("Уменьшить"), kSmall);
  r.AddButton(g, N("dxBBZoomAll"), T("Весь чертеж"), kSmall);
}

}  // namespace

void BuildMainRibbon(RibbonWidget& ribbon) {
  order_controls::BuildOrderTab(ribbon);
  measure_controls::BuildBaseDrawingTab(ribbon);
  shapes_controls::BuildShapesTab(ribbon, kRibbonTabNames[2]);
  BuildCuttingTab(ribbon);
  BuildArtTab(ribbon);
  print_controls::BuildPrintTab(ribbon);
  BuildShellMenus(ribbon);
  BuildRulerCommands(ribbon);

  // As the window is designed: these appear at its first show.
  for (const char* name : kFirstShowCommands) ribbon.SetItemVisible(N(name), false);
  ribbon.SetTabVisible(kArtTabIndex, false);
}

}  // namespace quodrel
