/*
 * Makes the bytes of the hang reproducers: a shape record's comma-joined lines spliced into the
 * sample rectangle after its DopForms marker, and the generated design cut down to its levels and
 * moved walls, each moved wall's first parameter set to 3.25, without lamp groups.
 */
#include "hostile_designs.h"

#include "project_samples.h"
#include "shapes/figure.h"

namespace quodrel::test {

QByteArray RectangleWithShapeRecord(const QString& record) {
  QStringList lines = MinimalRectangleLines();
  const qsizetype at = lines.indexOf(QStringLiteral("<DopForms>"));
  lines[at + 1] = QStringLiteral("1");
  const QStringList recordLines = record.split(QLatin1Char(','));
  for (qsizetype i = 0; i < recordLines.size(); ++i) lines.insert(at + 2 + i, recordLines[i]);
  return Utf16File(lines);
}

QByteArray EllipseOfFarRadiusFile() {
  return RectangleWithShapeRecord(QStringLiteral("D,Ver4,A,0,A,45,Ver3,1,10000000,10000000,10000000,58,1e200,0,0,12"));
}

QByteArray MovedWallToAFarCornerFile() {
  auto doc = GeneratedDocument({});
  // Runs backwards so that each Delete(i) shifts only shapes already visited.
  for (int i = doc->DopForms->GetCount() - 1; i >= 0; --i) {
    CFigure* shape = doc->DopForms->GetItem(i);
    if (shape->Type == tfMoveLine) shape->Params[0] = 3.25;
    if (shape->Type != tfUroven && shape->Type != tfMoveLine) doc->DopForms->Delete(i);
  }
  doc->LampGroups->Clear();
  doc->MultiFacturaMode = false;  // one texture, whose strips run across the whole height
  return WriteProjectFile(*doc);
}

}  // namespace quodrel::test
