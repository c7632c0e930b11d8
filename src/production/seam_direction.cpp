/*
 * Turns the layout choices into the input of the shared SeamDirection text builder and returns its
 * lines.
 */
#include "production/seam_direction.h"

#include "cutting/layout_choices.h"
#include "platform/text_codec.h"
#include "production/production_input.h"

namespace quodrel {

SeamDirectionText SeamDirectionOf(const LayoutChoices& choices, int typeLineVector, const LanguageTables& tables,
                                  const std::array<QString, 6>& placementCaptions) {
  // The captions of the two corner offsets come from the reference line's name.
  const PointOffsetCaptions captions = OffsetCaptions(choices.LineRaskroy, LangText(tables, "IDS_316"));
  SeamDirectionInput in;
  in.Side = FromCp1251(choices.LineRaskroy);
  in.P1Caption = captions.First;
  in.P1Text = choices.OtstupP1Text;
  in.P2Caption = captions.Second;
  in.P2Text = choices.OtstupP2Text;
  in.UpText = choices.OtstupUpText;
  in.DownText = choices.OtstupDownText;
  in.TypeLineVector = typeLineVector;
  in.UpAsTyped = true;
  // Type t takes caption t − 1, and types 3 and up mark placement by centres. For example, type 4
  // uses caption 3 and sets PlacementCentres.
  if (choices.PlacementType >= 1 && choices.PlacementType <= 6) {
    in.PlacementCaption = placementCaptions[static_cast<size_t>(choices.PlacementType - 1)];
    in.PlacementCentres = choices.PlacementType >= 3;
  }
  return SeamDirection(in, tables);
}

}  // namespace quodrel
