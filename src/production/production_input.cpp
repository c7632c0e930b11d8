/*
 * Assembles what the manufacturer's sheets read from a sheet context and the window's sources.
 * ProductionHeaderOf formats the order header from the document. ProductionInputOf fills the rest,
 * where every source is optional: a missing callback, an empty text or a null logo keeps the
 * built-in value.
 */
#include "production/production_input.h"

#include "model/ceiling_document.h"
#include "print/print_template.h"
#include "production/firm_logo.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"

namespace quodrel {

namespace {

constexpr const char* kGarpunCaptions[] = {"Visible", "Classic", "Modern", "Luxury"};
constexpr const char* kPlacementCaptions[] = {"Полотна параллельны отрезку", "Полотна перпендикулярны отрезку",
                                              "Полотно по центру отрезка",   "Шов по центру отрезка",
                                              "Полотно по центру помещения", "Шов по центру помещения"};

}  // namespace

ProductionHeader ProductionHeaderOf(const CeilingDocument& doc) {
  ProductionHeader h;
  h.Company = doc.Order.Company;
  h.NumZakaz = doc.Order.Ribbon.NumZakaz;
  // An invalid date gives an empty string; otherwise it reads day.month.year, e.g. 05.03.2021.
  h.DateZakaz = doc.Order.Ribbon.DateZakaz.isValid() ? doc.Order.Ribbon.DateZakaz.toString(QStringLiteral("dd.MM.yyyy"))
                                                     : QString();
  if (doc.CurrentMaterial) h.FacturaName = doc.CurrentMaterial->Name;
  if (doc.CurrentColor) h.ColorName = doc.CurrentColor->Name;
  // Garpun 1 to 4 picks caption Garpun − 1. Any other value leaves the caption empty.
  if (doc.Order.Garpun >= 1 && doc.Order.Garpun <= 4)
    h.GarpunCaption = QString::fromLatin1(kGarpunCaptions[doc.Order.Garpun - 1]);
  return h;
}

ProductionSheetInput ProductionInputOf(const SheetContext& context, const ProductionSources& sources) {
  // Members are initialised in declaration order; the last, OnePageChecked, starts true.
  ProductionSheetInput in{context, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, {}, {}, true};
  in.Header = ProductionHeaderOf(context.Doc);
  if (sources.WindowText) {
    // A window text replaces the default only when it is not empty.
    const QString angle = sources.WindowText(QStringLiteral("IDS_5"));
    const QString area = sources.WindowText(QStringLiteral("IDS_6"));
    if (!angle.isEmpty()) in.Texts.ArtAngle = angle;
    if (!area.isEmpty()) in.Texts.ArtArea = area;
    const QString seams = sources.WindowText(QStringLiteral("IDS_9"));
    if (!seams.isEmpty()) in.Texts.SeamLength = seams;
    const QString strips = sources.WindowText(QStringLiteral("IDS_10"));
    if (!strips.isEmpty()) in.Texts.StripTitle = strips;
  }
  // A null logo falls back to the drawn firm logo.
  in.Logo = sources.Logo.isNull() ? FirmLogo() : sources.Logo;
  in.WebAddress = sources.WebAddress;
  in.VersionText = QString::fromStdString(context.Settings.ProgVersionText);
  if (sources.ErrorLabel) in.ErrorLabel = sources.ErrorLabel();
  if (sources.Templates) {
    // Counted so the drawing sheet can keep room for these lines at the foot of the page.
    in.TemplateClientLines = static_cast<int>(sources.Templates->Client.size());
    in.UnifiedFooter = sources.Templates->ProizvEdin;
    in.CutTemplateTitle = sources.Templates->ProizvBase.Title;
    in.CutTemplateLines = sources.Templates->ProizvBase;
  }
  if (sources.UnifiedOptions) in.Unified = sources.UnifiedOptions();
  if (sources.OnePageChecked) in.OnePageChecked = sources.OnePageChecked();
  // For example, a callback giving an empty caption for button 2 keeps the built-in caption at
  // index 2.
  for (int i = 0; i < 6; ++i) {
    const QString shown = sources.PlacementCaption ? sources.PlacementCaption(i) : QString();
    in.PlacementCaptions[static_cast<size_t>(i)] = shown.isEmpty() ? QString::fromUtf8(kPlacementCaptions[i]) : shown;
  }
  return in;
}

}  // namespace quodrel
