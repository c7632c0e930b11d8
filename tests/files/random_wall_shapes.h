#pragma once
// A level or a moved wall drawn at random into a design, as a user adds one
// through the shape panel: for the random tests that lay designs out.

#include <functional>
#include <random>

namespace quodrel {
class CPointArray;
class DocumentEditor;
}  // namespace quodrel

namespace quodrel::test {

// In a third of the designs: a level (now and then of the whole outline, or of a
// hole's sides) or a moved wall on one side or a chain of two or three, by 5 to
// 45 cm, added through the shape panel. The shape is taken back when `keeps`
// refuses the contour it leaves (the contour with shapes); a shape the panel
// refuses is not added. True when the design has the shape.
bool DrawLevelOrMovedWall(std::mt19937& random, DocumentEditor& editor,
                          const std::function<bool(const CPointArray&)>& keeps);

}  // namespace quodrel::test
