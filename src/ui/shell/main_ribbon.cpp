#include "ui/shell/main_ribbon.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolBar>

#include "ui/pages/art_page_controls.h"
#include "ui/pages/cutting_page_controls.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

constexpr auto kLarge = RibbonItemSize::Large;
constexpr auto kSmall = RibbonItemSize::Small;

QString T(const char* text) { return QString::fromUtf8(text); }
QString N(const char* name) { return QString::fromLatin1(name); }

QSpinBox* IntSpin(int minimum, int maximum, int value) {
  auto* spin = new QSpinBox;
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  spin->setFixedWidth(70);
  return spin;
}

QLineEdit* LineEdit(const char* text, int width) {
  auto* edit = new QLineEdit(T(text));
  edit->setFixedWidth(width);
  return edit;
}

void BuildOrderTab(RibbonWidget& r) {
  const int tab = r.AddTab(N(kRibbonTabNames[0]), T("Информация о заказе"));
  QWidget* g = r.AddGroup(tab, N("dxBMBarFactura"), T("Фактура"));
  r.AddCombo(g, N("dxMaterial"), T("Материал"), false, 260);
  r.AddCombo(g, N("dxBEColorFactura"), T("Цвет"), true, 260);
}

void BuildBaseDrawingTab(RibbonWidget& r) {
  const int tab = r.AddTab(N(kRibbonTabNames[1]), T("Базовый чертеж"));

  QWidget* g = r.AddGroup(tab, N("dxBMBarPoints"), T("Вершины"));
  r.AddButton(g, N("dxBBBuild"), T("Применить"));
  r.AddEditor(g, N("dxBEWord"), T("Последний угол"), LineEdit("C", 60));
  r.AddEditor(g, N("dxBECountPoints"), T("Количество углов"), IntSpin(3, 32000, 3));
  r.AddButton(g, N("dxBLBUserEdit"), T("Ручное построение"));

  g = r.AddGroup(tab, N("dxBMBarOprionOper"), T("Операции"));
  r.AddButton(g, N("dxBBShags"), T("Построить пошагово"));
  r.AddButton(g, N("dxBBRotate"), T("Повернуть"));
  // The mirror toggle is on no bar: project files set it and every build applies it.
  r.AddAction(N("dxBBInvert"), T("Отразить"), true);

  g = r.AddGroup(tab, N("dxBMBarBaseEllipse"), T("Быстрое построение"));
  r.AddEditor(g, N("dxBCountPointByEllipse"), T("Количество углов"), IntSpin(3, 32000, 3));
  r.AddEditor(g, N("dxBR1ByEllipse"), T("Радиус 1/Сторона 1"), LineEdit("0", 60));
  r.AddEditor(g, N("dxBR2ByEllipse"), T("Радиус 2/Сторона 2"), LineEdit("0", 60));
  r.AddButton(g, N("dxBBuildByCircle"), T("Построить Эллипс"));
  r.AddButton(g, N("dxBBuildByPolCircle"), T("Построить Полуэллипс"));
}

// A tool button with the drop-down menu of its variants; all are check buttons.
void AddTool(RibbonWidget& r, QWidget* group, const char* name, const char* caption,
             std::initializer_list<std::pair<const char*, const char*>> variants = {}) {
  QAction* tool = r.AddButton(group, N(name), T(caption), kLarge, true);
  for (const auto& [variantName, variantCaption] : variants) r.AddVariant(tool, N(variantName), T(variantCaption), true);
}

void BuildShapesTab(RibbonWidget& r) {
  const int tab = r.AddTab(N(kRibbonTabNames[2]), T("Дополнительные формы"));

  QWidget* g = r.AddGroup(tab, N("dxBMBarOptionLine"), T("Дополнительные стороны"));
  AddTool(r, g, "dxBTriangleInOut", "Треугольник", {{"dxBOut", "Наружу"}, {"dxBIn", "Внутрь"}, {"dxBCut", "Вырез"}});
  AddTool(r, g, "dxBRectInOut", "Прямоугольник",
          {{"dxBOutRect", "Наружу"}, {"dxBInRect", "Внутрь"}, {"dxBCutRectPM", "Вырез"}});
  AddTool(r, g, "dxBDelPoint", "Удалить угол");
  AddTool(r, g, "dxBCutPoint", "Срезать угол");
  AddTool(r, g, "dxBArc", "Дуга", {{"dxBOutArc", "Наружу"}, {"dxBInArc", "Внутрь"}});
  AddTool(r, g, "dxBLBRoundPoint", "Скруглить угол", {{"dxBRoundAngleOut", "Наружу"}, {"dxBRoundAngleIn", "Внутрь"}});
  AddTool(r, g, "dxBLBNewPoint", "Точка");

  g = r.AddGroup(tab, N("dxBMBarVirez"), T("Вырезы"));
  AddTool(r, g, "dxBCutEllipse", "Круг", {{"dxBBCircle", "Круг"}, {"dxBBEllipse", "Эллипс"}});
  AddTool(r, g, "dxBCutPolygon", "Многоугольник", {{"dxBBPolygonUser", "Ручной ввод"}, {"dxBPolygonFile", "Из файла..."}});
  AddTool(r, g, "dxBRazrez", "Разрез");
  AddTool(r, g, "dxBLBRazPotolok", "Минус потолок");

  g = r.AddGroup(tab, N("dxBMOtherOptionForms"), T("Прочие"));
  AddTool(r, g, "dxBLBUroven", "Уровень");
  AddTool(r, g, "dxBLArcManual", "Криволинейный участок");
  AddTool(r, g, "dxBLBMoveLine", "Сдвиг стены");
  AddTool(r, g, "dxBLBLamp", "Светильник");
}

void BuildPrintTab(RibbonWidget& r) {
  const int tab = r.AddTab(N(kRibbonTabNames[5]), T("Печать"));

  QWidget* g = r.AddGroup(tab, N("dxBMBarPrintForms"), T("Печать бланков"));
  auto* sheets = new QActionGroup(&r);
  sheets->addAction(r.AddButton(g, N("dxBPrinterClient"), T("Для клиента"), kLarge, true));
  sheets->addAction(r.AddButton(g, N("dxBPrinterArt"), T("Для клиента ART"), kLarge, true));
  sheets->addAction(r.AddButton(g, N("dxBBPrintZakazProizv"), T("Рисунок"), kLarge, true));
  sheets->addAction(r.AddButton(g, N("dxBPrinterIspoln"), T("Для производителя Раскрой"), kLarge, true));
  sheets->addAction(r.AddButton(g, N("dxBPrinterIspolnPolotna"), T("Для производителя Раскрой по полотнам"), kLarge, true));
  sheets->addAction(r.AddButton(g, N("dxBPrinterIspolnKord"), T("Для производителя Единый раскрой"), kLarge, true));
  sheets->addAction(r.AddButton(g, N("dxBPrintImageMontage"), T("Для монтажников"), kLarge, true));
  sheets->addAction(r.AddAction(N("dxBPrinterIspolnTableKoord"), T("Таблица координат"), true));
  r.Action(N("dxBPrinterClient"))->setChecked(true);
  r.AddAction(N("dxBarLargeButton4"), T("Сохранить рисунок"));  // on no bar
  QAction* variants = r.AddButton(g, N("dxBarSubItem12"), T("Варианты печатных форм для координат"));
  auto* xyVariants = new QActionGroup(&r);
  for (int i = 1; i <= 3; ++i)
    xyVariants->addAction(r.AddVariant(variants, QStringLiteral("dxBBPrintXYVar%1").arg(i),
                                       T("Вариант ") + QString::number(i), true));
  xyVariants->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

  g = r.AddGroup(tab, N("dxBMBarPrintSettings"), T("Настройки"));
  // Clicking the button prints; its menu prints or saves the pages as pictures.
  QAction* print = r.AddButton(g, N("dxBPrint"), T("Печатать"), kLarge);
  r.AddVariant(print, N("BBInPrinter"), T("На принтер"));
  r.AddVariant(print, N("BBFile"), T("В файл"));
  r.AddButton(g, N("dxBCopyInClipboard"), T("Копировать чертеж"));
  r.AddButton(g, N("dxBarLargeButton6"), T("Настройки"));
  r.AddButton(g, N("dxBWritePoint"), T("Подписывать углы"), kSmall, true)->setChecked(true);
  r.AddButton(g, N("dxBViewDiagon"), T("Показывать диагонали"), kSmall, true)->setChecked(true);
  r.AddButton(g, N("dxBDrawLengthLinePrint"), T("Подписывать длины сторон"), kSmall, true)->setChecked(true);
}

void BuildMenus(RibbonWidget& r) {
  QMenu* app = r.ApplicationMenu();
  r.AddMenuAction(app, N("dxBarLargeButton1"), T("Новый"));
  r.AddMenuAction(app, N("dxBarLargeButton2"), T("Открыть"));
  r.AddMenuAction(app, N("dxBarLargeButton3"), T("Сохранить"));
  r.AddMenuAction(app, N("dxBarLargeButton18"), T("Сохранить как..."));
  r.AddMenuAction(app, N("BLBExportInSVG"), T("Экспорт в SVG файл..."));
  r.AddMenuAction(app, N("dxBLBExport"), T("Экспорт данных"));

  QMenu* settings = r.AddQuickAccessMenu(N("dxBarSubItemSettings"), T("Настройки..."));
  r.AddMenuAction(settings, N("dxBarButton8"), T("Настройки..."));
  r.AddMenuAction(settings, N("BBOpenListFactura"), T("Открыть справочник фактур..."));
  settings->addSeparator();
  r.AddMenuAction(settings, N("cxBETextNamePoint"), T("Подписывать углы"), true)->setChecked(true);
  r.AddMenuAction(settings, N("cxBETextLineLen"), T("Подписывать длины сторон"), true);
  r.AddMenuAction(settings, N("cxBETextLenDiagonal"), T("Подписывать длины диагоналей"), true);
  r.AddMenuAction(settings, N("dxBNamePointRasskroy"), T("Подписывать названия точек"), true)->setChecked(true);
  QMenu* grid = r.AddSubMenu(settings, N("dxBarSubItemSetka"), T("Сетка"));
  r.AddMenuAction(grid, N("dxBBShowSetka"), T("Показывать сетку"), true);
  r.AddMenuEditor(grid, N("dxBEShagSetki"), T("Шаг сетки"), LineEdit("30", 60));
  app->insertMenu(app->actions().value(app->actions().size() - 1), settings);

  r.AddMenuAction(app, N("dxBExit"), T("Выход"));

  QMenu* help = r.AddQuickAccessMenu(N("dxBarSubItemHelp"), T("Справка"));
  r.AddMenuAction(help, N("dxBarLargeButton11"), T("Справка"));
  r.AddMenuAction(help, N("dxBarLargeButton14"), T("Письмо разработчику"));
  r.AddMenuAction(help, N("dxBarLargeButton13"), T("Сайт программы"));
  r.AddMenuAction(help, N("dxBLBSite"), T("Сайт производителя"));
  help->addSeparator();
  r.AddMenuAction(help, N("dxBarLargeButton12"), T("О программе..."));
}

}  // namespace

void BuildMainRibbon(RibbonWidget& ribbon) {
  BuildOrderTab(ribbon);
  BuildBaseDrawingTab(ribbon);
  BuildShapesTab(ribbon);
  BuildCuttingTab(ribbon);
  BuildArtTab(ribbon);
  BuildPrintTab(ribbon);
  BuildMenus(ribbon);

  ribbon.AddAction(N("dxBRuler"), T("Линейка"), true);
  ribbon.AddAction(N("BBRulerVisible"), T("Показывать линейки"), true);
  ribbon.AddAction(N("BBRulerClear"), T("Удалить линейки"));

  // As the window is designed: these appear at its first show.
  for (const char* name : kFirstShowCommands) ribbon.SetItemVisible(N(name), false);
  ribbon.SetTabVisible(kArtTabIndex, false);
}

QToolBar* BuildWorkChartBar(RibbonWidget& ribbon, QWidget* parent) {
  auto* bar = new QToolBar(parent);
  bar->setObjectName(N("dxBMWorkChart"));
  bar->setWindowTitle(T("Работа с чертежом"));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const char* name : {"dxBBZoomIn", "dxBBZoomOut", "dxBBZoomAll"}) bar->addAction(ribbon.Action(N(name)));
  bar->addSeparator();
  for (const char* name : {"dxBRuler", "BBRulerVisible", "BBRulerClear"}) bar->addAction(ribbon.Action(N(name)));
  return bar;
}

}  // namespace quodrel
