/*
 * Adds, on one draw in three, a level or a moved wall along a random chain of contour corners,
 * submitted through AddFigure as the shape panel would. The shape is deleted again when keeps
 * rejects the resulting contour. RandomChain picks the two corner names, and the caller picks the
 * kind, the ring and the distance.
 */
#include "random_wall_shapes.h"

#include "geometry/point_array.h"
#include "model/ceiling_document.h"
#include "model/shape_commands.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quodrel::test {

namespace {

// Two corners of one ring of the contour: the ends of one side or of a chain of
// two or three sides, or one corner twice (a level of the whole ring).
struct Chain {
  std::string From;
  std::string To;
};

Chain RandomChain(std::mt19937& random, const CPointArray& ring, bool whole) {
  const int n = ring.GetCount();
  std::uniform_int_distribution<int> corner(0, n - 1);
  std::uniform_int_distribution<int> sides(1, 3);
  const int i = corner(random);
  if (whole) return {ring[i]->Name, ring[i]->Name};
  // A chain spans 1 to 3 sides, capped at n - 1 so both ends differ, and wraps past the last
  // corner; e.g. n = 3 and a draw of 3 gives 2.
  const int k = std::min(sides(random), n - 1);
  return {ring[i]->Name, ring[(i + k) % n]->Name};
}

}  // namespace

bool DrawLevelOrMovedWall(std::mt19937& random, DocumentEditor& editor,
                          const std::function<bool(const CPointArray&)>& keeps) {
  std::uniform_int_distribution<int> third(0, 2);
  // Two draws out of three return false before anything is read or changed.
  if (third(random) != 0) return false;
  const CeilingDocument& doc = editor.Document();
  if (!doc.DopFormsContour || doc.DopFormsContour->GetCount() < 3) return false;
  const CPointArray& contour = *doc.DopFormsContour;
  std::uniform_int_distribution<int> dice(0, 9);
  std::uniform_real_distribution<double> distance(5, 45);
  const bool level = dice(random) < 5;
  const int kind = dice(random);
  const COptionPointArray& holes = *contour.InnerContours;
  Chain chain;
  // Half the draws are levels; kind 0 with holes takes a hole's ring, and kind 1 levels the whole
  // outer ring.
  if (level && kind == 0 && !holes.IsEmpty()) {
    std::uniform_int_distribution<int> hole(0, holes.GetCount() - 1);
    const CPointArray& ring = *holes[hole(random)];
    if (ring.GetCount() < 3) return false;
    chain = RandomChain(random, ring, false);
  } else {
    chain = RandomChain(random, contour, level && kind == 1);
  }

  ShapePanelValues panel;
  panel.Tool = level ? ShapeTool::Uroven : ShapeTool::MoveLine;
  // Corner names are held as 8-bit strings and converted for the panel's text fields.
  panel.P1 = FromCp1251(chain.From);
  panel.P2 = FromCp1251(chain.To);
  panel.EL1 = QStringLiteral("0");
  panel.EL2 = QString::number(RoundTo(distance(random), -1));
  if (!AddFigure(editor, panel).Done) return false;
  if (keeps(*editor.Document().DopFormsContour)) return true;
  // The shape just added is taken to be the last in DopForms.
  DeleteFigure(editor, editor.Document().DopForms->GetCount() - 1);
  return false;
}

}  // namespace quodrel::test
