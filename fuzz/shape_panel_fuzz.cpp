// libFuzzer target: the shape tools' parameter readers and commands on a built
// rectangle, as the shapes page runs them. The input is a text of up to four
// panels separated by lines "--"; each panel is lines "Field=value" named after
// the panel's fields (ShapePanelValues), a missing field keeping its default, and
// optionally "Lines=AB:100 BC:80" (the hand-entered polygon's sides), "Other=x y x
// y ..." (the ceiling of another file), "Edit=i" or "Delete=i" (the command for
// the shape at index i instead of adding). After the commands the cutting layout
// is made.

#include <QHash>
#include <QStringList>
#include <algorithm>

#include "fuzz_support.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "model/ceiling_document.h"
#include "model/layout_commands.h"
#include "model/shape_commands.h"
#include "platform/text_codec.h"

namespace {

using namespace quodrel;

constexpr int kMostPanels = 4;
constexpr int kMostPoints = 1000;
constexpr int kToolCount = static_cast<int>(ShapeTool::RazPotolok) + 1;

int Int(const QHash<QString, QString>& fields, const char* key, int fallback) {
  bool ok = false;
  const int value = fields.value(QString::fromLatin1(key)).toInt(&ok);
  return ok ? value : fallback;
}

ShapePanelValues PanelOf(const QHash<QString, QString>& f) {
  ShapePanelValues p;
  const int tool = Int(f, "Tool", 0);
  p.Tool = tool >= 0 && tool < kToolCount ? static_cast<ShapeTool>(tool) : ShapeTool::None;
  p.VariantBoxVisible = Int(f, "Box", 0) != 0;
  p.Variant = Int(f, "Variant", 0);
  // The counts come from spin editors that hold 0 to 1,000.
  p.CountPoint = std::clamp(Int(f, "CountPoint", p.CountPoint), 0, kMostPoints);
  p.PolyCount = std::clamp(Int(f, "PolyCount", p.PolyCount), 0, kMostPoints);
  const std::pair<const char*, QString*> texts[] = {
      {"NamePoint", &p.NamePoint}, {"NamePoint2", &p.NamePoint2}, {"L1", &p.L1},         {"L2", &p.L2},
      {"L3", &p.L3},               {"A", &p.A},                   {"B", &p.B},           {"C", &p.C},
      {"P1", &p.P1},               {"P2", &p.P2},                 {"EL1", &p.EL1},       {"EL2", &p.EL2},
      {"PolyName", &p.PolyName},   {"PolyName2", &p.PolyName2},   {"PolyL1", &p.PolyL1}, {"PolyL2", &p.PolyL2},
      {"PolyL3", &p.PolyL3},       {"NameP1", &p.NameP1},         {"NameP2", &p.NameP2}, {"Raznost1", &p.Raznost1},
      {"Raznost2", &p.Raznost2},   {"Raznost3", &p.Raznost3}};
  for (const auto& [key, text] : texts) *text = f.value(QString::fromLatin1(key), *text);
  return p;
}

// "AB:100 BC:80": the sides of the hand-entered polygon.
std::unique_ptr<CLineArray> LinesOf(const QString& text) {
  auto lines = std::make_unique<CLineArray>();
  for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QStringList parts = item.split(QLatin1Char(':'));
    if (parts.size() == 2) lines->AddLine(ToCp1251(parts[0]), parts[1].toDouble(), false);
  }
  return lines;
}

// "x y x y ...": a contour with corners named from A.
std::unique_ptr<CPointArray> ContourOf(const QString& text) {
  auto contour = std::make_unique<CPointArray>();
  const QStringList numbers = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
    contour->AddAutoNamedXY(numbers[i].toDouble(), numbers[i + 1].toDouble(), false);
  return contour;
}

void RunPanel(DocumentEditor& editor, const QHash<QString, QString>& fields) {
  if (fields.contains(QStringLiteral("Lines")) || fields.contains(QStringLiteral("Other")))
    editor.Run([&](EditScope& s) {
      if (fields.contains(QStringLiteral("Lines"))) s.Doc.FigureLines = LinesOf(fields.value(QStringLiteral("Lines")));
      // Another file's ceiling has three corners at least (its reader refuses fewer).
      std::unique_ptr<CPointArray> other = ContourOf(fields.value(QStringLiteral("Other")));
      if (other->GetCount() >= 3) {
        s.Doc.FigureWorkContour = std::move(other);
        s.Doc.FigurePoints = std::make_unique<CPointArray>(s.Doc.FigureWorkContour.get());
      }
    });
  const ShapePanelValues panel = PanelOf(fields);
  PreviewFigure(editor, panel);
  // The list's selection names a shape there is.
  const int shapes = editor.Document().DopForms->GetCount();
  const auto index = [&](const char* key) { return std::abs(Int(fields, key, 0) % shapes); };
  if (shapes > 0 && fields.contains(QStringLiteral("Delete")))
    DeleteFigure(editor, index("Delete"));
  else if (shapes > 0 && fields.contains(QStringLiteral("Edit")))
    EditFigure(editor, index("Edit"), panel);
  else
    AddFigure(editor, panel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
  fuzz::FuzzEditor f;
  fuzz::BuildRectangle(f.Editor);
  int panels = 0;
  QHash<QString, QString> fields;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i <= lines.size() && panels < kMostPanels; ++i) {
    if (i == lines.size() || lines[i] == QLatin1String("--")) {
      RunPanel(f.Editor, fields);
      fields.clear();
      ++panels;
      continue;
    }
    const qsizetype equals = lines[i].indexOf(QLatin1Char('='));
    if (equals > 0) fields.insert(lines[i].left(equals), lines[i].mid(equals + 1));
  }
  MakeLayout(f.Editor, 3);
  return 0;
}
