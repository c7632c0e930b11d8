#include "ui/shell/view_commands.h"

#include <QAction>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

#include "drawing/view_rulers.h"
#include "model/document_editor.h"
#include "ui/pages/page_rules.h"
#include "ui/shell/main_window.h"

namespace quodrel {

namespace {

QString N(const char* name) { return QString::fromLatin1(name); }

}  // namespace

ViewCommands::ViewCommands(TfmMain& window) : QObject(&window), window_(window) { FollowSwitches(); }

std::vector<RibbonCommand> ViewCommands::Commands() {
  return {
      {"dxBBZoomIn", [this] { dxBBZoomInClick(); }},
      {"dxBBZoomOut", [this] { dxBBZoomOutClick(); }},
      {"dxBBZoomAll", [this] { dxBBZoomAllClick(); }},
      {"dxBRuler", [this] { dxBRulerClick(); }},
      {"BBRulerVisible", [this] { BBRulerVisibleClick(); }},
      {"BBRulerClear", [this] { BBRulerClearClick(); }},
  };
}

// The switches follow their buttons however these are set (clicks, the per-user
// settings, the reset), and every change repaints.
void ViewCommands::FollowSwitches() {
  RibbonWidget& ribbon = *window_.Ribbon();
  const auto follow = [this, &ribbon](const char* name, bool DrawingOptions::*field) {
    connect(&ribbon.RequireAction(N(name)), &QAction::toggled, this, [this, field](bool down) {
      window_.ViewOptions().*field = down;
      RepaintShownPage();
    });
  };
  follow("cxBETextNamePoint", &DrawingOptions::NamePoint);
  follow("cxBETextLineLen", &DrawingOptions::LengthLine);
  follow("cxBETextLenDiagonal", &DrawingOptions::LengthDiagon);
  follow("dxBNamePointRasskroy", &DrawingOptions::NamePointRask);
  follow("dxBBShowSetka", &DrawingOptions::GridVisible);
  follow("BBRulerVisible", &DrawingOptions::RulersVisible);
  follow("dxBRuler", &DrawingOptions::RulerTool);

  auto& step = ribbon.Require<QLineEdit>(N("dxBEShagSetki"));
  step.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &step));
  connect(&step, &QLineEdit::textChanged, this, [this](const QString& text) {
    window_.ViewOptions().GridStep = text;
    RepaintShownPage();
  });
}

void ViewCommands::RepaintShownPage() { window_.Page(window_.Pages()->currentIndex()).RepaintViews(); }

void ViewCommands::dxBBZoomInClick() { window_.Page(window_.Pages()->currentIndex()).ZoomIn(); }
void ViewCommands::dxBBZoomOutClick() { window_.Page(window_.Pages()->currentIndex()).ZoomOut(); }
void ViewCommands::dxBBZoomAllClick() { window_.Page(window_.Pages()->currentIndex()).ZoomAll(); }

void ViewCommands::dxBRulerClick() {
  window_.Ribbon()->RequireAction(N("BBRulerVisible")).setChecked(true);
  const int page = window_.Pages()->currentIndex();
  if (page >= kPageBaseDrawing && page <= kPageCutting)
    window_.Editor().Run([page](EditScope& s) { EnsureRulerList(s.Doc, page - 1); });
  RepaintShownPage();
}

void ViewCommands::BBRulerVisibleClick() {
  RibbonWidget& ribbon = *window_.Ribbon();
  ribbon.RequireAction(N("dxBRuler")).setChecked(ribbon.RequireAction(N("BBRulerVisible")).isChecked());
  RepaintShownPage();
}

void ViewCommands::BBRulerClearClick() {
  const int page = window_.Pages()->currentIndex();
  window_.Editor().Run([page](EditScope& s) {
    ClearPageRulers(s.Doc, page);
    s.Touch(DocumentChange::Rulers);
  });
  RepaintShownPage();
}

}  // namespace quodrel
