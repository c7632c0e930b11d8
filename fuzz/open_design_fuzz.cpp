// libFuzzer target: a design opened as the program opens it. The project file is
// read (either form), refused when its corners lie beyond any room, handed to the
// editor, which applies its shapes again, and its cutting layout is made for the
// area-calculation, art or print page (by the input's length). Every input must
// end, quickly.

#include "files/open_project.h"
#include "fuzz_support.h"
#include "model/layout_commands.h"
#include "project_samples.h"

namespace {

const quodrel::ProjectCatalogue& Catalogue() {
  static const quodrel::test::SampleCatalogue catalogue;
  return catalogue.View;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quodrel;
  fuzz::KeepPicturesSmall();
  ProjectFileSettings settings;
  settings.Texts = &fuzz::Texts();
  ProjectReadResult read = ReadProjectBytes(fuzz::Bytes(data, size), Catalogue(), settings);
  RefuseCornersBeyondReach(read);
  if (!read.Ok()) return 0;
  fuzz::FuzzEditor f;
  f.Editor.OpenDocument(std::move(read.Document), {});
  MakeLayout(f.Editor, 3 + static_cast<int>(size % 3));
  return 0;
}
