#include "files/other_project_polygon.h"

#include <climits>

#include "files/line_records.h"
#include "files/old_leading_blocks.h"
#include "files/project_file.h"
#include "files/read_context.h"
#include "files/shape_records.h"
#include "files/texture_sections.h"
#include "geometry/contour_reach.h"
#include "geometry/point_array.h"
#include "measure/corner_count.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "shapes/apply_figures.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

constexpr int kDamagedFileMessage = 6;  // IDS_182
constexpr int kNotBuiltMessage = 80;    // IDS_256
constexpr int kLevelsQuestion = 113;    // IDS_67
constexpr int kErrorCaption = 4;        // IDS_171 "Ошибка"
constexpr int kAttentionCaption = 5;    // IDS_172 "Внимание"
constexpr int kLineRecordLines = 2;

// What was read before the shapes are applied.
struct ReadShapes {
  CFigureArray Shapes;
  CLampArrayArray LampGroups;  // the other file's: read past and dropped
  DesignVersion Version = LegacyDesignVersion();
};

void ApplyOtherShapes(CPointArray& contour, ReadShapes& read) {
  if (read.Shapes.IsEmpty()) return;
  double curve = 0;
  double cutoutCurve = 0;
  int added = 0;
  COptionPointArray extras;
  ApplyContext context;
  context.Subtraction = LegacyDesignVersion();
  context.Design = read.Version;  // the other design's own cut-corner order and names
  ApplyFigures(contour, read.Shapes, read.Shapes.Count(), curve, cutoutCurve, added, extras, context);
}

// Up to max x and y line pairs, each a corner named on from A; an empty x line,
// "</XY>" or the end of the data ends them.
std::unique_ptr<CPointArray> ReadCorners(LineSource& in, int max) {
  auto contour = std::make_unique<CPointArray>();
  for (int i = 0; i < max; ++i) {
    if (in.AtFileEnd()) break;
    const auto x = in.Next(kLineLimit);
    if (!x || x->isEmpty() || *x == QLatin1String("</XY>")) break;
    const QString y = in.Text(kLineLimit);
    contour->AddAutoNamedXY(TextToFloat(*x), TextToFloat(y), false);
  }
  return contour;
}

// Fewer than three corners are no ceiling, as read or after the file's own shapes.
bool TooFewCorners(const CPointArray& contour) { return contour.Count() < 3; }

OtherProjectPolygon Taken(std::unique_ptr<CPointArray> contour, ReadShapes& read) {
  OtherProjectPolygon out;
  if (HasCornerBeyondReach(*contour)) {
    out.Outcome = OtherProjectOutcome::Damaged;
    return out;
  }
  ApplyOtherShapes(*contour, read);
  if (TooFewCorners(*contour)) {
    out.Outcome = OtherProjectOutcome::NoDrawing;
    return out;
  }
  out.Contour = std::move(contour);
  out.Outcome = OtherProjectOutcome::Taken;
  return out;
}

// Reads lines until one equals tag; false at the end of the data.
bool SkipTo(LineSource& in, const QString& tag) {
  while (!in.AtFileEnd())
    if (in.Next(kLineLimit) == tag) return true;
  return false;
}

// Level and moved-wall shapes: ask whether to apply them; No keeps the shapes before
// the first of them. False when cancelled.
bool AskAboutLevels(CFigureArray& shapes, Prompter& prompter, const LanguageTables& texts) {
  const int first = shapes.FindUrovenOrMoveWall();
  if (first < 0) return true;
  PromptMessage question;
  question.text = texts.Messages.GetText(kLevelsQuestion);
  question.caption = texts.Captions.GetText(kAttentionCaption);
  question.icon = PromptIcon::Question;
  question.buttons = PromptButton::Yes | PromptButton::No | PromptButton::Cancel;
  switch (prompter.Ask(question)) {
    case PromptButton::Yes: return true;
    case PromptButton::No:
      while (shapes.Count() > first) shapes.Delete(shapes.Count() - 1);
      return true;
    default: return false;
  }
}

OtherProjectPolygon ReadCurrent(const QByteArray& bytes, Prompter& prompter, const LanguageTables& texts) {
  OtherProjectPolygon out;
  ByteReader reader(bytes);
  LineSource in(reader, LineForm::Utf16);
  // No value is taken from a line that the end of the data cuts short: such a file
  // is damaged.
  in.SetWholeLinesOnly(true);
  in.Text(kLineLimit);  // "VerFile"
  ReadShapes read;
  read.Version.Major = ToCp1251(in.Text(kLineLimit));
  read.Version.Minor = ToCp1251(in.Text(kLineLimit));
  if (!SkipTo(in, QStringLiteral("<DopForms>"))) {
    out.Outcome = OtherProjectOutcome::NoDrawing;
    return out;
  }
  const QString countLine = in.Text(kLineLimit);
  if (!countLine.isEmpty()) {
    long long k = 0;
    if (!TextToInt(countLine, &k) || k > INT_MAX) throw EDamagedProject("the shape count is not an integer");
    ReadShapeRecords(read.Shapes, in, k < 0 ? 0 : static_cast<int>(k), read.LampGroups);
  }
  if (!SkipTo(in, QStringLiteral("<XY>"))) {
    out.Outcome = OtherProjectOutcome::NoDrawing;
    return out;
  }
  auto contour = ReadCorners(in, INT_MAX);
  // As in the 8-bit form; no question is asked about a file that holds no ceiling.
  if (TooFewCorners(*contour)) {
    out.Outcome = OtherProjectOutcome::NoDrawing;
    return out;
  }
  if (!AskAboutLevels(read.Shapes, prompter, texts)) {
    out.Outcome = OtherProjectOutcome::Cancelled;
    return out;
  }
  return Taken(std::move(contour), read);
}

OtherProjectPolygon ReadOld(const QByteArray& bytes) {
  OtherProjectPolygon out;
  ByteReader reader(bytes);
  LineSource in(reader, LineForm::Ansi);
  in.SetWholeLinesOnly(true);
  // The header and order blocks are read by the project reader's own block readers
  // into a scratch document that is dropped.
  CeilingDocument scratch;
  ProjectCatalogue catalogue;
  ProjectFileSettings settings;
  ProjectReadResult result;
  ReadContext ctx{in, scratch, catalogue, settings, result};
  ReadShapes read;
  if (in.Probe(QStringLiteral("VerFile"), kLineLimit)) {
    read.Version.Major = ToCp1251(in.Text(kLineLimit));
    read.Version.Minor = ToCp1251(in.Text(kLineLimit));
  }
  ReadOldLeadingBlocks(ctx);

  const int n = in.Count(kLineLimit, 0, true, kMaxCornerCount);
  // All but one of the corners, two lines each, must still fit into the file.
  in.RequireLines(n - 1, 2);
  CLineArray lines;
  ReadLineRecords(lines, in, in.Count(kLineLimit, kLineRecordLines, true));
  if (!in.AtFileEnd()) {
    const int k = in.Int(kLineLimit);
    ReadShapeRecords(read.Shapes, in, k < 0 ? 0 : k, read.LampGroups);
  }
  ReadOldMultiTextureBlock(ctx);
  ReadOldMaterialBlock(ctx);
  for (const char* mode : {"MF0", "MF1", "MF2"})
    if (in.Probe(QString::fromLatin1(mode), kLineLimit)) break;
  in.Probe(QStringLiteral("<XY>"), kLineLimit);

  auto contour = ReadCorners(in, n);
  // One missing corner is tolerated.
  if (contour->Count() < n - 1 || TooFewCorners(*contour)) {
    out.Outcome = OtherProjectOutcome::NoDrawing;
    return out;
  }
  return Taken(std::move(contour), read);
}

template <class Body>
OtherProjectPolygon Guarded(Body body) {
  try {
    return body();
  } catch (const std::exception&) {
    OtherProjectPolygon damaged;
    damaged.Outcome = OtherProjectOutcome::Damaged;
    return damaged;
  }
}

}  // namespace

OtherProjectPolygon ReadPolygonFromProjectFile(const QByteArray& bytes, Prompter& prompter,
                                               const LanguageTables& texts) {
  QByteArray even = bytes;
  if (even.size() % 2 != 0) even.append('\n');
  ByteReader probe(even);
  LineSource first(probe, LineForm::Utf16);
  if (first.Text(kLineLimit) != QLatin1String("VerFile")) return ReadPolygonFromProjectFileOld(bytes);
  return Guarded([&] { return ReadCurrent(even, prompter, texts); });
}

OtherProjectPolygon ReadPolygonFromProjectFileOld(const QByteArray& bytes) {
  return Guarded([&] { return ReadOld(bytes); });
}

OtherProjectPolygon ReadPolygonFromProjectPath(const QString& path, Prompter& prompter, const LanguageTables& texts) {
  ByteReader file;
  if (!file.LoadFile(path)) return {};
  return ReadPolygonFromProjectFile(file.Data(), prompter, texts);
}

OtherProjectPolygon AskOtherProjectPolygon(Prompter& prompter, const LanguageTables& texts, const QString& filter) {
  FileRequest request;
  request.mode = FileRequest::Mode::Open;
  request.filter = filter;
  const std::optional<QString> path = prompter.AskFile(request);
  if (!path) {
    OtherProjectPolygon none;
    none.Outcome = OtherProjectOutcome::NotChosen;
    return none;
  }
  return ReadPolygonFromProjectPath(*path, prompter, texts);
}

std::vector<PromptMessage> OtherProjectRefusal(OtherProjectOutcome outcome, const LanguageTables& texts) {
  std::vector<PromptMessage> shown;
  if (outcome == OtherProjectOutcome::Taken || outcome == OtherProjectOutcome::NotChosen) return shown;
  auto error = [&](int message) {
    PromptMessage box;
    box.text = texts.Messages.GetText(message);
    box.caption = texts.Captions.GetText(kErrorCaption);
    box.icon = PromptIcon::Error;
    box.buttons = PromptButton::Ok;
    shown.push_back(box);
  };
  if (outcome == OtherProjectOutcome::Damaged) error(kDamagedFileMessage);
  error(kNotBuiltMessage);
  return shown;
}

}  // namespace quodrel
