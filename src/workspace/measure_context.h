#pragma once
// What the measurement work (corner count, line entry, the building driver, the
// result contour) runs on: the document, the settings, the texts, the prompter and
// the progress display, plus the texts and switches of the base-drawing page that
// this work writes and the window shows (MeasureView), and the steps it asks of
// the window (MeasureHooks).

#include <QString>
#include <array>
#include <functional>

namespace quodrel {

class CeilingDocument;
class Prompter;
class ProgressSink;
struct LanguageTables;
struct ProgramSettings;
struct UserSettings;

// The labels, status-bar texts and command states of the base-drawing page.
struct MeasureView {
  std::array<QString, 4> StatusPanels;  // panel 0 messages, panels 1..3 perimeters
  QString UnknownPoints;                // LUnKnowPoints
  bool UnknownPointsVisible = false;
  QString CalcError;                    // LCalcError
  bool CalcErrorVisible = false;
  bool CalcErrorRed = false;
  bool BuildCommandsEnabled = false;    // dxBBShags, dxBBInvert, dxBBRotate
};

// Steps of the window; an empty hook is skipped.
struct MeasureHooks {
  std::function<void()> FitBaseView;       // the base view fitted to the contour
  std::function<void()> ApplyMirror;       // the mirror toggle applied to the views
  std::function<void()> FillAngleGrid;     // the corner-angle grid refilled
  std::function<void()> RefreshLinesTree;  // the lines tree's texts rewritten (selection kept)
};

struct MeasureContext {
  CeilingDocument& Doc;
  const ProgramSettings& Program;
  const UserSettings& User;
  const LanguageTables& Texts;
  Prompter& Prompt;
  ProgressSink& Progress;
  MeasureView& View;
  MeasureHooks Hooks;
  bool AutoBuild = true;  // CBAutoBuild "Строить при вводе значения"
};

inline void RunHook(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace quodrel
