#pragma once
// A page of the main window, one per ribbon tab: it owns the page's widgets and the
// handlers of its ribbon components (under the names the components' commands have
// always had), says what it needs before it is entered (the page rules,
// page_rules.h; the window carries the plan out with the pages' commands), and
// refreshes what it shows from the change notice of the document's editor.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "model/document_change.h"
#include "platform/prompter.h"
#include "platform/safe_save.h"
#include "ui/pages/page_rules.h"
#include "ui/widgets/ribbon_widget.h"

class QWidget;

namespace quodrel {

class CeilingDocument;
class DocumentEditor;
class Prompter;
class ProgressSink;
struct DrawingOptions;
struct LanguageTables;
struct SettingsSet;
struct UserSheetPanel;
struct ViewInteraction;

// What the window gives its pages besides the parts every page shares: the things
// that are made or replaced while the window lives.
class PageHost {
 public:
  virtual ~PageHost() = default;
  virtual Prompter& Prompt() = 0;
  virtual ProgressSink& Progress() = 0;
  // The texts of a window (its scope) in the active language.
  virtual std::function<QString(const QString& key)> WindowTexts(const QString& scope) const = 0;
  // The index of the page shown.
  virtual int ShownPage() const = 0;
  // The selection of the cutting page's sheet tree: its piece takes what the ribbon's
  // strip-laying controls and the coefficient holders change. None before that page
  // is made.
  virtual const UserSheetPanel* UserSheetSelection() const = 0;
  // Stores the per-user choices of the window and writes the per-user settings file.
  virtual void SaveUserChoices() = 0;
  // Tells the user that the file at path was not saved: a name that belongs to no
  // regular file, or any other failure (the system's own reason is not shown).
  virtual void ReportSaveFailure(const QString& path, SaveFailure failure) = 0;
};

// Tells the user what a command reported, in order.
void ShowMessages(PageHost& host, const std::vector<PromptMessage>& messages);

// The parts every page works with.
struct PageContext {
  DocumentEditor& Editor;
  SettingsSet& Settings;
  const LanguageTables& Tables;
  RibbonWidget& Ribbon;
  QWidget& Window;
  DrawingOptions& ViewOptions;   // the switches every drawing view reads
  ViewInteraction& Interaction;  // what the mouse is doing on the drawing views
  PageHost& Host;
};

class PageController : public QObject {
  Q_OBJECT
 public:
  PageController(PageContext& context, int index, QWidget* page);
  ~PageController() override;

  int Index() const { return index_; }
  QWidget* Page() const { return page_; }

  // The handlers of the page's ribbon components, by component name.
  virtual std::vector<RibbonCommand> Commands() { return {}; }
  // Connects them; a component the ribbon does not have throws.
  void ConnectCommands();

  // What the page needs before it is entered and what entering it does, for the
  // document as it stands (the page rules).
  virtual PageEntryPlan EntryPlan(const CeilingDocument& doc) const;

  // Shows the document again after a command (its change notice).
  virtual void Refresh(DocumentChanges changes) {}
  // Places again, in the language now in force, the texts the page puts on its
  // widgets in code (the window's translations re-text the others).
  virtual void ShowLanguageTexts() {}

  // The zoom commands and the repaint of the page's drawing views (nothing on a
  // page without one).
  virtual void ZoomIn() {}
  virtual void ZoomOut() {}
  virtual void ZoomAll() {}
  virtual void RepaintViews() {}
  // The window was resized while the page is shown.
  virtual void FitViews() {}

 protected:
  void ShowMessages(const std::vector<PromptMessage>& messages) { quodrel::ShowMessages(ctx_.Host, messages); }

  PageContext& ctx_;

 private:
  int index_;
  QWidget* page_;
};

}  // namespace quodrel
