#pragma once
// The document's editor: it owns the document, runs every user action as one
// command, keeps the undo and redo of measurements, and after each command
// regenerates what the command made stale (base contour, then the contour with the
// shapes, then the layout, then the perimeters) and sends one change notice naming
// what changed. Pages and views read the document and refresh from the notice.
//
// A command is a body that works on the document through an EditScope: it changes
// the document, says what it changed and from which stage the document must be
// regenerated, and collects what the user must be told; the editor shows nothing.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "measure/building_driver.h"
#include "measure/value_line.h"
#include "model/ceiling_document.h"
#include "model/document_change.h"
#include "platform/progress.h"
#include "platform/prompter.h"

namespace quodrel {

class CFigure;
struct IdentitySettings;
struct LanguageTables;
struct ProgramSettings;
struct UserSettings;
class DocumentEditor;

// The stages of the regeneration, in their order; a command names the first one it
// made stale.
enum class Stage {
  None,
  BaseContour,  // the building driver on the measurements
  Result,       // the shapes on the base contour: the result contour
  Layout,       // the cutting layout (only when the command asks for it)
};

// What the texts and settings of the regeneration are; the window's, or a test's.
struct EditorEnvironment {
  const ProgramSettings& Program;
  const UserSettings& User;
  const LanguageTables& Texts;
  // The firm's executor and dealer a new document starts with; none: empty ones.
  const IdentitySettings* Identity = nullptr;
};

class EditScope {
 public:
  CeilingDocument& Doc;

  const ProgramSettings& Program() const;
  const UserSettings& User() const;
  const LanguageTables& Texts() const;
  ProgressSink& Progress() const;
  // Asks the questions the regeneration may have (which piece of a subtraction to
  // keep); none: nothing is asked.
  Prompter* Chooser() const;

  // What the command changed.
  void Touch(DocumentChanges changes) { changes_ |= changes; }
  // Marks the document modified.
  void MarkModified();
  // The document must be regenerated from this stage on when the command ends.
  void Rebuild(Stage from);
  // The cutting layout is made again when the command ends (for the page given).
  void RebuildLayout(int activePage);
  // Regenerates now what is stale (for a command that reads the result).
  void RegenerateNow();
  // Something to tell the user after the command.
  void Report(const PromptMessage& message) { messages_.push_back(message); }
  void Report(const std::vector<PromptMessage>& messages);

  // The undo records of measurement edits.
  CValueLineArray& UndoStack();
  CValueLineArray& RedoStack();
  // The message of the status bar's first panel, and the unplaced corners' label.
  // A message given by its wording is worded again when the language changes.
  void SetMessage(const QString& text);
  void SetMessage(std::function<QString(const LanguageTables&)> wording);
  const QString& Message() const;
  void SetUnplaced(const std::string& names, bool shown);
  void HideUnplaced();
  // The building driver ran with this outcome.
  void NoteBuild(BuildOutcome outcome) { build_ = outcome; }

 private:
  friend class DocumentEditor;
  explicit EditScope(DocumentEditor& editor);

  DocumentEditor& editor_;
  DocumentChanges changes_;
  Stage stale_ = Stage::None;
  bool layout_ = false;
  int layoutPage_ = 3;
  std::vector<PromptMessage> messages_;
  QString nameBefore_;
  std::optional<BuildOutcome> build_;
  // The shapes that took effect when the command began: one of them left without
  // effect when it ends is told of.
  std::vector<const CFigure*> inEffect_;
};

// What a command leaves for the window besides the change notice.
struct CommandResult {
  DocumentChanges Changes;
  // What to tell the user, in order (the shapes it left without effect are told
  // through DocumentEditor::ShapesLeftWithoutEffect).
  std::vector<PromptMessage> Messages;
  std::optional<BuildOutcome> Build;  // the building driver ran with this outcome
};

class DocumentEditor : public QObject {
  Q_OBJECT
 public:
  DocumentEditor(const EditorEnvironment& env, QObject* parent = nullptr);
  ~DocumentEditor() override;

  const CeilingDocument& Document() const { return doc_; }
  const EditorEnvironment& Environment() const { return env_; }

  // The progress display of long constructions (none: nothing is shown).
  void SetProgress(ProgressSink* progress) { progress_ = progress; }
  ProgressSink& Progress() const { return progress_ ? *progress_ : ProgressSink::Null(); }
  // Where the regeneration's questions go (none: nothing is asked).
  void SetChooser(Prompter* chooser) { chooser_ = chooser; }
  Prompter* Chooser() const { return chooser_; }

  // --- what the last commands left that is not design
  // The status bar's first panel: the unplaced corners, the area to pay, ...
  const QString& Message() const { return message_; }
  // The names of the unplaced corners (each followed by a blank) and whether the
  // label that lists them is shown.
  const std::string& UnplacedCorners() const { return unplaced_; }
  bool UnplacedShown() const { return unplacedShown_; }
  // The misfit of the built contour (0 while not built, or exact).
  double Accuracy() const { return accuracy_; }
  bool CanUndo() const { return !undo_.IsEmpty(); }
  bool CanRedo() const { return !redo_.IsEmpty(); }
  const CValueLineArray& UndoSteps() const { return undo_; }
  const CValueLineArray& RedoSteps() const { return redo_; }

  // --- commands
  // Runs one command: the body changes the document through the scope; then the
  // stale stages are regenerated and one change notice is sent (none when nothing
  // changed). The shapes that took effect before the command and take none after
  // it are told of last, in one message (ShapesLeftWithoutEffect), as an opened
  // design tells of its own.
  //
  // A command run from inside another one becomes part of it: its body works on the
  // outer command's scope, and the outer command regenerates and notifies once.
  template <class Body>
  CommandResult Run(Body&& body) {
    if (active_) {
      std::forward<Body>(body)(*active_);
      return {};
    }
    EditScope scope(*this);
    active_ = &scope;
    try {
      std::forward<Body>(body)(scope);
    } catch (...) {
      active_ = nullptr;
      throw;
    }
    active_ = nullptr;
    return Finish(scope);
  }

  // A new document: everything empty but the firm's executor and dealer, named
  // newDocumentName, marked modified.
  void ResetDocument(const QString& newDocumentName);
  // An opened document takes the place of the current one, in one command: the
  // undo and redo steps are emptied, the document counts as not modified, a design
  // with corners needs no corner count, the harpoon-less fastening shows the
  // coefficients as "0", the strip optimiser stays as the user has it; then
  // after(scope) runs (what the window shows of the new document) and the contour
  // with the shapes is made again. The shapes it leaves without effect are
  // reported, in one message.
  CommandResult OpenDocument(std::unique_ptr<CeilingDocument> opened,
                             const std::function<void(EditScope&)>& after = {});
  // A gesture of many commands (a cut-out dragged with the mouse): while held, the
  // commands tell of no shape they leave without effect; when released, the shapes
  // that took effect when it was held and take none now are told of, once.
  void HoldShapeReports();
  void ReleaseShapeReports();

  // The status bar's first panel is emptied (another page is shown).
  void ClearMessage();
  // The status bar's first panel in the language now in force.
  void RewordMessage();

 signals:
  // Sent once after every command that changed something.
  void Changed(quodrel::DocumentChanges changes);
  // Sent after the change notice of a command (or a held gesture) that left shapes
  // without effect that took effect before it: the one message that names them.
  void ShapesLeftWithoutEffect(const quodrel::PromptMessage& message);

 private:
  friend class EditScope;
  CommandResult Finish(EditScope& scope);
  void Regenerate(EditScope& scope);
  // Tells, in one message, which shapes of those that took effect before (inEffect)
  // the document now leaves without effect.
  void TellShapesLeftWithoutEffect(const std::vector<const CFigure*>& inEffect);
  // A new design's editing state: no undo or redo, no unplaced corners, no misfit.
  void ForgetEditState();

  EditorEnvironment env_;
  CeilingDocument doc_;
  ProgressSink* progress_ = nullptr;
  Prompter* chooser_ = nullptr;
  CValueLineArray undo_;
  CValueLineArray redo_;
  QString message_;
  std::function<QString(const LanguageTables&)> messageWording_;  // none: a text of its own
  std::string unplaced_;
  bool unplacedShown_ = false;
  double accuracy_ = 0;
  EditScope* active_ = nullptr;
  // The shapes that took effect when the reports were held; none: not held.
  std::optional<std::vector<const CFigure*>> held_;
};

}  // namespace quodrel
