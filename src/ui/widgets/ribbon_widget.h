#pragma once
// A ribbon: a strip of tabs, each with groups of large and small buttons, check
// buttons, buttons with a drop-down menu of variants, edits and combos, plus the
// application menu (with its pane of recent files), a quick-access menu and the
// document name. Every item carries its component name as object name: buttons
// are QActions (shown by QToolButtons of the same name), edits and combos are
// the editors themselves. A tab change goes through a handler that may refuse it
// or move to another tab instead.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/widgets/widget_texts.h"

class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace quodrel {

class ElidedLabel;

// The object names of the ribbon strip (also the strips of the dialogs drawn like
// it) and of its application button.
inline constexpr char kRibbonName[] = "dxRibbon1";
inline constexpr char kApplicationButtonName[] = "dxBarApplicationButton";

enum class RibbonItemSize { Large, Small };

// A handler of a ribbon component, by the component's name.
struct RibbonCommand {
  const char* Name;
  std::function<void()> Run;
};

class RibbonWidget : public QWidget {
  Q_OBJECT
 public:
  // newTab: the tab asked for; allow starts true and may be cleared.
  using TabChangingHandler = std::function<void(int newTab, bool& allow)>;

  explicit RibbonWidget(QWidget* parent = nullptr);
  ~RibbonWidget() override;

  // --- structure
  int AddTab(const QString& name, const QString& caption);
  // What build adds to tabs already added (or to menus: tabs is empty then) is built
  // later: when BuildLateTabs is called, when one of those tabs is made active, or
  // when an item the ribbon does not hold yet is asked for. Handlers connected to an item not built yet, and its
  // visibility, are kept and given to the item when it is made.
  void BuildLater(const QList<int>& tabs, std::function<void(RibbonWidget&)> build);
  // Builds what BuildLater was given (once); true when there was something to build.
  bool BuildLateTabs();
  bool HasLateTabs() const { return !late_.empty(); }
  // Runs step once every tab is built: at once when none is left for later, else
  // when the tabs are built (not when context is gone by then).
  void WhenBuilt(QObject* context, std::function<void()> step);
  QWidget* AddGroup(int tab, const QString& name, const QString& caption);
  // The tab's groups show their captions and items in a font a point smaller than
  // the ribbon's, so that more of them fit beside each other.
  void CompactTab(int tab);
  QAction* AddButton(QWidget* group, const QString& name, const QString& caption,
                     RibbonItemSize size = RibbonItemSize::Large, bool checkable = false);
  // An item that no bar of the ribbon shows: a value holder, or a command shown
  // elsewhere (a tool bar, a menu).
  QAction* AddAction(const QString& name, const QString& caption, bool checkable = false);
  // Another button showing an existing action (the same command on a second bar).
  void AddLink(QWidget* group, QAction* action, RibbonItemSize size = RibbonItemSize::Large);
  // The drop-down menu of a button, made on first use (named menuName, else the
  // button's name followed by "Menu").
  QMenu* ButtonMenu(QAction* button, const QString& menuName = QString());
  // An entry of a button's drop-down menu.
  QAction* AddVariant(QAction* button, const QString& name, const QString& caption, bool checkable = false);
  QLineEdit* AddEdit(QWidget* group, const QString& name, const QString& caption, int width = 70);
  QComboBox* AddCombo(QWidget* group, const QString& name, const QString& caption, bool editable, int width = 140);
  // Any other editor (spin edits, ...) with its caption; the editor takes the name.
  void AddEditor(QWidget* group, const QString& name, const QString& caption, QWidget* editor);
  // Starts a new column of small items.
  void AddColumnBreak(QWidget* group);
  // The group's title takes the width of its items and goes on to a second line
  // where it is longer, instead of widening the group.
  void WrapGroupTitle(QWidget* group);

  // --- application menu, quick-access menu, document name
  QMenu* ApplicationMenu() const { return appMenu_; }
  QAction* AddMenuAction(QMenu* menu, const QString& name, const QString& caption, bool checkable = false);
  QMenu* AddSubMenu(QMenu* menu, const QString& name, const QString& caption);
  // An editor with its caption inside a menu.
  void AddMenuEditor(QMenu* menu, const QString& name, const QString& caption, QWidget* editor);
  // A menu behind a button at the right of the tab strip.
  QMenu* AddQuickAccessMenu(const QString& name, const QString& caption);
  void SetRecentFiles(const QStringList& paths);
  QStringList RecentFiles() const;
  void SetDocumentName(const QString& name);
  QString DocumentName() const;

  // --- items
  // The named button or holder; null when the ribbon has none.
  QAction* Action(const QString& name) const;
  QWidget* Editor(const QString& name) const;
  // The same, without building the tabs left for later: null for their items.
  QAction* BuiltAction(const QString& name) const { return actions_.value(name); }
  QWidget* BuiltEditor(const QString& name) const { return editors_.value(name); }
  // The same for components the program relies on: a name the ribbon does not
  // have throws std::logic_error naming it, so that a misspelt name fails loudly at
  // start-up instead of dereferencing null later.
  QAction& RequireAction(const QString& name) const;
  QWidget& RequireEditor(const QString& name) const;
  template <class T>
  T& Require(const QString& name) const {
    T* editor = qobject_cast<T*>(&RequireEditor(name));
    if (!editor) ThrowMissing(name);
    return *editor;
  }
  // Runs handler (in context's thread, while context lives) whenever the named
  // action is triggered; a name without an action throws.
  void OnTriggered(const QString& name, QObject* context, std::function<void()> handler);
  // Connects a table of handlers in one go; a name without an action throws.
  void Connect(QObject* context, const std::vector<RibbonCommand>& commands);
  // The guard of every handler the ribbon runs (its commands and the tab change):
  // an exception a handler lets out is handed to report with its text, the
  // handler is abandoned and the window goes on with the document as the handler
  // left it. Without a report the exception passes on.
  using ErrorReport = std::function<void(const QString& text)>;
  void SetErrorReport(ErrorReport report) { errorReport_ = std::move(report); }
  void RunGuarded(const std::function<void()>& handler) const;
  // Shows or hides an item (button, edit or combo) on every bar it is on.
  void SetItemVisible(const QString& name, bool visible);
  bool IsItemVisible(const QString& name) const;

  // --- tabs
  int TabCount() const { return static_cast<int>(tabs_.size()); }
  int ActiveTab() const { return active_; }
  QToolButton* TabButton(int index) const;
  void SetTabVisible(int index, bool visible);
  bool IsTabVisible(int index) const;
  void SetTabChangingHandler(TabChangingHandler handler) { changing_ = std::move(handler); }
  // Makes the tab active without asking the handler.
  void SetActiveTab(int index);
  // As a click on the tab: asks the handler; true when the tab became active.
  bool SelectTab(int index);

 signals:
  void ActiveTabChanged(int index);
  // The tabs built later have been built: their objects are in the window now.
  void LateTabsBuilt();
  void RecentFileTriggered(int index);

 private:
  struct Tab {
    QToolButton* button = nullptr;
    QWidget* page = nullptr;
    QHBoxLayout* groups = nullptr;
  };
  struct Group {
    QLabel* title = nullptr;
    QHBoxLayout* columns = nullptr;
    QVBoxLayout* smallColumn = nullptr;
    int smallCount = 0;
  };
  [[noreturn]] static void ThrowMissing(const QString& name);
  bool BuildLateTabsForLookUp() const;
  void GiveKeptTo(QAction* action);
  QAction* NewAction(QObject* parent, const QString& name, const QString& caption, bool checkable);
  void PlaceInMenu(QMenu* menu, QAction* action);
  QVBoxLayout* SmallSlot(QWidget* group);
  QToolButton* MakeButton(QAction* action, RibbonItemSize size);
  QWidget* MakeLabelled(const QString& name, const QString& caption, QWidget* editor);

  QHBoxLayout* tabStrip_ = nullptr;
  QHBoxLayout* tabButtons_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QMenu* appMenu_ = nullptr;
  QAction* recentSeparator_ = nullptr;
  QList<QAction*> recentActions_;
  ElidedLabel* documentName_ = nullptr;
  QList<Tab> tabs_;
  QHash<QWidget*, Group> groups_;
  QHash<QString, QAction*> actions_;
  QHash<QString, QList<QToolButton*>> links_;
  QHash<QString, QWidget*> editors_;
  QHash<QString, QWidget*> editorRows_;
  int active_ = -1;
  std::vector<std::function<void(RibbonWidget&)>> late_;
  QList<int> lateTabs_;  // the tabs what is built later adds to
  struct KeptHandler {
    QPointer<QObject> context;
    std::function<void()> handler;
  };
  QHash<QString, std::vector<KeptHandler>> keptHandlers_;
  QHash<QString, bool> keptVisible_;
  TabChangingHandler changing_;
  ErrorReport errorReport_;
};

}  // namespace quodrel
