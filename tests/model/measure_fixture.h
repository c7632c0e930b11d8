#pragma once
// The measurement work on a document of its own: the shipped Russian texts, a
// scripted prompter, a progress display that records what it was asked, and the
// page's labels. Rooms are typed in as the user types them.

#include <QStringList>
#include <gtest/gtest.h>

#include <string>

#include "../geometry/room_fixtures.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "platform/scripted_prompter.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "test_support.h"
#include "model/ceiling_document.h"
#include "measure/corner_count.h"
#include "measure/line_entry.h"
#include "measure/measure_context.h"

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

class MeasureFixture {
 public:
  MeasureFixture() { doc.Reset("Новый.qdr"); }

  MeasureContext Ctx() { return {doc, program, user, texts, prompter, progress, view, hooks, autoBuild}; }

  // The corner-count command confirmed with the name of corner n.
  CornerCountOutcome StartRoom(int n) {
    MeasureContext ctx = Ctx();
    return ApplyCornerCount(ctx, QString::fromStdString(PointNameByNumber(n)));
  }
  LineEntryResult Type(const std::string& name, const QString& length) {
    MeasureContext ctx = Ctx();
    return EnterLine(ctx, name, length);
  }
  LineEntryResult Type(const std::string& name, double length) { return Type(name, FloatToStr(length)); }

  // A new measurement of the room, its sides and then the diagonals from A typed in
  // with the lengths as written.
  void TypeRoom(const Room& room, Lengths lengths = Lengths::Exact) {
    StartRoom(static_cast<int>(room.size()));
    const CLineArray lines = SidesAndDiagonalsFromA(room, lengths);
    for (const CLine* line : lines) Type(line->Name, line->Length);
  }

  double LengthOf(const std::string& name) const {
    const CLine* line = doc.Lines->FindByName(name);
    return line ? line->Length : -1;
  }
  QStringList Shown() const {
    QStringList texts;
    for (const PromptMessage& m : prompter.Messages()) texts << m.text;
    return texts;
  }

  CeilingDocument doc;
  ProgramSettings program;
  UserSettings user;
  TDMLanguage language{SourceDataDir() + "/texts"};
  LanguageTables texts = LoadLanguageTexts(LanguageScope(language, kMainWindowScope));
  ScriptedPrompter prompter;
  RecordingProgress progress;
  MeasureView view;
  MeasureHooks hooks;
  bool autoBuild = true;
};

}  // namespace quodrel::test
