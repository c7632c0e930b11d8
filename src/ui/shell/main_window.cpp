#include "ui/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/dialogs/prompter_dialog.h"
#include "ui/widgets/ribbon_widget.h"
#include "settings/factura_database.h"
#include "settings/language_dispatcher.h"
#include "ui/shell/main_ribbon.h"
#include "ui/pages/page_rules.h"
#include "ui/dialogs/progress_window.h"

namespace quodrel {

namespace {

// The pages of cxPageControl1 in tab order.
constexpr std::array<const char*, kPageCount> kPageNames = {"cxTabSheet1", "cxTabSheet2",  "cxTabSheet3",
                                                            "cxTabSheet4", "cxTabSheet24", "cxTabSheet5"};

}  // namespace

TfmMain::~TfmMain() {
  qApp->removeEventFilter(this);
  // The widgets outlive the document and the texts that their handlers use (the
  // base class deletes them after the members are gone, and hiding them on the way
  // moves the focus): from here on no widget may run a handler.
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

void TfmMain::BuildForm() {
  setObjectName(QStringLiteral("fmMain"));
  resize(1200, 800);
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  ribbon_ = new RibbonWidget(central);
  BuildMainRibbon(*ribbon_);
  layout->addWidget(ribbon_);

  cxPageControl1_ = new QStackedWidget(central);
  cxPageControl1_->setObjectName(QStringLiteral("cxPageControl1"));
  for (const char* name : kPageNames) {
    auto* page = new QWidget(cxPageControl1_);
    page->setObjectName(QString::fromLatin1(name));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    cxPageControl1_->addWidget(page);
  }
  layout->addWidget(cxPageControl1_, 1);
  setCentralWidget(central);
  BuildStatusBar();
  BuildBaseDrawingPage();
  ConnectCommands();
}

void TfmMain::BuildStatusBar() {
  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("dxRibbonStatusBar1"));
  for (size_t i = 0; i < statusPanels_.size(); ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("dxRibbonStatusBar1Panel%1").arg(i));
    panel->setMinimumWidth(i == 0 ? 260 : 150);
    bar->addWidget(panel, i == 0 ? 2 : 1);
    statusPanels_[i] = panel;
  }
  workChartBar_ = BuildWorkChartBar(*ribbon_, bar);
  bar->addPermanentWidget(workChartBar_);
  setStatusBar(bar);
}

void TfmMain::ConnectCommands() {
  ribbon_->SetTabChangingHandler([this](int newTab, bool& allow) { dxRibbon1TabChanging(newTab, allow); });
  const auto on = [this](const char* name, std::function<void()> handler) {
    ribbon_->OnTriggered(QString::fromLatin1(name), this, std::move(handler));
  };
  on("dxBarLargeButton1", [this] { dxBarLargeButton1Click(); });
  on("dxBarLargeButton3", [this] { dxBarLargeButton3Click(); });
  on("dxBarLargeButton18", [this] { dxBarLargeButton18Click(); });
  SetProjectWriter(writeProject_);
  on("dxBarLargeButton11", [this] { dxBarLargeButton11Click(); });
  on("dxBarLargeButton12", [this] { dxBarLargeButton12Click(); });
  on("dxBExit", [this] { dxBExitClick(); });
  on("dxBBBuild", [this] { dxBBBuildClick(); });
  ConnectViewCommands();
  connect(ribbon_, &RibbonWidget::RecentFileTriggered, this,
          [this](int index) { OpenProjectFile(ribbon_->RecentFiles().value(index)); });
  ConnectPanelCommands();
  ConnectAnglesAndSteps();
  ConnectRibbonEdits();
  ConnectKeyboard();
  ConnectCuttingCommands();
}

void TfmMain::SetPrompter(Prompter* prompter) { prompter_ = prompter ? prompter : dialogPrompter_.get(); }

ProgressSink& TfmMain::Progress() { return fmProgressBar_ ? *fmProgressBar_ : ProgressSink::Null(); }

QWidget* TfmMain::OrderPageHost() const { return cxPageControl1_->widget(kPageOrder); }

void TfmMain::SetOrderPage(QWidget* page) {
  OrderPageHost()->layout()->addWidget(page);
  for (const char* name : kHiddenOrderButtons)
    if (auto* button = page->findChild<QWidget*>(QString::fromLatin1(name))) button->hide();
  ApplyComponentTexts();
}

QString TfmMain::StatusPanelText(int panel) const {
  return panel >= 0 && panel < static_cast<int>(statusPanels_.size()) ? statusPanels_[size_t(panel)]->text() : QString();
}

QStringList TfmMain::RecentFiles() const { return ribbon_->RecentFiles(); }

QString TfmMain::NewDocumentName() const { return tables_.LangTexts[4]; }

}  // namespace quodrel
