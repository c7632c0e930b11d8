/*
 * Sums a multi-texture layout's strip areas per texture and turns the sums into printed lines.
 * SumTextureAreas groups the strips and works out each group's pay area. TextureAreaLines writes
 * one line per texture through TextureAreaText, and collects every base-texture group into one
 * last line. Areas are held in cm² and printed in m².
 */
#include "production/texture_areas.h"

#include <QStringList>
#include <algorithm>

#include "cutting/index_multi_facture.h"
#include "platform/numbers.h"
#include "production/production_input.h"
#include "settings/material_arrays.h"
#include "settings/materials.h"

namespace quodrel {

std::vector<TextureSums> SumTextureAreas(const CIndexMultiFactureArray& strips, double notPayS, double procPay) {
  std::vector<TextureSums> groups;
  for (const CIndexMultiFacture* e : strips) {
    // A linear search keeps the groups in the order each texture first appears; the cost grows
    // with strips times textures.
    auto it = std::find_if(groups.begin(), groups.end(), [&](const TextureSums& g) { return g.Value == e->Value; });
    if (it == groups.end()) {
      groups.push_back(TextureSums{e->Value});
      it = groups.end() - 1;
    }
    it->Room += e->RoomArea;
    it->Film += e->RollArea;
    it->Cut += e->PieceArea;
  }
  // notPayS is in m² and the sums in cm². With notPayS 1 the allowance is 10000; Film 50000 and
  // Cut 35000 waste 15000, so procPay 20 charges 5000 × 20 × 0.01 = 1000.
  const double allowance = notPayS * 10000;
  for (TextureSums& g : groups) {
    const double waste = g.Film - g.Cut;
    const double charge = waste >= allowance ? (waste - allowance) * procPay * 0.01 : 0;
    // A charge that is not positive leaves Pay at the room area.
    g.Pay = charge > 0 ? g.Room + charge : g.Room;
  }
  return groups;
}

QString TextureAreaText(double room, double pay, bool showRoom, const LanguageTables& tables) {
  QString text;
  if (room < pay) {
    // × 0.0001 turns cm² into m², so a pay of 123456 prints as 12.35.
    text = FloatToStr(RoundTo(pay * 0.0001, -2));
    if (showRoom) text += QStringLiteral(" (") + FloatToStr(RoundTo(room * 0.0001, -2)) + QLatin1Char(')');
  } else {
    text = FloatToStr(RoundTo(room * 0.0001, -2));
  }
  return text + QLatin1Char(' ') + LangText(tables, "IDS_344");
}

QStringList TextureAreaLines(const std::vector<TextureSums>& sums, const CMultiFacturaArray* textures, bool showRoom,
                             const LanguageTables& tables) {
  QStringList lines;
  double baseRoom = 0;
  double basePay = 0;
  for (const TextureSums& g : sums) {
    // Every base-texture group, wherever it stands in the list, is folded into one sum printed
    // after the other textures.
    if (g.Value == -1) {
      baseRoom += g.Room;
      basePay += g.Pay;
      continue;
    }
    QString line = LangText(tables, "IDS_395") + QStringLiteral(": ");
    const CMultiFactura* texture =
        textures && g.Value >= 0 && g.Value < textures->GetCount() ? textures->GetItem(g.Value) : nullptr;
    if (texture) {
      if (texture->Color && !texture->Color->Name.isEmpty()) line += texture->Color->Name + QStringLiteral(", ");
      if (texture->Material) line += texture->Material->WidthText(LangText(tables, "IDS_401"));
    }
    line += QStringLiteral(", ") + LangText(tables, "IDS_363") + QStringLiteral(": ") +
            TextureAreaText(g.Room, g.Pay, showRoom, tables);
    lines << line;
  }
  if (baseRoom > 0)
    lines << LangText(tables, "IDS_400") + QStringLiteral(": ") + TextureAreaText(baseRoom, basePay, showRoom, tables);
  return lines;
}

}  // namespace quodrel
