/*
 * Checks a shape tool's panel values before the shape is added or changed. Each reader converts
 * the panel texts to cp1251 names and to numbers, then runs its own tests in a fixed order: same
 * corners, missing corner, numbers that must be positive. Most readers then call the shape's
 * builder in check-only mode on a copy of the contour, and a code table turns the builder's
 * negative code into a message. ReadFigureParams picks the reader for the tool. ManualCutFailure
 * uses the same hole tables later, when a manual cut-out fails to build. The polygon readers also
 * pass the placed polygon to the context's Preview.
 */
#include "shapes/shape_readers.h"

#include <initializer_list>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "shapes/corner_shapes.h"
#include "shapes/curve_builders.h"
#include "shapes/cutout_builders.h"
#include "shapes/polygon_builders.h"
#include "shapes/round_cutouts.h"
#include "shapes/side_shapes.h"
#include "shapes/subtract_ceiling.h"
#include "shapes/wall_builders.h"

namespace quodrel {

namespace {

// Which name a builder's code puts into its message.
enum class Arg { None, Name, Name2 };

// One row of a code table: the builder code it matches, the message id, which corner name goes
// into the message, and the caption id. The caption also sets the icon, because Message shows the
// error icon only for kCaptionAttention.
struct CodeMessage {
  int Code;
  int Message;
  Arg Argument = Arg::None;
  int Caption = kCaptionWarning;
};
using CodeTable = std::initializer_list<CodeMessage>;

// Corner names on the contour are compared as cp1251 bytes, so every panel name is converted
// before it is looked up or passed to a builder.
std::string Name8(const QString& text) { return ToCp1251(text); }

// A value the program can build with: below the unset value 10000000 (so a
// number, and no infinite one).
bool Usable(double v) { return v < kUnset; }

// A value put to a "> 0" test: no number fails it too, and so does one that is
// not usable.
bool NotPositive(const QString& text) {
  // The test is written as !(v > 0) so that a parsed NaN is refused as well. For example, "0" and
  // "-5" are refused and "12.5" passes.
  double v = 0;
  return !TryTextToFloat(text, &v) || !(v > 0) || !Usable(v);
}
// Unlike NotPositive, this accepts zero: "0" passes and "-0.1" is refused.
bool Negative(const QString& text) {
  double v = 0;
  return !TryTextToFloat(text, &v) || !(v >= 0) || !Usable(v);
}
// Parses the text again for a builder argument. Some texts reach it without having passed a test,
// for example L1 in ReadRectParams.
double V(const QString& text) { return TextToFloat(text); }

// Accepted and Silent both carry no message; only Ok tells them apart. A caller that shows Message
// therefore shows nothing for a silent refusal.
ReadResult Accepted() { return {true, std::nullopt}; }
ReadResult Silent() { return {false, std::nullopt}; }

// With a name, the message is formatted with the name converted back from cp1251; without one, the
// plain text is used.
PromptMessage Message(const LanguageTables& t, int id, int caption, const std::string* name) {
  PromptMessage m;
  m.text = name ? t.Messages.FormatText(id, FromCp1251(*name)) : t.Messages.GetText(id);
  m.caption = t.Captions.GetText(caption);
  m.icon = caption == kCaptionAttention ? PromptIcon::Error : PromptIcon::Warning;
  return m;
}

// A value problem gets the warning caption and no name. A missing corner (NotFound) gets the
// attention caption, and so the error icon, with the name filled in.
ReadResult Refuse(const ReaderContext& c, int id) { return {false, Message(c.Texts, id, kCaptionWarning, nullptr)}; }
ReadResult NotFound(const ReaderContext& c, int id, const std::string& name) {
  return {false, Message(c.Texts, id, kCaptionAttention, &name)};
}

// Also true when the context has no contour, because FindCornerByName returns null then.
bool Missing(const ReaderContext& c, const std::string& name) { return !FindCornerByName(c.Contour, name); }

// The builders check on a copy, so a check never changes the contour the panel
// is judged against.
CPointArray Scratch(const ReaderContext& c) { return c.Contour ? CPointArray(c.Contour) : CPointArray(); }

// The builder's code turned into its message; accepted for a code not listed.
ReadResult FromCode(const ReaderContext& c, double code, CodeTable table, const std::string& name,
                    const std::string& name2) {
  // The first row whose code equals the builder's code wins. For example, CutCircle returning -1
  // matches {-1, 78, Arg::Name} and gives message 78 with the first corner's name and the warning
  // caption.
  for (const CodeMessage& entry : table) {
    if (code != entry.Code) continue;
    const std::string* arg = entry.Argument == Arg::Name ? &name : entry.Argument == Arg::Name2 ? &name2 : nullptr;
    return {false, Message(c.Texts, entry.Message, entry.Caption, arg)};
  }
  // Success (0), positive codes and negative codes missing from the table all count as accepted.
  return Accepted();
}

// The second corner of a hole: only the variant "От двух точек" uses it; the
// others store it empty.
std::string HoleName2(const ShapePanelValues& p) { return p.Variant == 1 ? Name8(p.NamePoint2) : std::string(); }
// Compares the panel texts before conversion, and only in variant 1, where a second corner is
// used.
bool SameCorners(const ShapePanelValues& p) { return p.Variant == 1 && p.NamePoint == p.NamePoint2; }

// These tables are shared by the readers and by ManualCutFailure, so a code gives the same message
// in both. In kEllipseCodes, -2 and -5 map to one message. A code missing from a table, such as -3
// for a circle, is accepted by the readers.
constexpr int kMessageSameCorners = 46;

const CodeTable kCutRectCodes = {{-1, 98, Arg::Name}, {-2, 38}, {-3, 49}, {-4, 34}, {-5, 51}};
const CodeTable kCutTriangleCodes = {{-1, 99, Arg::Name}, {-2, 41}, {-3, 49}, {-4, 34}, {-5, 51}};
const CodeTable kEllipseCodes = {{-1, 79, Arg::Name}, {-2, 58}, {-5, 58}, {-3, 34}, {-4, 35}};
const CodeTable kCircleCodes = {{-1, 78, Arg::Name}, {-2, 61}};
const CodeTable kPolygonCodes = {{-1, 54, Arg::Name}, {-2, 63}, {-3, 64}, {-4, 65}, {-5, 34}, {-6, 51}};
const CodeTable kPolygonFileCodes = {{-1, 97, Arg::Name}, {-2, 97, Arg::Name2}, {-3, 34}, {-4, 35}};

// When the context has no Preview slot, the polygon is destroyed at the end of the reader's call.
void SetPreview(const ReaderContext& c, std::unique_ptr<CPointArray> points) {
  if (c.Preview) *c.Preview = std::move(points);
}

}  // namespace

// The outline is searched first, so a name that exists both on the outline and on an inner contour
// resolves to the outline corner.
const CPoint* FindCornerByName(const CPointArray* contour, const std::string& name) {
  if (!contour) return nullptr;
  if (const CPoint* p = contour->FindByName(name)) return p;
  return contour->InnerContours->FindByName(name);
}

// The corner is really deleted, but on the copy, to learn whether too few corners would remain;
// the context's contour is untouched.
ReadResult ReadDelPointParams(const ReaderContext& c) {
  const std::string name = Name8(c.Panel.NamePoint);
  if (Missing(c, name)) return NotFound(c, 94, name);
  CPointArray scratch = Scratch(c);
  if (DeleteCorner(scratch, name) == kDeleteLeavesTooFewCorners)
    return {false, Message(c.Texts, kMessageKeepThreeCorners, kCaptionWarning, &name)};
  return Accepted();
}

// Both cut lengths must be positive. The design version is passed so the check follows the same
// corner-cutting rules as the build.
ReadResult ReadCutPointParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  const std::string name = Name8(p.NamePoint);
  if (Missing(c, name)) return NotFound(c, 95, name);
  if (NotPositive(p.L1) || NotPositive(p.L2)) return Refuse(c, 25);
  CPointArray scratch = Scratch(c);
  return FromCode(c, CutCorner(scratch, name, V(p.L1), V(p.L2), true, c.Version), {{-2, 26}}, name, "");
}

ReadResult ReadNewPointParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  const std::string name = Name8(p.NamePoint);
  if (Missing(c, name)) return NotFound(c, 96, name);
  if (NotPositive(p.L1)) return Refuse(c, 27);
  CPointArray scratch = Scratch(c);
  return FromCode(c, InsertPointOnSide(scratch, name, V(p.L1), true), {{-2, 28}}, name, "");
}

// Raznost1 may be zero here (Negative), unlike the polygon-file offsets. The second corner is not
// checked here; the builder's -2 reports it by name2. This builder is given LegacyDesignVersion
// and not the context's version.
ReadResult ReadRazPotolokParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  if (!c.FigureWorkContour) return Refuse(c, kMessageNoOtherCeiling);
  const std::string name = Name8(p.NameP1), name2 = Name8(p.NameP2);
  if (Missing(c, name)) return NotFound(c, 97, name);
  if (Negative(p.Raznost1)) return Refuse(c, 29);
  auto other = std::make_unique<CPointArray>(c.FigureWorkContour);
  CPointArray scratch = Scratch(c);
  int variant = -1;
  const double code =
      SubtractCeiling(scratch, name, name2, V(p.Raznost1), *other, variant, true, nullptr, LegacyDesignVersion());
  // The preview is set before the code is judged, so it is filled even when the check fails.
  SetPreview(c, std::move(other));
  return FromCode(c, code, {{-1, 97, Arg::Name}, {-2, 97, Arg::Name2}, {-3, 28}, {-4, 31}, {-5, 32}}, name, name2);
}

// All three offsets must be positive. The corner names are not looked up here; the builder's -1
// and -2 report them through kPolygonFileCodes.
ReadResult ReadPolygonFileParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  if (!c.FigureWorkContour) return Refuse(c, kMessageNoOtherCeiling);
  if (NotPositive(p.Raznost1) || NotPositive(p.Raznost2) || NotPositive(p.Raznost3)) return Refuse(c, 33);
  const std::string name = Name8(p.NameP1), name2 = Name8(p.NameP2);
  auto points = std::make_unique<CPointArray>(c.FigureWorkContour);
  // The copy of the other ceiling is renamed before the builder places it and before it is
  // previewed.
  points->RenameFrom(-1);
  CPointArray scratch = Scratch(c);
  const double code =
      ApplyPolygonFile(scratch, name, name2, V(p.Raznost1), V(p.Raznost2), V(p.Raznost3), *points, true, true);
  SetPreview(c, std::move(points));
  return FromCode(c, code, kPolygonFileCodes, name, name2);
}

// Only the sides A and B are tested; L1 goes to the builder untested. The tool decides outwards
// (RectOut) or inwards.
ReadResult ReadRectParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  const std::string name = Name8(p.NamePoint);
  if (Missing(c, name)) return NotFound(c, 98, name);
  if (NotPositive(p.A) || NotPositive(p.B)) return Refuse(c, 36);
  CPointArray scratch = Scratch(c);
  const double code = AddRect(scratch, name, V(p.L1), V(p.A), V(p.B), p.Tool == ShapeTool::RectOut, true);
  return FromCode(c, code, {{-2, 37}, {-3, 38}}, name, "");
}

ReadResult ReadTriangleParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  const std::string name = Name8(p.NamePoint);
  if (Missing(c, name)) return NotFound(c, 99, name);
  if (NotPositive(p.A) || NotPositive(p.B) || NotPositive(p.C)) return Refuse(c, 39);
  CPointArray scratch = Scratch(c);
  const double code =
      AddTriangle(scratch, name, V(p.L1), V(p.A), V(p.B), V(p.C), p.Tool == ShapeTool::TriangleOut, true);
  return FromCode(c, code, {{-2, 40}, {-3, 41}}, name, "");
}

// Rules: L2 (chord) must be positive; L3 (arc) and H must be usable; at least one of L3 and H must
// be positive; a positive L3 must exceed L2. For example, L2=100 and L3=80 gives message 43; L3=0
// with H=20 passes; L3=0 with H=0 gives message 42.
ReadResult ReadArcParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  const std::string name = Name8(p.NamePoint);
  if (Missing(c, name)) return NotFound(c, 100, name);
  double l2 = 0, l3 = 0, h = 0;
  const bool numbers = TryTextToFloat(p.L2, &l2) && TryTextToFloat(p.L3, &l3) && TryTextToFloat(p.A, &h);
  if (!numbers || !(l2 > 0) || !Usable(l2) || !Usable(l3) || !Usable(h) || (l3 <= 0 && h <= 0)) return Refuse(c, 42);
  if (l3 > 0 && l3 <= l2) return Refuse(c, 43);
  CPointArray scratch = Scratch(c);
  double length = 0;
  bool inner = false;
  const double code =
      AddArc(scratch, name, p.CountPoint, V(p.L1), l2, l3, h, p.Tool == ShapeTool::ArcOut, length, inner, true);
  return FromCode(c, code, {{-2, 44}, {-3, 45}}, name, "");
}

// Only the two corners are checked; nothing else on the page is read.
ReadResult ReadArcManualParams(const ReaderContext& c) {
  const std::string name = Name8(c.Panel.P1), name2 = Name8(c.Panel.P2);
  if (Missing(c, name)) return NotFound(c, 101, name);
  if (Missing(c, name2)) return NotFound(c, 101, name2);
  return Accepted();
}

// No corner lookup happens here; the builder's -1 reports a missing corner through kCutRectCodes
// with the first name.
ReadResult ReadCutRectParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  if (SameCorners(p)) return Refuse(c, kMessageSameCorners);
  if (NotPositive(p.A) || NotPositive(p.B)) return Refuse(c, 36);
  const std::string name = Name8(p.NamePoint), name2 = HoleName2(p);
  CPointArray scratch = Scratch(c);
  const double code = CutRect(scratch, name, name2, V(p.L1), V(p.L2), V(p.L3), V(p.A), V(p.B), p.Variant, true);
  return FromCode(c, code, kCutRectCodes, name, name2);
}

ReadResult ReadCutTriangleParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  if (SameCorners(p)) return Refuse(c, kMessageSameCorners);
  if (NotPositive(p.A) || NotPositive(p.B) || NotPositive(p.C)) return Refuse(c, 39);
  const std::string name = Name8(p.NamePoint), name2 = HoleName2(p);
  CPointArray scratch = Scratch(c);
  const double code =
      CutTriangle(scratch, name, name2, V(p.L1), V(p.L2), V(p.L3), V(p.A), V(p.B), V(p.C), p.Variant, true);
  return FromCode(c, code, kCutTriangleCodes, name, name2);
}

// Unlike the other hole readers, this one looks up both corners itself before testing the sizes.
// The second corner is looked up only when name2 is non-empty, which happens only in variant 1.
ReadResult ReadEllipseParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  if (SameCorners(p)) return Refuse(c, kMessageSameCorners);
  const std::string name = Name8(p.NamePoint), name2 = HoleName2(p);
  if (Missing(c, name)) return NotFound(c, 79, name);
  if (!name2.empty() && Missing(c, name2)) return NotFound(c, 79, name2);
  if (NotPositive(p.A) || NotPositive(p.B)) return Refuse(c, 57);
  CPointArray scratch = Scratch(c);
  double length = 0;
  const double code = CutEllipse(scratch, name, name2, V(p.L1), V(p.L2), V(p.L3), V(p.A), V(p.B), p.CountPoint, length,
                                 p.Variant, true);
  return FromCode(c, code, kEllipseCodes, name, name2);
}

// Only the radius (L3) is tested; the offsets L1 and L2 go to the builder as typed.
ReadResult ReadCircleParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  if (SameCorners(p)) return Refuse(c, kMessageSameCorners);
  if (NotPositive(p.L3)) return Refuse(c, 60);
  const std::string name = Name8(p.NamePoint), name2 = HoleName2(p);
  CPointArray scratch = Scratch(c);
  double length = 0;
  const double code = CutCircle(scratch, name, name2, V(p.L1), V(p.L2), V(p.L3), p.CountPoint, length, p.Variant, true);
  return FromCode(c, code, kCircleCodes, name, name2);
}

ReadResult ReadRoundAngleParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  const std::string name = Name8(p.NamePoint);
  if (Missing(c, name)) return NotFound(c, 53, name);
  // Non-positive lengths refuse without a message, unlike the other readers, which give one.
  if (NotPositive(p.L1) || NotPositive(p.L2)) return Silent();
  CPointArray scratch = Scratch(c);
  double length = 0;
  bool inner = false;
  const double code =
      RoundCorner(scratch, name, p.CountPoint, V(p.L1), V(p.L2), p.Tool == ShapeTool::RoundOut, length, inner, true);
  return FromCode(c, code, {{-2, 26}}, name, "");
}

// No contour refuses silently. The same-corner test compares the texts before conversion. The
// polygon the builder places is previewed whatever the code.
ReadResult ReadPolygonParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  if (!c.Contour) return Silent();
  if (p.Variant == 1 && p.PolyName == p.PolyName2) return Refuse(c, kMessageSameCorners);
  const std::string name = Name8(p.PolyName), name2 = p.Variant == 1 ? Name8(p.PolyName2) : std::string();
  CPointArray scratch = Scratch(c);
  auto placed = std::make_unique<CPointArray>();
  const double code = ApplyPolygonFigure(scratch, name, name2, V(p.PolyL1), V(p.PolyL2), V(p.PolyL3), p.PolyCount,
                                         c.FigureLines, p.Variant, placed.get(), true, true);
  SetPreview(c, std::move(placed));
  return FromCode(c, code, kPolygonCodes, name, name2);
}

// The offsets EL1 and EL2 are not tested here. The builder's -1 gives message 50 with the
// attention caption and no name.
ReadResult ReadRazrezParams(const ReaderContext& c) {
  const ShapePanelValues& p = c.Panel;
  const std::string name = Name8(p.P1), name2 = Name8(p.P2);
  if (Missing(c, name)) return NotFound(c, 48, name);
  if (Missing(c, name2)) return NotFound(c, 48, name2);
  CPointArray scratch = Scratch(c);
  const double code = ApplyRazrez(scratch, name, V(p.EL1), name2, V(p.EL2), true);
  return FromCode(c, code, {{-1, 50, Arg::None, kCaptionAttention}, {-2, 55}}, name, name2);
}

namespace {

// A level or a moved wall: two corners and the distance of the second editor.
ReadResult ReadTwoCornerDistance(const ReaderContext& c, int notFound, int notPositive) {
  // Only the second offset, EL2, is tested; EL1 is not read.
  const ShapePanelValues& p = c.Panel;
  const std::string name = Name8(p.P1), name2 = Name8(p.P2);
  if (Missing(c, name)) return NotFound(c, notFound, name);
  if (Missing(c, name2)) return NotFound(c, notFound, name2);
  if (NotPositive(p.EL2)) return Refuse(c, notPositive);
  return Accepted();
}

}  // namespace

ReadResult ReadUrovenParams(const ReaderContext& c) { return ReadTwoCornerDistance(c, 47, 56); }
ReadResult ReadMoveLineParams(const ReaderContext& c) { return ReadTwoCornerDistance(c, 52, 59); }

// Out and In variants share one reader, which tells them apart by the tool itself.
ReadResult ReadFigureParams(const ReaderContext& c) {
  switch (c.Panel.Tool) {
    case ShapeTool::TriangleOut:
    case ShapeTool::TriangleIn: return ReadTriangleParams(c);
    case ShapeTool::TriangleCut: return ReadCutTriangleParams(c);
    case ShapeTool::RectOut:
    case ShapeTool::RectIn: return ReadRectParams(c);
    case ShapeTool::RectCut: return ReadCutRectParams(c);
    case ShapeTool::DelPoint: return ReadDelPointParams(c);
    case ShapeTool::CutPoint: return ReadCutPointParams(c);
    case ShapeTool::ArcOut:
    case ShapeTool::ArcIn: return ReadArcParams(c);
    case ShapeTool::RoundOut:
    case ShapeTool::RoundIn: return ReadRoundAngleParams(c);
    case ShapeTool::NewPoint: return ReadNewPointParams(c);
    case ShapeTool::Circle: return ReadCircleParams(c);
    case ShapeTool::Ellipse: return ReadEllipseParams(c);
    case ShapeTool::Razrez: return ReadRazrezParams(c);
    case ShapeTool::Uroven: return ReadUrovenParams(c);
    case ShapeTool::ArcManual: return ReadArcManualParams(c);
    case ShapeTool::MoveLine: return ReadMoveLineParams(c);
    case ShapeTool::PolygonUser: return ReadPolygonParams(c);
    case ShapeTool::PolygonFile: return ReadPolygonFileParams(c);
    case ShapeTool::RazPotolok: return ReadRazPotolokParams(c);
    case ShapeTool::None: break;
  }
  // Reached only for ShapeTool::None.
  return Silent();
}

// Tools outside the switch keep the empty table and fallback 63. For example, Circle with code -2
// gives message 61, and Circle with code -7, which no row matches, falls back to 61.
PromptMessage ManualCutFailure(ShapeTool tool, double code, const LanguageTables& texts) {
  CodeTable table = {};
  int fallback = 63;  // "Не удалось построить многоугольный вырез!"
  switch (tool) {
    case ShapeTool::TriangleCut: table = kCutTriangleCodes, fallback = 41; break;
    case ShapeTool::RectCut: table = kCutRectCodes, fallback = 38; break;
    case ShapeTool::Ellipse: table = kEllipseCodes, fallback = 58; break;
    case ShapeTool::Circle: table = kCircleCodes, fallback = 61; break;
    case ShapeTool::PolygonUser: table = kPolygonCodes; break;
    case ShapeTool::PolygonFile: table = kPolygonFileCodes; break;
    default: break;
  }
  // Messages that name a corner get the fixed text "A" for the first name and an empty name for
  // the second.
  const std::string name = "A", name2;
  for (const CodeMessage& entry : table) {
    if (code != entry.Code) continue;
    const std::string* arg = entry.Argument == Arg::Name ? &name : entry.Argument == Arg::Name2 ? &name2 : nullptr;
    return Message(texts, entry.Message, entry.Caption, arg);
  }
  return Message(texts, fallback, kCaptionWarning, nullptr);
}

}  // namespace quodrel
