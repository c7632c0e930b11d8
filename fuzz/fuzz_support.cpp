#include "fuzz_support.h"

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "model/ceiling_document.h"

namespace quodrel::fuzz {

void BuildRectangle(DocumentEditor& editor) {
  editor.Run([](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    doc.Reset(QString());
    doc.PointCount = 4;
    doc.Lines = std::make_unique<CLineArray>();
    const std::pair<const char*, double> lines[] = {{"AB", 300}, {"BC", 400}, {"CD", 300}, {"AD", 400}, {"AC", 500}};
    for (const auto& [name, length] : lines) doc.Lines->AddLine(name, length, false);
    doc.Points = std::make_unique<CPointArray>(4, 0);
    const double xy[4][2] = {{0, 0}, {0, 300}, {400, 300}, {400, 0}};
    for (int i = 0; i < 4; ++i) doc.Points->SetCoords(i, xy[i][0], xy[i][1]);
    doc.IsBuilt = true;
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    *doc.CurrentMaterial = {QStringLiteral("7"), QStringLiteral("MSD"), 320, 0.07, 0.07, 0};
    s.Rebuild(Stage::Result);
  });
}

}  // namespace quodrel::fuzz

// The texts and the scratch folder are made before the first input, so that their
// cost is not counted against it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  (void)quodrel::fuzz::Texts();
  (void)quodrel::fuzz::ScratchDir();
  return 0;
}
