#pragma once
// The inputs of the ceiling drawing taken from the document as it stands: its
// lists, the chosen colour, the mirror and cutting side, the print switches, and
// the rulers resolved to their end points.

#include <vector>

#include "print/ceiling_print.h"
#include "print/client_sheet_texts.h"
#include "print/sheet_renderer.h"

namespace quodrel {

class CeilingDocument;
class CRullerArray;
struct ProgramSettings;

// The art rulers at their current ends, each with the text of its length.
PrintRulerSet PrintRulersOf(const CeilingDocument& doc);
// The same of a ruler list (a film-size copy, for instance).
PrintRulerSet PrintRulersOf(const CRullerArray& rulers);

// Everything the drawing reads, pointing into the document (which must outlive the
// result).
CeilingPrintInput CeilingInputOf(const CeilingDocument& doc, const ProgramSettings& program,
                                 const PrintSwitches& switches, const ArtLayerHook& art = {});

// The number of corners the sheets print for the document (ClientCornerCount);
// 0 without a result contour.
int ClientCornerCount(const CeilingDocument& doc);

// The strips of a several-texture ceiling with their texture and areas, in
// layout order.
std::vector<TextureStrip> TextureStripsOf(const CeilingDocument& doc);

}  // namespace quodrel
