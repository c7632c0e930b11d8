#include "model/firm_identity.h"

#include <QBuffer>

#include "settings/identity_settings.h"

namespace quodrel {

namespace {

// The logo as the bytes of a BMP file; none without a picture.
QByteArray BmpBytes(const QImage& logo) {
  QByteArray bmp;
  if (logo.isNull()) return bmp;
  QBuffer out(&bmp);
  out.open(QIODevice::WriteOnly);
  if (!logo.save(&out, "BMP")) bmp.clear();
  return bmp;
}

PartyIdentity PartyOf(const IdentityTexts& texts, bool hasLogo, const QImage& logo, bool storeLogo) {
  PartyIdentity party;
  party.FullName = texts.FullName;
  party.PrintName = texts.PrintName;
  party.Adress = texts.Adress;
  party.Tel = texts.Tel;
  party.StoreLogo = storeLogo;
  party.LogoBmp = BmpBytes(logo);
  // Ticked only with a picture: a box ticked over no picture would be written as a
  // logo not stored, which the dealer's block reads back unticked.
  party.HasLogo = hasLogo && !party.LogoBmp.isEmpty();
  return party;
}

}  // namespace

void TakeFirmIdentity(CeilingDocument& doc, const IdentitySettings* firm, bool storeExecutorLogo,
                      bool storeDealerLogo) {
  if (firm) {
    doc.Executor = PartyOf(firm->IspolnitelTexts, firm->IspolnitelEmptyLogo, firm->IspolnitelLogo, storeExecutorLogo);
    doc.Dealer = PartyOf(firm->DialerTexts, firm->DialerEmptyLogo, firm->DialerLogo, storeDealerLogo);
    return;
  }
  doc.Executor.StoreLogo = storeExecutorLogo;
  doc.Dealer.StoreLogo = storeDealerLogo;
}

}  // namespace quodrel
