/*
 * Builds a ribbon: a strip of checkable tab buttons over a stack of scrollable pages, each page
 * holding framed groups of large buttons and columns of up to three small items. Every button
 * shows a QAction kept by name, and editors are kept by name too. Tabs queued with BuildLater are
 * built when first needed. Handlers and visibility set for items not built yet are kept until the
 * item appears. Handlers run through RunGuarded.
 */
#include "ui/widgets/ribbon_widget.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "ui/widgets/elided_label.h"

namespace quodrel {

namespace {

// Small items stacked in one column before SmallSlot opens the next.
constexpr int kSmallPerColumn = 3;
constexpr int kLargeButtonHeight = 66;
constexpr int kGroupRowHeight = 72;

// A large button's caption on two lines, broken at the space nearest the middle.
QString TwoLines(const QString& text) {
  const qsizetype middle = text.size() / 2;
  qsizetype best = -1;
  // Only a strictly nearer space replaces best, so on a tie the first space found stays. For "Add
  // new shape" (13 characters, middle 6), the spaces at 3 and 7 are 3 and 1 away, so 7 wins: "Add
  // new\nshape".
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] == u' ' && (best < 0 || qAbs(i - middle) < qAbs(best - middle))) best = i;
  // Text with no space, or shorter than 12 characters, stays on one line.
  if (best < 0 || text.size() < 12) return text;
  QString wrapped = text;
  wrapped[best] = u'\n';
  return wrapped;
}

}  // namespace

// ---------------------------------------------------------------- RibbonWidget

RibbonWidget::RibbonWidget(QWidget* parent) : QWidget(parent) {
  // The top strip holds the application-menu button, the tab buttons and the design's name; the
  // page stack and a sunken line follow below it.
  setObjectName(QString::fromLatin1(kRibbonName));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  auto* strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("RibbonTabStrip"));
  tabStrip_ = new QHBoxLayout(strip);
  tabStrip_->setContentsMargins(4, 2, 4, 0);
  tabStrip_->setSpacing(2);

  auto* appButton = new QToolButton(strip);
  appButton->setObjectName(QString::fromLatin1(kApplicationButtonName));
  appMenu_ = new QMenu(appButton);
  appMenu_->setObjectName(QStringLiteral("dxBarApplicationMenu1"));
  SetBaseText(appMenu_, QStringLiteral("Файл"));
  appButton->setDefaultAction(appMenu_->menuAction());
  appButton->setPopupMode(QToolButton::InstantPopup);
  appButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tabStrip_->addWidget(appButton);
  // The separator divides the menu: PlaceInMenu inserts above it and SetRecentFiles appends below
  // it. It stays hidden while there are no recent files.
  recentSeparator_ = appMenu_->addSeparator();
  recentSeparator_->setVisible(false);

  tabButtons_ = new QHBoxLayout();
  tabButtons_->setSpacing(0);
  tabStrip_->addLayout(tabButtons_);
  // The design's name takes the room right of the tabs; a long path is shown cut
  // short in its middle, so that it never widens the window.
  documentName_ = new ElidedLabel(strip);
  documentName_->setObjectName(QStringLiteral("DocumentName"));
  documentName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  documentName_->SetElideMode(Qt::ElideMiddle);
  tabStrip_->addWidget(documentName_, 1);
  tabStrip_->addSpacing(12);
  outer->addWidget(strip);

  pages_ = new QStackedWidget(this);
  pages_->setObjectName(QStringLiteral("RibbonPages"));
  // Room for a scroll bar under the groups of a tab wider than the window.
  pages_->setFixedHeight(kGroupRowHeight + 28 + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  outer->addWidget(pages_);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  outer->addWidget(line);
}

RibbonWidget::~RibbonWidget() = default;

// Each tab gets a checkable button, a scroll area in the page stack and a page whose group row
// ends in a stretch. The tab's index is its place in both tabs_ and pages_, which SetActiveTab
// relies on.
int RibbonWidget::AddTab(const QString& name, const QString& caption) {
  Tab tab;
  tab.button = new QToolButton(this);
  tab.button->setObjectName(name);
  tab.button->setCheckable(true);
  tab.button->setAutoRaise(true);
  SetBaseText(tab.button, caption);
  tabButtons_->addWidget(tab.button);

  // The groups of a tab scroll sideways when the window is narrower than they are.
  auto* scroller = new QScrollArea(pages_);
  scroller->setObjectName(name + QStringLiteral("Scroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroller->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tab.page = new QWidget(scroller);
  tab.page->setObjectName(name + QStringLiteral("Page"));
  tab.groups = new QHBoxLayout(tab.page);
  tab.groups->setContentsMargins(4, 2, 4, 2);
  tab.groups->setSpacing(4);
  tab.groups->addStretch(1);
  scroller->setWidget(tab.page);
  pages_->addWidget(scroller);

  const int index = static_cast<int>(tabs_.size());
  tabs_.append(tab);
  // The index is captured by value. A click goes through SelectTab, which may refuse it.
  connect(tab.button, &QToolButton::clicked, this, [this, index] { SelectTab(index); });
  if (active_ < 0) SetActiveTab(index);
  return index;
}

// Only queued. The tab indexes make SetActiveTab run every queued build when one of them is
// activated.
void RibbonWidget::BuildLater(const QList<int>& tabs, std::function<void(RibbonWidget&)> build) {
  late_.push_back(std::move(build));
  lateTabs_ += tabs;
}

bool RibbonWidget::BuildLateTabs() {
  if (late_.empty()) return false;
  // The queue is moved out and cleared before any build runs, so lookups made during a build do
  // not start another build. Builds queued meanwhile wait for the next call.
  const std::vector<std::function<void(RibbonWidget&)>> late = std::move(late_);
  late_.clear();
  lateTabs_.clear();
  for (const auto& build : late) build(*this);
  // Kept visibility is dropped. A kept handler whose action never appeared makes ThrowMissing
  // raise for its name.
  keptVisible_.clear();
  if (!keptHandlers_.isEmpty()) ThrowMissing(keptHandlers_.begin().key());
  emit LateTabsBuilt();
  return true;
}

void RibbonWidget::WhenBuilt(QObject* context, std::function<void()> step) {
  // With nothing queued, the step runs at once. Otherwise it runs once, after the late tabs are
  // built, through a connection that ends if context is destroyed.
  if (late_.empty())
    step();
  else
    connect(this, &RibbonWidget::LateTabsBuilt, context, std::move(step), Qt::SingleShotConnection);
}

// An item not there yet may be on a tab built later: asking for it builds them.
bool RibbonWidget::BuildLateTabsForLookUp() const { return const_cast<RibbonWidget*>(this)->BuildLateTabs(); }

void RibbonWidget::GiveKeptTo(QAction* action) {
  const QString name = action->objectName();
  // Kept visibility is applied but not erased, so an editor row of the same name still gets it.
  if (const auto visible = keptVisible_.constFind(name); visible != keptVisible_.cend()) action->setVisible(*visible);
  const auto kept = keptHandlers_.find(name);
  if (kept == keptHandlers_.end()) return;
  // Handlers without a context are dropped. The others are connected now, and the kept entry is
  // removed.
  for (KeptHandler& h : *kept)
    if (h.context) OnTriggered(name, h.context, std::move(h.handler));
  keptHandlers_.erase(kept);
}

// A group is a framed panel holding a row of columns, a stretch and a disabled, centred title. Its
// record in groups_, keyed by the frame, is how SmallSlot, AddLink and WrapGroupTitle find it. It
// goes before the page's closing stretch.
QWidget* RibbonWidget::AddGroup(int tab, const QString& name, const QString& caption) {
  Tab& t = tabs_[tab];
  auto* frame = new QFrame(t.page);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::StyledPanel);
  auto* box = new QVBoxLayout(frame);
  box->setContentsMargins(4, 2, 4, 0);
  box->setSpacing(0);
  Group group;
  group.columns = new QHBoxLayout();
  group.columns->setSpacing(2);
  box->addLayout(group.columns);
  box->addStretch(1);
  auto* title = new QLabel(frame);
  title->setAlignment(Qt::AlignHCenter);
  title->setEnabled(false);
  SetBaseText(title, caption, name);
  box->addWidget(title);
  group.title = title;
  t.groups->insertWidget(t.groups->count() - 1, frame);
  groups_.insert(frame, group);
  return frame;
}

// The page font shrinks by one point, no lower than 6 pt, or by one pixel, no lower than 8 px, for
// a font sized in pixels. A 9 pt font becomes 8 pt.
void RibbonWidget::CompactTab(int tab) {
  if (tab < 0 || tab >= tabs_.size()) return;
  QFont font = this->font();
  if (font.pointSizeF() > 0)
    font.setPointSizeF(std::max(font.pointSizeF() - 1, 6.0));
  else
    font.setPixelSize(std::max(font.pixelSize() - 1, 8));
  tabs_[tab].page->setFont(font);
}

void RibbonWidget::WrapGroupTitle(QWidget* group) {
  QLabel* title = groups_.value(group).title;
  if (!title) return;
  title->setWordWrap(true);
  // Its own width asks nothing of the group: the items decide it.
  title->setSizePolicy(QSizePolicy::Ignored, title->sizePolicy().verticalPolicy());
}

// The button copies the action and re-reads its visibility, and for large buttons the two-line
// caption, on every change of the action. It is recorded under the action's name so that
// ButtonMenu can give it a menu arrow later.
QToolButton* RibbonWidget::MakeButton(QAction* action, RibbonItemSize size) {
  auto* button = new QToolButton(this);
  button->setObjectName(action->objectName());
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setDefaultAction(action);
  if (action->menu()) button->setPopupMode(QToolButton::MenuButtonPopup);
  const bool large = size == RibbonItemSize::Large;
  if (large) button->setMinimumHeight(kLargeButtonHeight);
  const auto refresh = [button, action, large] {
    button->setVisible(action->isVisible());
    if (large) button->setText(TwoLines(action->text()));
  };
  connect(action, &QAction::changed, button, refresh);
  refresh();
  links_[action->objectName()].append(button);
  return button;
}

// A missing or full column starts a new one that ends in a stretch; items are inserted before the
// stretch and sit at the top. A fourth small item opens a second column with a count of 1.
QVBoxLayout* RibbonWidget::SmallSlot(QWidget* group) {
  Group& g = groups_[group];
  if (!g.smallColumn || g.smallCount >= kSmallPerColumn) {
    g.smallColumn = new QVBoxLayout();
    g.smallColumn->setSpacing(0);
    g.smallColumn->addStretch(1);
    g.columns->addLayout(g.smallColumn);
    g.smallCount = 0;
  }
  ++g.smallCount;
  return g.smallColumn;
}

void RibbonWidget::AddColumnBreak(QWidget* group) {
  Group& g = groups_[group];
  g.smallColumn = nullptr;
  g.smallCount = 0;
}

// Registered by name, so a later action with the same name replaces it in the map. It then gets at
// once any handlers and visibility kept for that name.
QAction* RibbonWidget::NewAction(QObject* parent, const QString& name, const QString& caption, bool checkable) {
  auto* action = new QAction(parent);
  action->setObjectName(name);
  action->setCheckable(checkable);
  SetBaseText(action, caption);
  actions_.insert(name, action);
  GiveKeptTo(action);
  return action;
}

QAction* RibbonWidget::AddAction(const QString& name, const QString& caption, bool checkable) {
  return NewAction(this, name, caption, checkable);
}

QAction* RibbonWidget::AddButton(QWidget* group, const QString& name, const QString& caption, RibbonItemSize size,
                                 bool checkable) {
  QAction* action = AddAction(name, caption, checkable);
  AddLink(group, action, size);
  return action;
}

void RibbonWidget::AddLink(QWidget* group, QAction* action, RibbonItemSize size) {
  QToolButton* button = MakeButton(action, size);
  // A large button takes a column of its own and closes the current small column, so small items
  // after it start a new one.
  if (size == RibbonItemSize::Large) {
    Group& g = groups_[group];
    g.columns->addWidget(button);
    g.smallColumn = nullptr;
    g.smallCount = 0;
  } else {
    QVBoxLayout* column = SmallSlot(group);
    column->insertWidget(column->count() - 1, button);
  }
}

// The menu is made once; later calls return the action's existing menu.
QMenu* RibbonWidget::ButtonMenu(QAction* button, const QString& menuName) {
  QMenu* menu = button->menu();
  if (menu) return menu;
  menu = new QMenu(this);
  menu->setObjectName(menuName.isEmpty() ? button->objectName() + QStringLiteral("Menu") : menuName);
  button->setMenu(menu);
  // The buttons open the action's menu from their arrow.
  for (QToolButton* link : links_.value(button->objectName())) link->setPopupMode(QToolButton::MenuButtonPopup);
  return menu;
}

QAction* RibbonWidget::AddVariant(QAction* button, const QString& name, const QString& caption, bool checkable) {
  return AddMenuAction(ButtonMenu(button), name, caption, checkable);
}

// The row pairs a caption label with the editor and registers both under the name: the editor for
// lookups, the row for visibility. Visibility kept for the name is applied to the row.
QWidget* RibbonWidget::MakeLabelled(const QString& name, const QString& caption, QWidget* editor) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(4);
  auto* label = new QLabel(row);
  SetBaseText(label, caption, name);
  label->setBuddy(editor);
  layout->addWidget(label);
  layout->addWidget(editor);
  editor->setObjectName(name);
  editors_.insert(name, editor);
  editorRows_.insert(name, row);
  if (const auto visible = keptVisible_.constFind(name); visible != keptVisible_.cend()) row->setVisible(*visible);
  return row;
}

void RibbonWidget::AddEditor(QWidget* group, const QString& name, const QString& caption, QWidget* editor) {
  QWidget* row = MakeLabelled(name, caption, editor);
  QVBoxLayout* column = SmallSlot(group);
  column->insertWidget(column->count() - 1, row);
}

void RibbonWidget::AddMenuEditor(QMenu* menu, const QString& name, const QString& caption, QWidget* editor) {
  auto* action = new QWidgetAction(menu);
  action->setDefaultWidget(MakeLabelled(name, caption, editor));
  menu->addAction(action);
}

QLineEdit* RibbonWidget::AddEdit(QWidget* group, const QString& name, const QString& caption, int width) {
  auto* edit = new QLineEdit(this);
  edit->setFixedWidth(width);
  AddEditor(group, name, caption, edit);
  return edit;
}

QComboBox* RibbonWidget::AddCombo(QWidget* group, const QString& name, const QString& caption, bool editable,
                                  int width) {
  auto* combo = new QComboBox(this);
  combo->setEditable(editable);
  combo->setFixedWidth(width);
  AddEditor(group, name, caption, combo);
  return combo;
}

void RibbonWidget::PlaceInMenu(QMenu* menu, QAction* action) {
  if (menu == appMenu_)
    menu->insertAction(recentSeparator_, action);  // the recent files stay last
  else
    menu->addAction(action);
}

QAction* RibbonWidget::AddMenuAction(QMenu* menu, const QString& name, const QString& caption, bool checkable) {
  QAction* action = NewAction(menu, name, caption, checkable);
  PlaceInMenu(menu, action);
  return action;
}

QMenu* RibbonWidget::AddSubMenu(QMenu* menu, const QString& name, const QString& caption) {
  auto* sub = new QMenu(menu);
  sub->setObjectName(name);
  SetBaseText(sub, caption);
  PlaceInMenu(menu, sub->menuAction());
  return sub;
}

QMenu* RibbonWidget::AddQuickAccessMenu(const QString& name, const QString& caption) {
  auto* button = new QToolButton(this);
  button->setObjectName(name + QStringLiteral("Button"));
  button->setAutoRaise(true);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto* menu = new QMenu(button);
  menu->setObjectName(name);
  SetBaseText(menu, caption);
  button->setDefaultAction(menu->menuAction());
  tabStrip_->addWidget(button);
  return menu;
}

// The old entries are deleted, and one new action per path is appended after the separator, in
// order.
void RibbonWidget::SetRecentFiles(const QStringList& paths) {
  qDeleteAll(recentActions_);
  recentActions_.clear();
  for (int i = 0; i < paths.size(); ++i) {
    auto* action = new QAction(paths[i], appMenu_);
    action->setObjectName(QStringLiteral("RecentFile%1").arg(i));
    appMenu_->addAction(action);
    // The index is looked up when the entry is triggered, so it is the entry's place in the
    // current list; -1 emits nothing.
    connect(action, &QAction::triggered, this, [this, action] {
      const int index = static_cast<int>(recentActions_.indexOf(action));
      if (index >= 0) emit RecentFileTriggered(index);
    });
    recentActions_.append(action);
  }
  recentSeparator_->setVisible(!paths.isEmpty());
}

QStringList RibbonWidget::RecentFiles() const {
  QStringList paths;
  for (const QAction* action : recentActions_) paths.append(action->text());
  return paths;
}

void RibbonWidget::SetDocumentName(const QString& name) { documentName_->SetText(name); }

QString RibbonWidget::DocumentName() const { return documentName_->text(); }

QAction* RibbonWidget::Action(const QString& name) const {
  QAction* action = actions_.value(name);
  // A name not found builds the queued late tabs, if any, and is looked up once more. With nothing
  // queued, the first result, possibly null, is returned.
  return action || !BuildLateTabsForLookUp() ? action : actions_.value(name);
}

QWidget* RibbonWidget::Editor(const QString& name) const {
  QWidget* editor = editors_.value(name);
  return editor || !BuildLateTabsForLookUp() ? editor : editors_.value(name);
}

void RibbonWidget::ThrowMissing(const QString& name) {
  throw std::logic_error("the ribbon has no component " + name.toStdString());
}

QAction& RibbonWidget::RequireAction(const QString& name) const {
  QAction* action = Action(name);
  if (!action) ThrowMissing(name);
  return *action;
}

QWidget& RibbonWidget::RequireEditor(const QString& name) const {
  QWidget* editor = Editor(name);
  if (!editor) ThrowMissing(name);
  return *editor;
}

void RibbonWidget::OnTriggered(const QString& name, QObject* context, std::function<void()> handler) {
  // A name not yet known while builds are queued is kept until NewAction makes its action.
  // Otherwise RequireAction throws when no action has the name.
  if (!actions_.contains(name) && !late_.empty()) {
    keptHandlers_[name].push_back({context, std::move(handler)});
    return;
  }
  // On each trigger the handler runs through RunGuarded; the connection ends when context is
  // destroyed.
  connect(&RequireAction(name), &QAction::triggered, context,
          [this, handler = std::move(handler)] { RunGuarded(handler); });
}

// Without an error report, exceptions go on to the caller. With one, a std::exception is reported
// by its what() text and anything else by an empty string, and the exception goes no further.
void RibbonWidget::RunGuarded(const std::function<void()>& handler) const {
  if (!errorReport_) {
    handler();
    return;
  }
  try {
    handler();
  } catch (const std::exception& e) {
    errorReport_(QString::fromUtf8(e.what()));
  } catch (...) {
    errorReport_(QString());
  }
}

void RibbonWidget::Connect(QObject* context, const std::vector<RibbonCommand>& commands) {
  for (const RibbonCommand& command : commands) OnTriggered(QString::fromLatin1(command.Name), context, command.Run);
}

void RibbonWidget::SetItemVisible(const QString& name, bool visible) {
  QAction* action = actions_.value(name);
  QWidget* row = editorRows_.value(name);
  if (action) action->setVisible(visible);
  if (row) row->setVisible(visible);
  // Visibility is kept only for a name that is neither an action nor an editor row while builds
  // are queued.
  if (!action && !row && !late_.empty()) keptVisible_[name] = visible;
}

bool RibbonWidget::IsItemVisible(const QString& name) const {
  // An unknown name builds the late tabs first; a name found nowhere counts as not visible. Rows
  // use isHidden, which does not depend on the ribbon itself being shown.
  if (!actions_.contains(name) && !editorRows_.contains(name)) BuildLateTabsForLookUp();
  if (const QAction* action = actions_.value(name)) return action->isVisible();
  if (const QWidget* row = editorRows_.value(name)) return !row->isHidden();
  return false;
}

QToolButton* RibbonWidget::TabButton(int index) const {
  return index >= 0 && index < tabs_.size() ? tabs_[index].button : nullptr;
}

void RibbonWidget::SetTabVisible(int index, bool visible) {
  if (QToolButton* button = TabButton(index)) button->setVisible(visible);
}

bool RibbonWidget::IsTabVisible(int index) const {
  const QToolButton* button = TabButton(index);
  return button && !button->isHidden();
}

void RibbonWidget::SetActiveTab(int index) {
  if (index < 0 || index >= tabs_.size()) return;
  if (lateTabs_.contains(index)) BuildLateTabs();
  const bool changed = index != active_;
  active_ = index;
  pages_->setCurrentIndex(index);
  for (int i = 0; i < tabs_.size(); ++i) tabs_[i].button->setChecked(i == active_);
  // The signal fires only on a real change; activating the same tab again just resets the buttons.
  if (changed) emit ActiveTabChanged(index);
}

bool RibbonWidget::SelectTab(int index) {
  // A click on the active tab toggles its checkable button off, so the tab is set again.
  if (index == active_) {
    SetActiveTab(index);  // keeps the tab's button pressed
    return true;
  }
  if (!IsTabVisible(index)) return false;
  bool allow = true;
  // changing_ may veto by clearing allow. If it throws and RunGuarded reports it, handled stays
  // false and the change is refused.
  if (changing_) {
    bool handled = false;
    RunGuarded([&] {
      changing_(index, allow);
      handled = true;
    });
    if (!handled) allow = false;
  }
  if (allow) SetActiveTab(index);
  // The buttons are reset in any case, so a refused click leaves the old tab's button checked and
  // the clicked one unchecked.
  for (int i = 0; i < tabs_.size(); ++i) tabs_[i].button->setChecked(i == active_);
  return allow && active_ == index;
}

}  // namespace quodrel
