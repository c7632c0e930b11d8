/*
 * Builds the shell's menus, the ruler actions and the work-chart tool bar on the ribbon, and lists
 * the pairs of object name and handler that bind them. The builders create actions under the names
 * in shell_controls, and the command lists name the same constants, so a handler reaches only an
 * action whose name matches. The contents of the application, settings and help menus are built in
 * the ribbon's late build.
 */
#include "ui/shell/shell_controls.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>

#include "ui/shell/export_commands.h"
#include "ui/shell/help_commands.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_files.h"
#include "ui/shell/shell_startup.h"
#include "ui/shell/view_commands.h"

namespace quodrel {

using namespace shell_controls;

namespace {

// T decodes the UTF-8 captions; N turns the Latin-1 object names into QStrings.
QString T(const char* text) { return QString::fromUtf8(text); }
QString N(const char* name) { return QString::fromLatin1(name); }

}  // namespace

void BuildShellMenus(RibbonWidget& r) {
  // The buttons show at once; what their menus hold is built with the late tabs.
  QMenu* settings = r.AddQuickAccessMenu(N(kSettingsMenu), T("Настройки..."));
  QMenu* help = r.AddQuickAccessMenu(N(kHelpMenu), T("Справка"));
  r.BuildLater({}, [settings, help](RibbonWidget& r) {
    QMenu* app = r.ApplicationMenu();
    r.AddMenuAction(app, N(kNewProject), T("Новый"));
    r.AddMenuAction(app, N(kOpenProject), T("Открыть"));
    r.AddMenuAction(app, N(kSaveProject), T("Сохранить"));
    r.AddMenuAction(app, N(kSaveProjectAs), T("Сохранить как..."));
    r.AddMenuAction(app, N(kExportSvg), T("Экспорт в SVG файл..."));
    r.AddMenuAction(app, N(kExportSummary), T("Экспорт данных"));

    r.AddMenuAction(settings, N(kOpenSettings), T("Настройки..."));
    r.AddMenuAction(settings, N(order_controls::kOpenCatalogue), T("Открыть справочник фактур..."));
    settings->addSeparator();
    // The true argument makes an action checkable; corner names and layout point names start
    // checked, side and diagonal lengths start unchecked.
    r.AddMenuAction(settings, N(kCornerNames), T("Подписывать углы"), true)->setChecked(true);
    r.AddMenuAction(settings, N(kSideLengths), T("Подписывать длины сторон"), true);
    r.AddMenuAction(settings, N(kDiagonalLengths), T("Подписывать длины диагоналей"), true);
    r.AddMenuAction(settings, N(kLayoutPointNames), T("Подписывать названия точек"), true)->setChecked(true);
    QMenu* grid = r.AddSubMenu(settings, N(kGridMenu), T("Сетка"));
    r.AddMenuAction(grid, N(kShowGrid), T("Показывать сетку"), true);
    // The grid step is a plain text edit that starts at "30", 60 pixels wide.
    auto* step = new QLineEdit(T("30"));
    step->setFixedWidth(60);
    r.AddMenuEditor(grid, N(kGridStep), T("Шаг сетки"), step);
    // The settings menu sits in the application menu too, above "Выход"; the recent
    // files, which may be there already, stay last.
    app->insertMenu(r.AddMenuAction(app, N(kExit), T("Выход")), settings);

    r.AddMenuAction(help, N(kShowHelp), T("Справка"));
    r.AddMenuAction(help, N(kMailDeveloper), T("Письмо разработчику"));
    r.AddMenuAction(help, N(kProductSite), T("Сайт программы"));
    r.AddMenuAction(help, N(kMakersSite), T("Сайт производителя"));
    help->addSeparator();
    r.AddMenuAction(help, N(kShowAbout), T("О программе..."));
  });
}

// The actions are only registered here; BuildWorkChartBar looks them up by these names, so this
// must run before it.
void BuildRulerCommands(RibbonWidget& ribbon) {
  ribbon.AddAction(N(cutting_controls::kRulerTool), T("Линейка"), true);
  ribbon.AddAction(N(art_controls::kRulersVisible), T("Показывать линейки"), true);
  ribbon.AddAction(N(kClearRulers), T("Удалить линейки"));
}

QToolBar* BuildWorkChartBar(RibbonWidget& ribbon, QWidget* parent) {
  auto* bar = new QToolBar(parent);
  bar->setObjectName(N(kWorkChartBar));
  SetBaseText(bar, T("Работа с чертежом"));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The bar reuses the ribbon's own QAction objects, so a button here and its ribbon item share
  // one checked state and one handler.
  for (const char* name : {art_controls::kZoomIn, art_controls::kZoomOut, art_controls::kZoomAll})
    bar->addAction(ribbon.Action(N(name)));
  bar->addSeparator();
  for (const char* name : {cutting_controls::kRulerTool, art_controls::kRulersVisible, kClearRulers})
    bar->addAction(ribbon.Action(N(name)));
  return bar;
}

// Every lambda holds a reference to the window or to its ProjectFiles, which the window owns, so
// the commands are valid only while the window lives. The results of SaveProject and SaveProjectAs
// are dropped; kProductSite needs no window.
std::vector<RibbonCommand> ShellMenuCommands(TfmMain& w) {
  ProjectFiles& files = w.Files();
  return {
      {kNewProject, [&files] { files.NewProject(); }},
      {kOpenProject, [&files] { files.ChooseAndOpenProject(); }},
      {kSaveProject, [&files] { files.SaveProject(); }},
      {kSaveProjectAs, [&files] { files.SaveProjectAs(); }},
      {kExportSvg, [&w] { ChooseSvgExport(w); }},
      {kExportSummary, [&w] { ExportSummary(w); }},
      {kOpenSettings, [&w] { ShellStartUp::ShowSettingsDialog(w); }},
      {kShowHelp, [&w] { ShowHelp(w); }},
      {kShowAbout, [&w] { ShowAbout(w); }},
      {kExit, [&w] { w.close(); }},
      {kMailDeveloper, [&w] { MailDeveloper(w); }},
      {kMakersSite, [&w] { OpenMakersSite(w); }},
      {kProductSite, [] { OpenProductSite(); }},
  };
}

// The names are the ones BuildRulerCommands and BuildWorkChartBar use, so the tool bar buttons and
// their ribbon items run these handlers.
std::vector<RibbonCommand> ViewCommands::Commands() {
  return {
      {art_controls::kZoomIn, [this] { ZoomIn(); }},
      {art_controls::kZoomOut, [this] { ZoomOut(); }},
      {art_controls::kZoomAll, [this] { ZoomAll(); }},
      {cutting_controls::kRulerTool, [this] { ChooseRulerTool(); }},
      {art_controls::kRulersVisible, [this] { ToggleRulers(); }},
      {kClearRulers, [this] { ClearRulers(); }},
  };
}

}  // namespace quodrel
