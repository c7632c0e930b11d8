/*
 * Binds the ribbon's view switches to the window's DrawingOptions and runs the zoom and ruler
 * commands on the page the window's page stack shows. The constructor wires the switches at once.
 * The label switches and the grid-step edit sit on late-built ribbon items, so they are wired in a
 * WhenBuilt callback. Every switch change and every command ends in RepaintShownPage.
 */
#include "ui/shell/view_commands.h"

#include <QAction>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

#include "model/ruler_commands.h"
#include "ui/pages/page_rules.h"
#include "ui/shell/main_window.h"
#include "ui/shell/shell_controls.h"

namespace quodrel {

namespace {

// Control names are plain Latin-1 text.
QString N(const char* name) { return QString::fromLatin1(name); }

}  // namespace

using namespace shell_controls;

// Parented to the window, so it is destroyed with it. The ribbon must already exist, because
// FollowSwitches requires its actions.
ViewCommands::ViewCommands(TfmMain& window) : QObject(&window), window_(window) { FollowSwitches(); }

// The switches follow their buttons however these are set (clicks, the per-user
// settings, the reset), and every change repaints. Those of the settings menu are
// followed once the menu is built, with the ribbon's late tabs.
void ViewCommands::FollowSwitches() {
  RibbonWidget& ribbon = *window_.Ribbon();
  // The member pointer lets one lambda serve every bool field; each connection captures its own
  // field.
  const auto follow = [this, &ribbon](const char* name, bool DrawingOptions::*field) {
    connect(&ribbon.RequireAction(N(name)), &QAction::toggled, this, [this, field](bool down) {
      window_.ViewOptions().*field = down;
      RepaintShownPage();
    });
  };
  follow(art_controls::kRulersVisible, &DrawingOptions::RulersVisible);
  follow(cutting_controls::kRulerTool, &DrawingOptions::RulerTool);

  ribbon.WhenBuilt(this, [this, &ribbon, follow] {
    follow(kCornerNames, &DrawingOptions::NamePoint);
    follow(kSideLengths, &DrawingOptions::LengthLine);
    follow(kDiagonalLengths, &DrawingOptions::LengthDiagon);
    follow(kLayoutPointNames, &DrawingOptions::NamePointRask);
    follow(kShowGrid, &DrawingOptions::GridVisible);

    auto& step = ribbon.Require<QLineEdit>(N(kGridStep));
    // Accepts digits only, and the empty text also passes, so GridStep may be empty. The validator
    // is owned by the edit.
    step.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &step));
    connect(&step, &QLineEdit::textChanged, this, [this](const QString& text) {
      window_.ViewOptions().GridStep = text;
      RepaintShownPage();
    });
  });
}

void ViewCommands::RepaintShownPage() { window_.Page(window_.Pages()->currentIndex()).RepaintViews(); }

void ViewCommands::ZoomIn() { window_.Page(window_.Pages()->currentIndex()).ZoomIn(); }
void ViewCommands::ZoomOut() { window_.Page(window_.Pages()->currentIndex()).ZoomOut(); }
void ViewCommands::ZoomAll() { window_.Page(window_.Pages()->currentIndex()).ZoomAll(); }

void ViewCommands::ChooseRulerTool() {
  // Checking the visibility switch fires its toggled handler, which sets RulersVisible and
  // repaints.
  window_.Ribbon()->RequireAction(N(art_controls::kRulersVisible)).setChecked(true);
  const int page = window_.Pages()->currentIndex();
  // Only the pages from the base drawing to the cutting page get a ruler list, and the list index
  // is the page index less one.
  if (page >= kPageBaseDrawing && page <= kPageCutting) PrepareRulerList(window_.Editor(), page - 1);
  RepaintShownPage();
}

void ViewCommands::ToggleRulers() {
  RibbonWidget& ribbon = *window_.Ribbon();
  // The tool follows the visibility switch, so hiding the rulers also turns the tool off.
  ribbon.RequireAction(N(cutting_controls::kRulerTool))
      .setChecked(ribbon.RequireAction(N(art_controls::kRulersVisible)).isChecked());
  RepaintShownPage();
}

void ViewCommands::ClearRulers() {
  ClearRulersOfPage(window_.Editor(), window_.Pages()->currentIndex());
  RepaintShownPage();
}

}  // namespace quodrel
