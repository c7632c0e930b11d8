/*
 * Turns shapes left without effect into warning prompts. MessageOf picks the message number for
 * the reason, ReasonText fills that message with the shape's description, and Warning puts the
 * text under the warning caption. InertShapeMessage does this for one shape. InertShapesReport
 * builds one numbered line for each valid entry and joins the lines into a single message.
 */
#include "shapes/inert_shape_texts.h"

#include "settings/language_tables.h"
#include "shapes/figure.h"
#include "shapes/shape_readers.h"

namespace quodrel {

namespace {

int MessageOf(InertReason reason) {
  switch (reason) {
    case InertReason::Outside: return kMessageShapeOutside;
    case InertReason::ThroughRoom: return kMessageShapeThroughRoom;
    case InertReason::TooFar: return kMessageShapeTooFar;
    case InertReason::TooManyPoints: return kMessageShapeTooManyPoints;
    case InertReason::WallNotMoved: return kMessageShapeWallNotMoved;
    case InertReason::NotApplied: return kMessageShapeNotApplied;
  }
  // Reached only for a value outside the listed reasons, which then reads as too far.
  return kMessageShapeTooFar;
}

QString ReasonText(const CFigure& shape, InertReason reason, const LanguageTables& texts) {
  // The message template and the shape's description both come from the same language's tables.
  return texts.Messages.FormatText(MessageOf(reason), shape.Description(texts.FormTexts));
}

PromptMessage Warning(QString text, const LanguageTables& texts) {
  PromptMessage m;
  m.text = std::move(text);
  m.caption = texts.Captions.GetText(kCaptionWarning);
  m.icon = PromptIcon::Warning;
  return m;
}

}  // namespace

PromptMessage InertShapeMessage(const CFigure& shape, InertReason reason, const LanguageTables& texts) {
  return Warning(ReasonText(shape, reason, texts), texts);
}

PromptMessage InertShapesReport(const CFigureArray& shapes, const std::vector<InertShape>& inert,
                                const LanguageTables& texts) {
  QStringList lines;
  for (const InertShape& entry : inert) {
    // Entries whose index lies outside the list are skipped; the numbering still uses the stored
    // index, so skipped entries leave gaps.
    if (entry.Index < 0 || entry.Index >= shapes.GetCount()) continue;
    // Numbers are one-based, so index 0 shows as "1. ".
    lines << QString::number(entry.Index + 1) + QStringLiteral(". ") +
                 ReasonText(*shapes.GetItem(entry.Index), entry.Reason, texts);
  }
  // When no entry is valid, the message is still built around an empty list.
  return Warning(texts.Messages.FormatText(kMessageShapesLeftOut, lines.join(QLatin1Char('\n'))), texts);
}

}  // namespace quodrel
