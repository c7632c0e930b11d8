#include "production/seam_direction.h"

#include "cutting/layout_choices.h"
#include "platform/text_codec.h"
#include "print/offset_rule.h"
#include "production/production_input.h"

namespace quodrel {

SeamDirectionText SeamDirectionOf(const LayoutChoices& choices, int typeLineVector, const LanguageTables& tables,
                                  const std::array<QString, 6>& placementCaptions) {
  SeamDirectionText out;
  const QString cm = LangText(tables, "IDS_347");
  const QString fromSide = LangText(tables, "IDS_383");
  const PointOffsetCaptions captions = OffsetCaptions(choices.LineRaskroy, LangText(tables, "IDS_316"));

  QString s = LangText(tables, "IDS_382") + QLatin1Char(' ') + FromCp1251(choices.LineRaskroy);
  bool p1 = false;
  bool p2 = false;
  if (PointOffsetSet(choices.OtstupP1Text)) {
    s += QStringLiteral(", ") + captions.First + QLatin1Char('=') + choices.OtstupP1Text + QLatin1Char(' ') + cm;
    p1 = true;
  }
  if (PointOffsetSet(choices.OtstupP2Text)) {
    s += QStringLiteral(", ") + captions.Second + QLatin1Char('=') + choices.OtstupP2Text + QLatin1Char(' ') + cm;
    p2 = true;
  }
  const bool up = SeamShiftSet(choices.OtstupUpText);
  const bool ud = up || SeamShiftSet(choices.OtstupDownText);
  if (ud) {
    if (p1 && p2) {
      out.Lines << s;
      p1 = p2 = false;
      s = fromSide + QLatin1Char(' ');
    } else {
      s += QStringLiteral(", ") + fromSide + QLatin1Char(' ');
    }
    const bool vertical = typeLineVector != 0;
    if (up)
      s += choices.OtstupUpText + QLatin1Char(' ') + cm + QLatin1Char(' ') +
           LangText(tables, vertical ? "ID_Left" : "IDS_384");
    else
      s += choices.OtstupDownText + QLatin1Char(' ') + cm + QLatin1Char(' ') +
           LangText(tables, vertical ? "ID_Right" : "IDS_385");
  }
  if (ud && (p1 || p2)) {
    out.Lines << s;
    s.clear();
  } else {
    s += QStringLiteral(", ");
  }
  bool centred = false;
  if (choices.PlacementType >= 1 && choices.PlacementType <= 6) {
    s += placementCaptions[static_cast<size_t>(choices.PlacementType - 1)];
    centred = choices.PlacementType >= 3;
  }
  out.Lines << s;
  out.Centred = p1 || p2 || ud || centred;
  return out;
}

}  // namespace quodrel
