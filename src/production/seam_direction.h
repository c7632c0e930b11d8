#pragma once
// The text that tells the workshop how the strips are laid: the reference side,
// the offsets from its corners, the seam's shift and the placement type, in one or
// two lines, and the notes that follow it.

#include <QString>
#include <QStringList>
#include <array>

#include "print/client_sheet_texts.h"

namespace quodrel {

struct LanguageTables;
struct LayoutChoices;

// The lines for the layout choices. An offset counts as set by its value, as the
// layout reads it, and is printed as typed. typeLineVector 1 (seams along Y) says
// left and right instead of up and down; placementCaptions are the captions of
// the six placement buttons (a type outside 1..6 appends nothing).
SeamDirectionText SeamDirectionOf(const LayoutChoices& choices, int typeLineVector, const LanguageTables& tables,
                                  const std::array<QString, 6>& placementCaptions);

}  // namespace quodrel
