#include "model/kept_sheets.h"

#include "cutting/user_polotno.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"

namespace quodrel {

namespace {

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
  CeilingDocument& doc = s.Doc;
  if (!kept || !doc.UserPolotna || !doc.DopFormsContour) return false;
  const CUserPolotnoArray& sheets = *static_cast<const KeptSheets*>(kept.get())->Sheets;
  if (sheets.Revision != doc.UserPolotna->Revision || sheets.IsStaleFor(*doc.DopFormsContour)) return false;
  doc.UserPolotna = sheets.Clone();
  return true;
}

}  // namespace quodrel
