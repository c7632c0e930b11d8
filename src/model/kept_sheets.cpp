#include "model/kept_sheets.h"

#include "cutting/user_polotno.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"

namespace quodrel {

namespace {

// A corner of the ceiling made again this close to where it was is that corner
// (a drawing built anew from its lengths, turned back).
constexpr double kSameCorner = 1e-6;

struct KeptSheets {
  std::unique_ptr<CUserPolotnoArray> Sheets;
};

}  // namespace

std::shared_ptr<const void> KeepUserSheets(const CeilingDocument& doc) {
  if (!doc.UserPolotna) return {};
  auto kept = std::make_shared<KeptSheets>();
  kept->Sheets = doc.UserPolotna->Clone();
  return kept;
}

bool GiveBackUserSheets(EditScope& s, const std::shared_ptr<const void>& kept) {
  if (!kept || !s.Doc.UserPolotna) return false;
  const CUserPolotnoArray& sheets = *static_cast<const KeptSheets*>(kept.get())->Sheets;
  if (sheets.Revision != s.Doc.UserPolotna->Revision) return false;
  return GiveBackSheetsAsKept(s, kept);
}

bool GiveBackSheetsAsKept(EditScope& s, const std::shared_ptr<const void>& kept) {
  CeilingDocument& doc = s.Doc;
  if (!kept || !doc.UserPolotna || !doc.DopFormsContour) return false;
  const CUserPolotnoArray& sheets = *static_cast<const KeptSheets*>(kept.get())->Sheets;
  // A length step builds the drawing anew with its side AB upright: the sheets kept
  // after turns come back turned as the drawing is now.
  for (const double turn : {0.0, 90.0, 180.0, 270.0}) {
    if (!sheets.WereCutFor(*doc.DopFormsContour, kSameCorner, turn)) continue;
    doc.UserPolotna = sheets.Clone();
    doc.UserPolotna->TurnAll(turn);
    return true;
  }
  return false;
}

}  // namespace quodrel
