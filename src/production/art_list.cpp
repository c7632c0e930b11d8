/*
 * Formats one text per art image and writes them after an "ART: " prefix, and gives the art area
 * inside the result contour. WriteArtList with draw off only measures, returning the y at which
 * the list would end.
 */
#include "production/art_list.h"

#include "art/image_edit.h"
#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/art_area.h"
#include "print/sheet_canvas.h"

namespace quodrel {

namespace {

QString Rounded(double v, int digit) { return FloatToStr(RoundTo(v, digit)); }

}  // namespace

int WriteArtList(SheetCanvas& canvas, const QStringList& texts, int left, int y, int lineHeight, bool draw) {
  const QString art = QStringLiteral("ART: ");
  if (draw) canvas.TextOut(left, y, art);
  // The texts start after the prefix's width even when nothing is drawn.
  const int x0 = left + canvas.TextWidth(art);
  for (const QString& text : texts) {
    if (draw) canvas.TextOut(x0, y, text);
    y += lineHeight;
  }
  return y;
}

QStringList ArtListTexts(const CImageArray& images, const QString& angleText) {
  QStringList texts;
  for (const CImageEdit* image : images) {
    const CFloatPoint size = image->GetSize();
    QString text = image->FileName + QStringLiteral(" (W=") + Rounded(size.X, -2) + QStringLiteral("; H=") +
                   Rounded(size.Y, -2) + QLatin1Char(')');
    // An angle of exactly 0 prints no turn.
    if (image->Angle != 0) text += angleText + Rounded(image->Angle, -2);
    // The separator follows when either side name is set, whether or not an offset then prints.
    if (!image->AnchorSide1.empty() || !image->AnchorSide2.empty()) {
      text += QStringLiteral(", ");
      if (!image->AnchorSide1.empty() && image->Offset1 > 0)
        text += FromCp1251(image->AnchorSide1) + QLatin1Char('=') + Rounded(image->Offset1, -1) + QStringLiteral("  ");
      if (!image->AnchorSide2.empty() && image->Offset2 > 0)
        text += FromCp1251(image->AnchorSide2) + QLatin1Char('=') + Rounded(image->Offset2, -1);
    }
    texts << text;
  }
  return texts;
}

double ProductionArtArea(const CeilingDocument& doc) {
  // A missing image list or result contour gives 0.
  if (!doc.Images || !doc.ResultContour) return 0;
  return CalcArtArea(*doc.ResultContour, ArtFootprintsOf(*doc.Images));
}

}  // namespace quodrel
