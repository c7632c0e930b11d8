#pragma once
// A client sheet to draw: a 400 × 350 room with its sides and the diagonal AC in
// a document, the settings and texts of a first start, and the controls the print
// page would give.

#include <QImage>

#include "drawing_test_rooms.h"
#include "editor_fixture.h"
#include "print/client_sheet.h"
#include "print/recording_canvas.h"
#include "settings/startup_steps.h"

namespace quodrel::test {

struct ClientSheetFixture : EditorFixture {
  ClientSheetFixture() {
    PlaceRoom(doc, {{"A", 0, 0}, {"B", 0, 350}, {"C", 400, 350}, {"D", 400, 0}}, {"AC"});
    doc.Lines->Last()->Length = 531.5;
    doc.ResultContour = std::make_unique<CPointArray>(doc.Points.get());
    settings.ProgVersionText = "3.1.25";
    controls.NumZakaz = "N5";
    controls.DateZakaz = "12.12.2026";
    controls.Company = "Потолки";
    controls.LastCorner = "D";
    controls.Seams.Side = "AB";
    controls.Seams.P1Caption = "Отступ от точки A";
    controls.Seams.P2Caption = "Отступ от точки B";
    controls.R1Text = controls.R2Text = "0";
    controls.Seams.PlacementCaption = "Полотна параллельны отрезку";
    controls.Version = "3.1.25";
    controls.Logo = QImage(325, 120, QImage::Format_ARGB32);
    controls.Logo.fill(Qt::blue);
  }

  SheetContext Context() const {
    return SheetContext{
        doc,   settings,
        texts, PrintSwitches{},
        {},    [this](const QString& key) { return LanguageScope(language, kMainWindowScope).GetTextOrDefault(key); }};
  }

  // Draws a page on a recording canvas for the target.
  SheetPageState Render(RecordingCanvas& canvas, int page, bool preview = true) const {
    SheetRenderArgs args;
    args.Page = page;
    args.Preview = preview;
    return DrawClientSheet(Context(), controls, canvas, args);
  }

  // n shapes in the shape list.
  void AddShapes(int n) {
    for (int i = 0; i < n; ++i) doc.DopForms->Add(std::make_unique<CFigure>("A", tfRect, epCut, 50));
  }

  SettingsSet settings;
  ClientSheetControls controls;
};

}  // namespace quodrel::test
