/*
 * Carries out the editor's command cycle. An EditScope gathers what a command changed, the
 * earliest stale stage, a layout request and the messages for the user. DocumentEditor::Finish
 * turns these into regeneration, a refit of the user sheets, one Changed signal and a report of
 * the shapes that lost effect. The scope takes a snapshot of the name and of the shapes in effect
 * when it starts, so Finish can compare against them. Resetting, opening and rewording the message
 * are commands too, and they go through Run.
 */
#include "model/document_editor.h"

#include <algorithm>

#include "measure/building_driver.h"
#include "measure/measure_texts.h"
#include "measure/status_bar_text.h"
#include "model/firm_identity.h"
#include "model/regeneration.h"
#include "model/user_sheet_commands.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "shapes/inert_shape_texts.h"

namespace quodrel {

namespace {

// The shapes of the list that take effect on the contour as last rebuilt.
std::vector<const CFigure*> ShapesInEffect(const CeilingDocument& doc) {
  std::vector<const CFigure*> shapes;
  if (!doc.DopForms) return shapes;
  // A shape counts as in effect when no inert entry carries its index; with 3 shapes and one inert
  // entry at index 1, shapes 0 and 2 are returned.
  for (int i = 0; i < doc.DopForms->GetCount(); ++i)
    if (std::none_of(doc.InertShapes.begin(), doc.InertShapes.end(),
                     [i](const InertShape& inert) { return inert.Index == i; }))
      shapes.push_back(doc.DopForms->GetItem(i));
  return shapes;
}

}  // namespace

// ---------------------------------------------------------------- EditScope

EditScope::EditScope(DocumentEditor& editor)
    : Doc(editor.doc_),
      editor_(editor),
      nameBefore_(editor.doc_.DocumentName),
      inEffect_(ShapesInEffect(editor.doc_)) {}

const ProgramSettings& EditScope::Program() const { return editor_.env_.Program; }
const UserSettings& EditScope::User() const { return editor_.env_.User; }
const LanguageTables& EditScope::Texts() const { return editor_.env_.Texts; }
ProgressSink& EditScope::Progress() const { return editor_.Progress(); }
Prompter* EditScope::Chooser() const { return editor_.Chooser(); }

void EditScope::MarkModified() {
  Doc.MarkModified();
  Touch(DocumentChange::Name);
}

void EditScope::Rebuild(Stage from) {
  if (from == Stage::None) return;
  // Layout is outside the stale chain: it only sets the flag and never lowers stale_.
  if (from == Stage::Layout) {
    layout_ = true;
    return;
  }
  // Only the earliest requested stage is kept, because Regenerate runs one stage; Result, then
  // BaseContour, leaves BaseContour.
  if (stale_ == Stage::None || from < stale_) stale_ = from;
}

void EditScope::RebuildLayout(int activePage) {
  layout_ = true;
  layoutPage_ = activePage;
}

void EditScope::RegenerateNow() { editor_.Regenerate(*this); }

void EditScope::Report(const std::vector<PromptMessage>& messages) {
  messages_.insert(messages_.end(), messages.begin(), messages.end());
}

CValueLineArray& EditScope::UndoStack() { return editor_.undo_; }
CValueLineArray& EditScope::RedoStack() { return editor_.redo_; }

void EditScope::SetMessage(const QString& text) {
  // A differing plain text drops the stored wording, so a later language change does not overwrite
  // it.
  if (editor_.message_ != text) editor_.messageWording_ = nullptr;
  if (editor_.message_ == text) return;
  editor_.message_ = text;
  Touch(DocumentChange::Status);
}

void EditScope::SetMessage(std::function<QString(const LanguageTables&)> wording) {
  SetMessage(wording(Texts()));
  // The wording is stored after the text call, which may just have cleared it.
  editor_.messageWording_ = std::move(wording);
}

const QString& EditScope::Message() const { return editor_.message_; }

void EditScope::SetUnplaced(const std::string& names, bool shown) {
  editor_.unplaced_ = names;
  editor_.unplacedShown_ = shown;
  Touch(DocumentChange::Status);
}

void EditScope::HideUnplaced() {
  editor_.unplacedShown_ = false;
  Touch(DocumentChange::Status);
}

// ---------------------------------------------------------------- DocumentEditor

DocumentEditor::DocumentEditor(const EditorEnvironment& env, QObject* parent) : QObject(parent), env_(env) {}

DocumentEditor::~DocumentEditor() = default;

void DocumentEditor::Regenerate(EditScope& s) {
  // The marks are read and reset first, so a RegenerateNow inside the body and the final run in
  // Finish do not repeat a stage.
  const Stage stale = s.stale_;
  const bool layout = s.layout_;
  s.stale_ = Stage::None;
  s.layout_ = false;
  if (stale == Stage::BaseContour)
    RegenerateBaseContour(s);
  else if (stale == Stage::Result)
    RegenerateResult(s);
  if (layout) RegenerateLayout(s, s.layoutPage_);
  // A layout alone leaves the perimeters as they were.
  if (stale == Stage::None && !(s.changes_ & (DocumentChange::Corners | DocumentChange::Measurements))) return;
  // What every regeneration ends with: the accuracy of the built contour (the lines
  // take their computed lengths and errors), the perimeters, the message panel.
  if (s.changes_ & (DocumentChange::Corners | DocumentChange::Measurements)) {
    const double accuracy =
        doc_.IsBuilt ? BuildAccuracy(doc_.Lines.get(), doc_.Points.get(), env_.Program.ErrorType) : 0;
    // Status is touched only when the misfit moved, for example from 0 to 0.4 after the first
    // build.
    if (accuracy != accuracy_) s.Touch(DocumentChange::Status);
    accuracy_ = accuracy;
  }
  UpdatePerimeters(doc_, IsMessagePanelFree(message_));
  s.SetMessage(RefreshedMessagePanel(message_));
  s.Touch(DocumentChange::Result);
}

void DocumentEditor::TellShapesLeftWithoutEffect(const std::vector<const CFigure*>& inEffect) {
  if (inEffect.empty() || !doc_.DopForms) return;
  std::vector<InertShape> left;
  for (const InertShape& inert : doc_.InertShapes) {
    // Indexes outside the list are skipped.
    if (inert.Index < 0 || inert.Index >= doc_.DopForms->GetCount()) continue;
    const CFigure* shape = doc_.DopForms->GetItem(inert.Index);
    // An inert shape is reported only if it was among the shapes in effect before, so shapes that
    // were already inert stay unreported.
    if (std::find(inEffect.begin(), inEffect.end(), shape) != inEffect.end()) left.push_back(inert);
  }
  if (!left.empty()) emit ShapesLeftWithoutEffect(InertShapesReport(*doc_.DopForms, left, env_.Texts));
}

CommandResult DocumentEditor::Finish(EditScope& s) {
  Regenerate(s);
  RefitUserSheetsAfterEdit(s);
  // The name is compared with the scope's snapshot, so a rename inside the body is noticed even
  // without a Touch.
  if (doc_.DocumentName != s.nameBefore_) s.Touch(DocumentChange::Name);
  CommandResult result{s.changes_, std::move(s.messages_), s.build_};
  if (result.Changes) emit Changed(result.Changes);
  // While the reports are held, the per-command snapshot is ignored; ReleaseShapeReports compares
  // against the held one instead.
  if (!held_) TellShapesLeftWithoutEffect(s.inEffect_);
  return result;
}

void DocumentEditor::HoldShapeReports() { held_ = ShapesInEffect(doc_); }

void DocumentEditor::ReleaseShapeReports() {
  if (!held_) return;
  // The snapshot is moved out and held_ is reset before telling, so reports count as released once
  // the signal is sent.
  const std::vector<const CFigure*> inEffect = std::move(*held_);
  held_.reset();
  TellShapesLeftWithoutEffect(inEffect);
}

void DocumentEditor::ForgetEditState() {
  undo_.Clear();
  redo_.Clear();
  unplaced_.clear();
  unplacedShown_ = false;
  accuracy_ = 0;
  // The message is kept as a wording, not as a text, so RewordMessage can render it again in the
  // language then in force.
  messageWording_ = [](const LanguageTables& texts) { return texts.LangTexts[kSlotNoUnplacedPoints]; };
  message_ = messageWording_(env_.Texts);
}

void DocumentEditor::ResetDocument(const QString& newDocumentName) {
  Run([&](EditScope& s) {
    doc_.Reset(newDocumentName);
    // A held snapshot points at shapes of the old document, so it is dropped.
    held_.reset();
    TakeFirmIdentity(doc_, env_.Identity, env_.Program.SaveLogoProiz, env_.Program.SaveLogoDialer);
    ForgetEditState();
    UpdatePerimeters(doc_, IsMessagePanelFree(message_));
    s.Touch(DocumentChange::Everything);
  });
}

CommandResult DocumentEditor::OpenDocument(std::unique_ptr<CeilingDocument> opened,
                                           const std::function<void(EditScope&)>& after) {
  return Run([&](EditScope& s) {
    // The strip optimiser is the user's switch, not the file's.
    const bool optimize = doc_.Optimize;
    doc_ = std::move(*opened);
    doc_.Optimize = optimize;
    // The shapes of the design before are gone; those of this one are told below.
    s.inEffect_.clear();
    held_.reset();
    opened.reset();
    ForgetEditState();
    // The opened design counts as unmodified even though loading ran as a command.
    doc_.Modified = false;
    if (doc_.PointCount > 0) doc_.WasBuilt = true;
    if (doc_.Order.Garpun == kGarpunModern) {
      doc_.KoefRasXText = doc_.KoefRasYText = QStringLiteral("0");
      doc_.KoefRasX = doc_.KoefRasY = 0;
    }
    if (after) after(s);
    s.Touch(DocumentChange::Everything);
    s.Rebuild(Stage::Result);
    // The shapes of the file that take no effect are told once, now.
    s.RegenerateNow();
    BindSheetsAsRead(s);
    // The file's inert shapes go into the command's messages rather than the signal, since
    // inEffect_ was cleared above.
    if (!doc_.InertShapes.empty()) s.Report(InertShapesReport(*doc_.DopForms, doc_.InertShapes, s.Texts()));
  });
}

void DocumentEditor::ClearMessage() {
  Run([](EditScope& s) { s.SetMessage(QString()); });
}

void DocumentEditor::RewordMessage() {
  // A message set as plain text has no wording and stays as it is.
  if (!messageWording_) return;
  Run([this](EditScope& s) { s.SetMessage(messageWording_); });
}

}  // namespace quodrel
