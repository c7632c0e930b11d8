#include "files/import_mobile.h"

#include "cutting/layout_choices.h"
#include "files/import_common.h"
#include "files/mobile_lists.h"
#include "platform/text_codec.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

constexpr int kFirstList = 10;
constexpr int kMinContourCorners = 3;

// The client comment from the notes of lines 5 to 9.
QString ClientComment(const MobileLines& in, const ProjectFileSettings& settings) {
  QString comment;
  const auto add = [&comment](const QString& piece) {
    if (!comment.isEmpty()) comment += QStringLiteral(", ");
    comment += piece;
  };
  const char* const labels[] = {"Люстра", "Светильники", "Гардина"};
  for (int i = 0; i < 3; ++i)
    if (!in.At(5 + i).isEmpty()) add(QString::fromUtf8(labels[i]) + QLatin1Char('=') + in.At(5 + i));
  if (!in.At(8).isEmpty()) add(ImportMessage(settings, kFilmNoteLabelMessage) + in.At(8));
  if (!in.At(9).isEmpty()) add(in.At(9));
  return comment;
}

bool EveryCornerPlaced(const CPointArray& corners) {
  if (corners.GetCount() < kMinContourCorners) return false;
  for (const CPoint* corner : corners)
    if (corner->IsUnknown()) return false;
  return true;
}

void ReadMobile(const MobileLines& in, CeilingDocument& doc, ProjectReadResult& result,
                const ProjectFileSettings& settings) {
  OrderHeader::Holders& ribbon = doc.Order.Ribbon;
  TakeImportedClient(doc, in.At(1));
  ribbon.Adress = in.At(2);
  ribbon.TelClient = in.At(3);
  const QString film = in.At(4);
  ribbon.CommentClient = ClientComment(in, settings);

  doc.Points = std::make_unique<CPointArray>();
  int line = ReadMobileList(*doc.Points, in, kFirstList);
  doc.Lines = std::make_unique<CLineArray>();
  line = ReadMobileList(*doc.Lines, in, line);
  line = ReadMobileList(*doc.DopForms, in, line);

  // The two lines together name the reference side; when both are empty the side is left unset.
  const std::string side = ToCp1251(in.At(line)) + ToCp1251(in.At(line + 1));
  if (!side.empty()) SetReferenceSide(doc, side, nullptr);
  const QString inParentheses = in.At(line + 2);
  const QString shrink = in.At(line + 3);
  const bool markedBuilt = in.At(line + 4) == QLatin1String("true");

  const int count = doc.Points->GetCount();
  doc.PointCount = count;
  ShowImportedCornerCount(doc, count);
  // The stored coordinates are used without construction only when the export says true and there
  // are at least three corners, none of them unknown; result.Construction is then left untouched.
  if (markedBuilt && EveryCornerPlaced(*doc.Points)) {
    doc.IsBuilt = true;
    doc.BaseArea = doc.Points->Area();
    doc.TotalArea = doc.BaseArea;
    doc.Perimeter = doc.Points->Perimeter();
  } else {
    ConstructImportedContour(doc, result, settings);
  }

  if (!film.isEmpty() && film != QLatin1String("null")) {
    const QString text = ImportMessage(settings, kMobileFilmMessage) + QLatin1Char(' ') + film + QStringLiteral(" (") +
                         inParentheses + QStringLiteral("), ") + ImportLangText(settings, kShrinkSlot) +
                         QLatin1Char(' ') + shrink + QLatin1Char('!');
    AddImportWarning(result, kMobileFilmMessage, text);
  }
}

}  // namespace

ProjectReadResult ImportMobileFile(const QByteArray& bytes, const ProjectFileSettings& settings) {
  const MobileLines in(SplitTextLines(QString::fromUtf8(bytes)));
  // in is captured by reference, and RunImport calls the reader before it returns.
  return RunImport(settings,
                   [&](CeilingDocument& doc, ProjectReadResult& result) { ReadMobile(in, doc, result, settings); });
}

}  // namespace quodrel
