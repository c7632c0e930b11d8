#pragma once
// Film sheets put together by hand for the coordinate-table tests, the input the
// tables read, and what a recording canvas shows of them.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <vector>

#include "quick_build_test_support.h"
#include "cutting/index_multi_facture.h"
#include "geometry/float_point_array.h"
#include "print/recording_canvas.h"
#include "print/sheet_font.h"
#include "production/coord_table_film_points.h"
#include "production_fixture.h"
#include "settings/material_arrays.h"

namespace quodrel::test {

struct NamedPoint {
  const char* Name;
  double X;
  double Y;
};

class CoordTableTest : public ::testing::Test {
 protected:
  CoordTableTest() {
    in.Polotna = &sheets;
    in.StripFactura = &stripFactura;
    in.Textures = &textures;
    in.Tables = &tables;
  }

  CFloatPointArray& AddSheet(const std::vector<NamedPoint>& points) {
    auto sheet = std::make_unique<CFloatPointArray>();
    for (const NamedPoint& p : points) sheet->AddPoint(p.X, p.Y, p.Name, false);
    return *sheets.GetItem(sheets.Add(std::move(sheet)));
  }
  // A sheet of n points named P1, P2, ... along a zigzag.
  CFloatPointArray& AddLongSheet(int n) {
    auto sheet = std::make_unique<CFloatPointArray>();
    for (int i = 0; i < n; ++i) sheet->AddPoint(i * 10.0, (i % 2) * 50.0, "P" + std::to_string(i + 1), false);
    return *sheets.GetItem(sheets.Add(std::move(sheet)));
  }
  // Texture `texture` for sheet `index` in multi-texture mode.
  void GiveTexture(int index, int texture, double rollArea = 60000, double length = 200) {
    in.MultiFactura = true;
    while (textures.GetCount() <= texture) {
      auto t = std::make_unique<CMultiFactura>();
      t->Material->Name = QStringLiteral("MSD");
      t->Material->Width = 320;
      t->Color->Name = QStringLiteral("Белый");
      textures.Add(std::move(t));
    }
    auto* e = stripFactura.GetItem(stripFactura.AddEntry(index, texture));
    e->RollArea = rollArea;
    e->Length = length;
  }

  // A canvas with the sheets' regular font and a transparent text background.
  static std::unique_ptr<RecordingCanvas> Canvas() {
    auto canvas = std::make_unique<RecordingCanvas>();
    canvas->SetFont(kSheetFontPoints);
    canvas->OpaqueText = false;
    return canvas;
  }
  static QStringList Texts(const RecordingCanvas& canvas) { return ProductionFixture::Texts(canvas); }

  CFloatPointArrayArray sheets;
  CIndexMultiFactureArray stripFactura;
  CMultiFacturaArray textures;
  LanguageTables tables = RussianMainTables();
  FilmSheetTableInput in;
};

}  // namespace quodrel::test
