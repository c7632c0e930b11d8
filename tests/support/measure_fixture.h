#pragma once
// The measurement work on a document of its own, through the document's editor:
// the shipped Russian texts, a scripted prompter that is shown what the commands
// report, a progress display that records what it was asked, and the texts the
// page would show. Rooms are typed in as the user types them.

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "room_fixtures.h"
#include "measure/building_driver.h"
#include "measure/corner_count.h"
#include "measure/status_bar_text.h"
#include "editor_fixture.h"
#include "model/document_editor.h"
#include "model/measure_commands.h"
#include "model/regeneration.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "platform/scripted_prompter.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "test_support.h"

namespace quodrel::test {

class RecordingProgress : public ProgressSink {
 public:
  void Start(double maximum, const QString& caption, const QString& comment) override {
    Starts << caption + " / " + comment;
    Shown = true;
    Maximum = maximum;
  }
  void SetPosition(double position) override { position_ = position; }
  double Position() const override { return position_; }
  void Finish() override { Shown = false; }

  QStringList Starts;
  bool Shown = false;
  double Maximum = 0;

 private:
  double position_ = 0;
};

// What the base-drawing page shows of the measurements, as the page derives it.
struct MeasureView {
  std::array<QString, 4> StatusPanels;
  QString UnknownPoints;
  bool UnknownPointsVisible = false;
  QString CalcError;
  bool CalcErrorVisible = false;
  bool CalcErrorRed = false;
  bool BuildCommandsEnabled = false;
};

// What the corner-count command came to, as the page runs it.
enum class CornerCountOutcome { TooFew, Cancelled, Started };

// A line entry and the build it started.
struct TypedLine {
  LineEntryAction Action = LineEntryAction::MovedOn;
  bool LengthCleared = false;
  BuildOutcome Build = BuildOutcome::NotTriggered;
};

class MeasureFixture : public EditorFixture {
 public:
  MeasureFixture() {
    editor.SetProgress(&progress);
    editor.ResetDocument("Новый.qdr");
    QObject::connect(&editor, &DocumentEditor::Changed, [this](DocumentChanges c) { notices.push_back(c); });
  }

  // Shows what a command reports, as the page does.
  const CommandResult& Show(const CommandResult& result) {
    for (const PromptMessage& m : result.Messages) prompter.Ask(m);
    return result;
  }

  // The corner-count command confirmed with lastCorner, its questions answered by
  // the prompter.
  CornerCountOutcome StartRoom(const QString& lastCorner) {
    const CornerCountCheck check = CheckCornerCount(doc, lastCorner, program, texts);
    if (check.Refusal) {
      prompter.Ask(*check.Refusal);
      return CornerCountOutcome::TooFew;
    }
    bool keep = false;
    if (check.KeepLengthsQuestion) {
      const PromptButton answer = prompter.Ask(*check.KeepLengthsQuestion);
      if (answer != PromptButton::Yes && answer != PromptButton::No) return CornerCountOutcome::Cancelled;
      keep = answer == PromptButton::Yes;
    }
    Show(StartCornerCount(editor, lastCorner, keep));
    return CornerCountOutcome::Started;
  }
  CornerCountOutcome StartRoom(int n) { return StartRoom(QString::fromStdString(PointNameByNumber(n))); }

  TypedLine Type(const std::string& name, const QString& length) {
    const LineEntryOutcome out = EnterLine(editor, name, length);
    Show(out.Command);
    return {out.Entry.Action, out.Entry.LengthCleared, out.Command.Build.value_or(BuildOutcome::NotTriggered)};
  }
  TypedLine Type(const std::string& name, double length) { return Type(name, FloatToStr(length)); }

  // A new measurement of the room, its sides and then the diagonals from A typed in
  // with the lengths as written.
  void TypeRoom(const Room& room, Lengths lengths = Lengths::Exact) {
    StartRoom(static_cast<int>(room.size()));
    const CLineArray lines = SidesAndDiagonalsFromA(room, lengths);
    for (const CLine* line : lines) Type(line->Name, line->Length);
  }

  // The building driver on the lines as they stand.
  BuildOutcome Build() {
    const CommandResult result = Show(editor.Run([](EditScope& s) { s.Rebuild(Stage::BaseContour); }));
    return result.Build.value_or(BuildOutcome::NotTriggered);
  }

  double LengthOf(const std::string& name) const {
    const CLine* line = doc.Lines->FindByName(name);
    return line ? line->Length : -1;
  }

  MeasureView View() const {
    MeasureView v;
    const StatusBarTexts status = StatusTextsOf(doc, editor.Message(), texts, user.ArcPerimUses);
    v.StatusPanels = {status.Panel0, status.Panel1, status.Panel2, status.Panel3};
    v.UnknownPoints = UnplacedLabelText(editor.UnplacedCorners(), texts);
    v.UnknownPointsVisible = editor.UnplacedShown();
    v.CalcError = AccuracyText(editor.Accuracy(), texts);
    v.CalcErrorVisible = !v.CalcError.isEmpty();
    v.CalcErrorRed = AccuracyAboveLimit(editor.Accuracy(), program);
    v.BuildCommandsEnabled = doc.IsBuilt;
    return v;
  }

  // Notices after which the views fit the corners again.
  int Fits() const {
    int fits = 0;
    for (DocumentChanges c : notices)
      if (c & (DocumentChange::Corners | DocumentChange::NewContour)) ++fits;
    return fits;
  }

  RecordingProgress progress;
  std::vector<DocumentChanges> notices;
};

}  // namespace quodrel::test

namespace quodrel {
using test::CornerCountOutcome;
}  // namespace quodrel
