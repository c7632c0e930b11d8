/*
 * Writes and reads the executor's and dealer's blocks: four text lines, a version tag, the
 * has-logo word and a store word, followed, when stored, by the logo's byte count, its BMP bytes
 * and a closing line. Readers accept "Ver2", "Ver1" (which has no has-logo word, so the logo
 * counts as present), and a bare byte count where the tag would be. CheckBitmap checks each logo
 * before it is kept, and a bad count or bitmap throws EDamagedProject.
 */
#include "files/party_blocks.h"

#include "platform/picture_decoder.h"

namespace quodrel {

namespace {

// A BMP file whose header fits its bytes and which decodes within a logo's budget.
void CheckBitmap(const QByteArray& bytes) {
  // Widens each byte as unsigned, so a byte of 0x80 or above does not spread sign bits when it is
  // shifted.
  const auto at = [&bytes](int i) { return static_cast<quint32>(static_cast<unsigned char>(bytes[i])); };
  // Bytes 10 to 13 hold the little-endian offset of the pixel data, and that offset must lie
  // inside the file.
  const bool headerFits = bytes.size() >= 26 && bytes.startsWith("BM") &&
                          (at(10) | at(11) << 8 | at(12) << 16 | at(13) << 24) < static_cast<quint32>(bytes.size());
  const PictureFault fault =
      headerFits ? DecodePicture(bytes, PictureKind::Logo, "bmp").Fault : PictureFault::NoPicture;
  if (fault == PictureFault::OverBudget) throw EDamagedProject("the logo is larger than a logo may be");
  if (fault != PictureFault::None) throw EDamagedProject("the logo is not a bitmap");
}

void WriteParty(const PartyIdentity& party, LineSink& out) {
  out.Text(party.FullName);
  out.Text(party.PrintName);
  out.Text(party.Adress);
  out.Text(party.Tel);
  out.Text(QStringLiteral("Ver2"));
  out.Text(party.HasLogo ? QStringLiteral("NotEmptyLogo") : QStringLiteral("EmptyLogo"));
  // "No" is written when nothing is to be stored, so the has-logo word may still say NotEmptyLogo.
  if (!party.StoreLogo || !party.HasLogo || party.LogoBmp.isEmpty()) {
    out.Text(QStringLiteral("No"));
    return;
  }
  out.Text(QStringLiteral("Yes"));
  out.Int(party.LogoBmp.size());
  out.Bytes(party.LogoBmp);
  // An odd byte count gets one line-feed byte, so the text lines after it start on a two-byte
  // boundary. ReadParty skips this byte.
  if (party.LogoBmp.size() % 2 != 0) out.Bytes(QByteArray(1, '\n'));
  out.Empty();
}

// The dealer's reader also unticks and ticks the has-logo box with the store word.
void ReadParty(ReadContext& ctx, PartyIdentity& party, bool dealer) {
  LineSource& in = ctx.In;
  party.FullName = in.Text(kLineLimit);
  party.PrintName = in.Text(kLineLimit);
  party.Adress = in.Text(kLineLimit);
  party.Tel = in.Text(kLineLimit);
  const QString tag = in.Text(kLineLimit);
  QString sizeLine = tag;
  // Any other tag is taken to be the logo size itself.
  if (tag == QLatin1String("Ver2") || tag == QLatin1String("Ver1")) {
    if (tag == QLatin1String("Ver2"))
      party.HasLogo = in.Text(kLineLimit) == QLatin1String("NotEmptyLogo");
    else
      party.HasLogo = true;
    const bool stored = in.Text(kLineLimit) != QLatin1String("No");
    party.StoreLogo = stored;
    // For the dealer, the has-logo flag follows the store word.
    if (dealer) party.HasLogo = stored;
    if (!stored) return;
    sizeLine = in.Text(kLineLimit);
  }
  long long size = 0;
  if (!TextToInt(sizeLine, &size)) throw EDamagedProject("the logo size is not an integer");
  QByteArray bytes = in.Bytes(size);
  CheckBitmap(bytes);
  party.LogoBmp = std::move(bytes);
  // An 8-bit file has one line-feed byte after the bytes. A UTF-16 file has the pad byte only for
  // an odd size (5 bytes gives one pad), then the empty line.
  if (!in.Unicode()) {
    in.SkipPastLineFeedByte();
    return;
  }
  if (size % 2 != 0) in.SkipPastLineFeedByte();
  in.Text(kLineLimit);
}

}  // namespace

void WriteExecutorBlock(const CeilingDocument& doc, LineSink& out) { WriteParty(doc.Executor, out); }
void WriteDealerBlock(const CeilingDocument& doc, LineSink& out) { WriteParty(doc.Dealer, out); }
// The current and old readers are the same. The context's LineSource decides how the text is
// decoded.
void ReadExecutorBlock(ReadContext& ctx) { ReadParty(ctx, ctx.Doc.Executor, false); }
void ReadDealerBlock(ReadContext& ctx) { ReadParty(ctx, ctx.Doc.Dealer, true); }
void ReadExecutorBlockOld(ReadContext& ctx) { ReadParty(ctx, ctx.Doc.Executor, false); }
void ReadDealerBlockOld(ReadContext& ctx) { ReadParty(ctx, ctx.Doc.Dealer, true); }

}  // namespace quodrel
