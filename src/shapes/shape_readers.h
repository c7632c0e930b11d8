#pragma once
// The parameter readers of the shape tools: before a shape is added or changed,
// the reader of the active tool checks the panel's values against the contour
// with the shapes (the shapes before the edited one, when editing) and asks the
// shape's builder, in check-only mode and on a scratch copy, whether it can be
// built. The first problem found is the answer's message. A value that is no
// number fails every test it is put to.

#include <memory>
#include <optional>
#include <string>

#include "platform/prompter.h"
#include "shapes/design_version.h"
#include "shapes/shape_panel.h"

namespace quodrel {

class CLineArray;
class CPoint;
class CPointArray;
struct LanguageTables;

// The message numbers of the readers.
inline constexpr int kCaptionWarning = 0;    // "Предупреждение"
inline constexpr int kCaptionAttention = 5;  // "Внимание"
inline constexpr int kMessageNoOtherCeiling = 80;

struct ReaderContext {
  ReaderContext(const CPointArray* contour, const ShapePanelValues& panel, const LanguageTables& texts)
      : Contour(contour), Panel(panel), Texts(texts) {}

  const CPointArray* Contour = nullptr;  // the contour the shape goes onto; none: not built
  const ShapePanelValues& Panel;
  const LanguageTables& Texts;
  const CLineArray* FigureLines = nullptr;         // the sides of the hand-entered polygon
  const CPointArray* FigureWorkContour = nullptr;  // the ceiling of another project file
  DesignVersion Version;                           // the design's version (cut corners)
  // Receives the placed polygon of the polygon tools, for drawing; none: dropped.
  std::unique_ptr<CPointArray>* Preview = nullptr;
};

struct ReadResult {
  bool Ok = false;
  std::optional<PromptMessage> Message;  // why not; none: refused silently, or accepted
};

// The corner of that exact name on the contour, else the first one in its inner
// contours in order; null when absent or without a contour.
const CPoint* FindCornerByName(const CPointArray* contour, const std::string& name);

ReadResult ReadDelPointParams(const ReaderContext& c);
ReadResult ReadCutPointParams(const ReaderContext& c);
ReadResult ReadNewPointParams(const ReaderContext& c);
ReadResult ReadRazPotolokParams(const ReaderContext& c);
ReadResult ReadPolygonFileParams(const ReaderContext& c);
ReadResult ReadRectParams(const ReaderContext& c);
ReadResult ReadTriangleParams(const ReaderContext& c);
ReadResult ReadArcParams(const ReaderContext& c);
ReadResult ReadArcManualParams(const ReaderContext& c);
ReadResult ReadCutRectParams(const ReaderContext& c);
ReadResult ReadCutTriangleParams(const ReaderContext& c);
ReadResult ReadEllipseParams(const ReaderContext& c);
ReadResult ReadCircleParams(const ReaderContext& c);
ReadResult ReadRoundAngleParams(const ReaderContext& c);
ReadResult ReadPolygonParams(const ReaderContext& c);
ReadResult ReadRazrezParams(const ReaderContext& c);
ReadResult ReadUrovenParams(const ReaderContext& c);
ReadResult ReadMoveLineParams(const ReaderContext& c);

// The reader of the panel's tool; no tool: refused silently.
ReadResult ReadFigureParams(const ReaderContext& c);

// The message for a builder's failure code when a manual cut-out of the tool is
// made; the tool's "could not build" message for a code it does not name.
PromptMessage ManualCutFailure(ShapeTool tool, double code, const LanguageTables& texts);

}  // namespace quodrel
