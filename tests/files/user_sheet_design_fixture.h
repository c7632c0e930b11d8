#pragma once
// A design in user film sheets from tests/files/user_sheet_designs, opened, laid
// out, saved and reopened through the editor's commands, as the open command and
// the area-calculation page run them.

#include <gtest/gtest.h>

#include <string>

#include "cutting/cutting_results.h"
#include "cutting/user_polotno.h"
#include "editor_fixture.h"
#include "files/open_project.h"
#include "files/project_file.h"
#include "model/layout_commands.h"
#include "model/measure_commands.h"
#include "project_samples.h"
#include "shapes/shape_panel.h"
#include "turn_keeps_layout.h"

namespace quodrel::test {

class UserSheetDesignFixture : public ::testing::Test, public EditorFixture {
 protected:
  static constexpr int kPage = 3;  // the area-calculation page

  static QString DesignPath(const char* name) {
    return QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/user_sheet_designs/") + QString::fromLatin1(name);
  }
  // The design opened as the open command opens it.
  void Open(const char* name) {
    OpenOutcome opened = OpenProjectFile(DesignPath(name), catalogue.View, TestSettings());
    ASSERT_TRUE(opened.Read.Ok()) << name << ": " << opened.Read.Failure.toStdString();
    editor.OpenDocument(std::move(opened.Read.Document));
  }
  // The design saved and opened again.
  void SaveAndReopen() {
    ProjectReadResult read = ReadProjectBytes(WriteProjectFile(doc), catalogue.View, TestSettings());
    ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
    editor.OpenDocument(std::move(read.Document));
  }
  void Layout() { MakeLayout(editor, kPage); }

  // The corner of the drawing moved by (dx, dy), or to (x, y), as the drag tool
  // moves it and lets it go.
  void Drag(const char* name, double dx, double dy) {
    const CPoint& corner = *doc.Points->FindByName(name);
    DragTo(name, corner.X + dx, corner.Y + dy);
  }
  void DragTo(const char* name, double x, double y) { DragCornerTo(name, x, y); }

  // The piece of sheet s that holds the point (-1: none).
  int PieceAt(int s, double x, double y) const {
    const CUserPolotno& sheet = *(*doc.UserPolotna)[s];
    for (int j = 0; j < sheet.Pieces->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*sheet.Pieces)[j];
      int crossings = 0;
      for (const RingSpan& ring : piece.Rings())
        for (int i = ring.First; i < ring.End; ++i) {
          const CFloatPoint& a = *piece[i];
          const CFloatPoint& b = *piece[i + 1 < ring.End ? i + 1 : ring.First];
          if ((a.Y > y) != (b.Y > y) && x < a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y)) ++crossings;
        }
      if (crossings % 2 == 1) return j;
    }
    return -1;
  }

  // Every piece with its side and strips, and the figures.
  std::string Design() const {
    return "pay " + std::to_string(doc.Cutting.PayArea) + ", seams " + std::to_string(doc.Cutting.ShovLength) + "\n" +
           SheetsAsShown(doc, program.TypeCalcUsadca, 0);
  }

  SampleCatalogue catalogue;
};

// A shape of the panel between two corners (a level, a moved wall), `by` cm off at
// the second.
inline ShapePanelValues TwoCornerShape(ShapeTool tool, const char* from, const char* to, const char* by) {
  ShapePanelValues shape;
  shape.Tool = tool;
  shape.P1 = QString::fromUtf8(from), shape.EL1 = QStringLiteral("0");
  shape.P2 = QString::fromUtf8(to), shape.EL2 = QString::fromUtf8(by);
  return shape;
}

}  // namespace quodrel::test
