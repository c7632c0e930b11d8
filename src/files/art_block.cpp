/*
 * Writes and reads the optional tagged art block: the tag, two text lists each as a count followed
 * by lines, the image records, then the ruler records. The reader probes for the tag and leaves
 * the document unchanged when it is absent. The progress display is finished after the images
 * whether reading succeeds or throws.
 */
#include "files/art_block.h"

#include "platform/progress.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {

const QString kTag = QStringLiteral("VerArt");

void WriteTexts(const QStringList& lines, LineSink& out) {
  out.Int(lines.size());
  for (const QString& line : lines) out.Text(line);
}

QStringList ReadTexts(LineSource& in) {
  const int count = in.Count(kLineLimit, 1, false);
  QStringList lines;
  for (int i = 0; i < count; ++i) lines << in.Text(kLineLimit);
  return lines;
}

void Finish(const ArtProgress& progress) {
  if (progress.Sink) progress.Sink->Finish();
}

void ReadBlock(ReadContext& ctx, const ArtProgress& progress) {
  LineSource& in = ctx.In;
  // Without the tag nothing is read, so the next block starts at the current line.
  if (!in.Probe(kTag, kLineLimit)) return;
  CeilingDocument& doc = ctx.Doc;
  doc.CommentClient = ReadTexts(in);
  doc.CommentProizv = ReadTexts(in);
  if (!doc.Images) doc.Images = std::make_unique<CImageArray>();
  // Existing images are dropped first so the block's images replace them.
  doc.Images->DeleteAll();
  QList<SkippedPicture> skipped;
  try {
    ReadImageRecords(*doc.Images, in, progress, skipped);
  } catch (...) {
    Finish(progress);
    throw;
  }
  Finish(progress);
  // Pictures that did not decode are reported by name only after reading has ended.
  for (const SkippedPicture& name : skipped) ctx.Warn(kMessagePictureLeftOut, name);
  if (!doc.Rulers) doc.Rulers = std::make_unique<CRullerArray>();
  ReadRulerRecords(*doc.Rulers, in);
}

}  // namespace

void WriteArtBlock(const CeilingDocument& doc, LineSink& out, const ArtProgress& progress) {
  const bool images = doc.Images && !doc.Images->IsEmpty();
  const bool rulers = doc.Rulers && !doc.Rulers->IsEmpty();
  // No block at all is written when there is nothing to store; a reader then keeps the document as
  // it is.
  if (!images && !rulers && doc.CommentClient.isEmpty() && doc.CommentProizv.isEmpty()) return;
  out.Text(kTag);
  WriteTexts(doc.CommentClient, out);
  WriteTexts(doc.CommentProizv, out);
  // Empty arrays let a missing image or ruler list be written as a zero count.
  static const CImageArray kNoImages;
  static const CRullerArray kNoRulers;
  WriteImageRecords(doc.Images ? *doc.Images : kNoImages, out, progress);
  Finish(progress);
  WriteRulerRecords(doc.Rulers ? *doc.Rulers : kNoRulers, out);
}

void ReadArtBlock(ReadContext& ctx) { ReadBlock(ctx, ctx.Settings.ImageProgress); }

// Reads exactly as ReadArtBlock does.
void ReadArtBlockOld(ReadContext& ctx) { ReadBlock(ctx, ctx.Settings.ImageProgress); }

}  // namespace quodrel
