// libFuzzer target: the art block, in the current form (UTF-16 lines) and in the
// 8-bit form, read into a built rectangle; a block read to its end is written and
// read again, and the cutting layout of the art page places its images and rulers.

#include "files/art_block.h"
#include "fuzz_support.h"
#include "model/ceiling_document.h"
#include "model/layout_commands.h"
#include "platform/byte_stream.h"

namespace {

using namespace quodrel;

// Reads the block into the editor's design; true when it was read without fault.
bool ReadInto(fuzz::FuzzEditor& f, const QByteArray& bytes, LineForm form) {
  bool read = false;
  f.Editor.Run([&](EditScope& s) {
    const ProjectCatalogue catalogue;
    ProjectFileSettings settings;
    settings.Texts = &fuzz::Texts();
    ProjectReadResult result;
    ByteReader reader(bytes);
    LineSource in(reader, form);
    ReadContext ctx{in, s.Doc, catalogue, settings, result};
    try {
      if (form == LineForm::Utf16)
        ReadArtBlock(ctx);
      else
        ReadArtBlockOld(ctx);
      read = true;
    } catch (const std::exception&) {
    }
  });
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::KeepPicturesSmall();
  const QByteArray bytes = fuzz::Bytes(data, size);
  for (LineForm form : {LineForm::Utf16, LineForm::Ansi}) {
    fuzz::FuzzEditor f;
    fuzz::BuildRectangle(f.Editor);
    if (!ReadInto(f, bytes, form)) continue;
    ByteWriter written;
    LineSink out(written);
    WriteArtBlock(f.Editor.Document(), out);
    fuzz::FuzzEditor again;
    fuzz::BuildRectangle(again.Editor);
    if (!ReadInto(again, written.Data(), LineForm::Utf16)) std::abort();  // what it wrote it must read
    MakeLayout(f.Editor, 4);
  }
  return 0;
}
