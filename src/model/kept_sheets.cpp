#include "model/kept_sheets.h"

#include <optional>
#include <utility>
#include <vector>

#include "cutting/user_polotno.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "model/settings_since.h"

namespace quodrel {

namespace {

// A corner of the ceiling made again this close to where it was is that corner
// (a drawing built anew from its lengths, turned back).
constexpr double kSameCorner = 1e-6;

struct KeptSheets {
  std::unique_ptr<CUserPolotnoArray> Sheets;
  std::vector<std::shared_ptr<const void>> Earlier;
};

}  // namespace

std::shared_ptr<const void> KeepUserSheets(const CeilingDocument& doc,
                                           std::vector<std::shared_ptr<const void>> earlier) {
  if (!doc.UserPolotna) return {};
  auto kept = std::make_shared<KeptSheets>();
  kept->Sheets = doc.UserPolotna->Clone();
  for (std::shared_ptr<const void>& sheets : earlier)
    if (sheets) kept->Earlier.push_back(std::move(sheets));
  return kept;
}

bool GiveBackUserSheets(EditScope& s, const std::shared_ptr<const void>& kept,
                        const std::shared_ptr<const void>& leaving) {
  if (!kept || !s.Doc.UserPolotna) return false;
  const KeptSheets& all = *static_cast<const KeptSheets*>(kept.get());
  const auto same = [](int i) { return i; };
  if (all.Sheets->SheetRevision == s.Doc.UserPolotna->SheetRevision && GiveBackSheetsAsKept(s, kept, leaving, same))
    return true;
  for (const std::shared_ptr<const void>& earlier : all.Earlier)
    if (GiveBackUserSheets(s, earlier, leaving)) return true;
  return false;
}

bool GiveBackSheetsAsKept(EditScope& s, const std::shared_ptr<const void>& kept,
                          const std::shared_ptr<const void>& leaving, const std::function<int(int)>& placeLeaving) {
  CeilingDocument& doc = s.Doc;
  if (!kept || !doc.UserPolotna || !doc.DopFormsContour) return false;
  const CUserPolotnoArray& sheets = *static_cast<const KeptSheets*>(kept.get())->Sheets;
  // A length step builds the drawing anew with its side AB upright: the sheets kept
  // after turns come back turned as the drawing is now.
  for (const double turn : {0.0, 90.0, 180.0, 270.0}) {
    if (!sheets.WereCutFor(*doc.DopFormsContour, kSameCorner, turn)) continue;
    std::unique_ptr<CUserPolotnoArray> back = sheets.Clone();
    back->TurnAll(turn);
    const CUserPolotnoArray& now = *doc.UserPolotna;
    // What the user set since: on the sheets the step was taken back from, as the
    // user set it, turned as the drawing is now; and on the sheets now (made again
    // for the ceiling now), where a piece it joined again kept one of its records
    // only. Both list the sheets in the same order.
    std::vector<SettingsSource> sources;
    if (leaving) {
      const CUserPolotnoArray& before = *static_cast<const KeptSheets*>(leaving.get())->Sheets;
      if (const std::optional<double> onto = TurnOnto(before, placeLeaving, *back))
        sources.push_back({&before, placeLeaving, *onto});
    }
    sources.push_back({&now, placeLeaving, 0});
    TakeSettingsSetSince(*back, sources, sheets.Revision);
    // The count of changes goes on from the sheets now: what the user sets next is
    // later than all they hold. They lie as they lay when kept.
    back->Revision = now.Revision;
    doc.UserPolotna = std::move(back);
    return true;
  }
  return false;
}

}  // namespace quodrel
