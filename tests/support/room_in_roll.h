#pragma once
// A room placed as a design's built contour in a roll, and the rolls of a test's
// catalogue.

#include <QString>
#include <memory>
#include <vector>

#include "cutting_fixture.h"
#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "settings/material_arrays.h"

namespace quodrel::test {

// Each roll (with Name, Width and Koef) becomes a texture of the catalogue, its id
// 100 onwards in the order given.
template <class Rolls>
void AddRolls(CMaterialArray& materials, const Rolls& rolls) {
  for (const auto& r : rolls) {
    auto* m = new CMaterial;
    m->ID = QString::number(materials.GetCount() + 100);
    m->Name = QString::fromUtf8(r.Name);
    m->Width = r.Width;
    m->KoefX = m->KoefY = r.Koef;
    materials.Add(m);
  }
}

// A roll of the width (cm), named after it, stretching by koef both ways.
inline CMaterial RollOf(double width, double koef) {
  CMaterial m;
  m.ID = QString::number(width);
  m.Name = QStringLiteral("Roll %1").arg(width);
  m.Width = width;
  m.KoefX = m.KoefY = koef;
  return m;
}
// The same with the stretch as typed.
inline CMaterial RollOf(double width, const char* koef) {
  return RollOf(width, TextToFloat(QString::fromLatin1(koef)));
}

// The room (corners from A) with its holes as the design's built contour, in the
// roll with the stretch kx by ky as typed.
inline void PlaceRoomInRoll(CeilingDocument& d, const Ring& outer, const CMaterial& roll, const QString& kx,
                            const QString& ky, const std::vector<Ring>& holes = {}) {
  d.Points = MakeContour(outer, holes);
  d.PointCount = static_cast<int>(outer.size());
  d.IsBuilt = true;
  d.CurrentMaterial = std::make_unique<CMaterial>(roll);
  d.CurrentColor = std::make_unique<CColorFactura>();
  d.KoefRasXText = kx;
  d.KoefRasYText = ky;
  d.KoefRasX = TextToFloat(kx);
  d.KoefRasY = TextToFloat(ky);
}

}  // namespace quodrel::test
