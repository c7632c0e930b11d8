#pragma once
// The areas of a ceiling laid in several textures, summed per texture from the
// layout's strip list: the ceiling area of each texture and, when its film waste
// passes the free allowance, the area to pay.

#include <QString>
#include <vector>

namespace quodrel {

class CIndexMultiFactureArray;
class CMultiFacturaArray;
struct LanguageTables;

// One texture's sums, cm².
struct TextureSums {
  int Value = -1;   // index into the multi-texture list; -1 the base texture
  double Room = 0;  // the strips' area at room size
  double Film = 0;  // the film they take from the roll
  double Cut = 0;   // the strips as laid out on the film
  double Pay = 0;   // the area to pay
};

// The strips grouped by texture in the order of their first strip, each group with
// its pay area: the room area plus procPay % of the waste beyond notPayS m² (a
// waste up to the allowance costs nothing). The list is read, not changed.
std::vector<TextureSums> SumTextureAreas(const CIndexMultiFactureArray& strips, double notPayS, double procPay);

// "pay (room) кв. м" when the pay area exceeds the room area (the room area in
// brackets only when showRoom), else "room кв. м"; square metres rounded to 0.01.
QString TextureAreaText(double room, double pay, bool showRoom, const LanguageTables& tables);

// The printed lines: one per texture other than the base texture ("Фактура: colour,
// material, Ширина полотна=w, Площадь: ..."), then the base texture's line when its
// room area is above 0.
QStringList TextureAreaLines(const std::vector<TextureSums>& sums, const CMultiFacturaArray* textures, bool showRoom,
                             const LanguageTables& tables);

}  // namespace quodrel
