/*
 * Reads and writes the order block and the order card of a project file in both the UTF-16 and the
 * 8-bit form. Reading the order block matches its texture against the catalogue by name and width
 * and stores the file's colour in ctx.OrderColor. The card, tagged "VerQuodrel", must be read
 * after it, because it falls back to that stored colour; without the tag the card is filled from
 * the order block. Dates use the dd.MM.yyyy form, and the date text is kept as read so that a date
 * that does not parse is written back unchanged.
 */
#include "files/order_blocks.h"

#include "platform/numbers.h"

namespace quodrel {

namespace {

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

// A missing texture writes five empty lines so the block keeps its length; ReadTexture then gets
// an empty ID and name and leaves the numbers at their defaults.
void WriteTexture(const CMaterial* texture, LineSink& out) {
  if (!texture) {
    for (int i = 0; i < 5; ++i) out.Empty();
    return;
  }
  out.Text(texture->ID);
  out.Text(texture->Name);
  out.Real(texture->Width);
  out.Real(texture->KoefX);
  out.Real(texture->KoefY);
}

// An empty number line leaves the CMaterial default in place; any other line goes through
// TextToFloat.
CMaterial ReadTexture(LineSource& in) {
  CMaterial texture;
  texture.ID = in.Text(kLineLimit);
  texture.Name = in.Text(kLineLimit);
  double* numbers[] = {&texture.Width, &texture.KoefX, &texture.KoefY};
  for (double* number : numbers) {
    const QString line = in.Text(kLineLimit);
    if (!line.isEmpty()) *number = TextToFloat(line);
  }
  return texture;
}

// The kept text wins; otherwise the harpoon index picks from GarpunItems, and an index out of
// range writes an empty line.
QString GarpunLine(const CeilingDocument& doc) {
  if (!doc.GarpunText.isEmpty()) return doc.GarpunText;
  const QStringList items = GarpunItems();
  return doc.Order.Ribbon.Garpun >= 0 && doc.Order.Ribbon.Garpun < items.size() ? items.at(doc.Order.Ribbon.Garpun)
                                                                                : QString();
}

// The text is kept even when it is no valid date; only a text that fits dd.MM.yyyy replaces
// DateZakaz.
void SetHolderDate(CeilingDocument& doc, const QString& text) {
  doc.OrderDateText = text;
  const QDate date = DateOfLine(text);
  if (date.isValid()) doc.Order.Ribbon.DateZakaz = date;
}

// The first five lines of the order block: number, date, client, address, telephone.
void ReadHolderHead(ReadContext& ctx) {
  OrderHeader::Holders& holders = ctx.Doc.Order.Ribbon;
  holders.NumZakaz = ctx.In.Text(kLineLimit);
  SetHolderDate(ctx.Doc, ctx.In.Text(kLineLimit));
  ctx.Doc.Order.ReadClientLine(ctx.In.Text(kLineLimit));
  holders.Adress = ctx.In.Text(kLineLimit);
  holders.TelClient = ctx.In.Text(kLineLimit);
}

// The colour the order block chose, by the file's colour ID and name.
void ChooseOrderColor(ReadContext& ctx, const CColorFactura& fileColor) {
  // Looks the colour up by name among the colours of the texture just chosen, then takes the entry
  // with that colour's ID; a negative index leaves no colour.
  const CColorFacturaArray colors = ctx.ColorsOf(ctx.Doc.CurrentMaterial->ID);
  if (const CColorFactura* found = colors.FindByName(fileColor.Name)) {
    const int j = colors.IndexOfId(found->ID);
    ctx.Doc.CurrentColor = j >= 0 ? std::make_unique<CColorFactura>(*colors.GetItem(j)) : nullptr;
    return;
  }
  // Not found: a typed colour with ID "-1", which takes its name, value and art flag from the file
  // only when the file's colour was typed too; otherwise it keeps its defaults and a
  // missing-colour warning is raised.
  auto typed = std::make_unique<CColorFactura>();
  typed->ID = QStringLiteral("-1");
  if (fileColor.ID == QLatin1String("-1")) {
    // A colour typed by hand keeps what the file stored of it.
    typed->Name = fileColor.Name;
    typed->Color = fileColor.Color;
    typed->Art = fileColor.Art;
  } else {
    ctx.Warn(kColorMissingMessage, fileColor.Name);
  }
  ctx.Doc.CurrentColor = std::move(typed);
}

// Gives "colour, name(width, X=kx, Y=ky)", leaving out the colour part when its name is empty.
QString TextureWarningArgument(const CMaterial& texture, const QString& colorName) {
  QString text;
  if (!colorName.isEmpty()) text = colorName + QStringLiteral(", ");
  return text + texture.Name + QStringLiteral("(") + FloatToStr(texture.Width) + QStringLiteral(", X=") +
         FloatToStr(texture.KoefX) + QStringLiteral(", Y=") + FloatToStr(texture.KoefY) + QStringLiteral(")");
}

// Joins the parts into a holder ("Lenina, 5, 12"); all parts blank leave it.
void JoinIntoHolder(QString& holder, const QStringList& parts) {
  const QString joined = JoinedClientParts(parts);
  if (!joined.isEmpty()) holder = joined;
}

// The card's texture and colour (the temporary ones of the file).
void ChooseCardTexture(ReadContext& ctx, const CMaterial& fileTexture, const CColorFactura& fileColor) {
  CeilingDocument& doc = ctx.Doc;
  // A colour not found is the one the order block stored when it names the same
  // colour (with its stored value and art flag).
  const CColorFactura& stored = ctx.OrderColor;
  // The stored order colour is used only when both ID and name match the card's; otherwise the
  // card's own ID and name are used with default value and art flag.
  auto keepOrTake = [&doc, &fileColor, &stored] {
    const bool same = stored.ID == fileColor.ID && stored.Name == fileColor.Name;
    doc.CurrentColor = std::make_unique<CColorFactura>(same ? stored : fileColor);
  };
  // A texture found by name keeps the catalogue's other fields but takes the file's width and
  // coefficients.
  if (const CMaterial* found = ctx.FindTextureByName(fileTexture.Name)) {
    auto texture = std::make_unique<CMaterial>(*found);
    texture->Width = fileTexture.Width;
    texture->KoefX = fileTexture.KoefX;
    texture->KoefY = fileTexture.KoefY;
    doc.CurrentMaterial = std::move(texture);
    const CColorFacturaArray colors = ctx.ColorsOf(found->ID);
    if (const CColorFactura* color = colors.FindByName(fileColor.Name)) {
      const int j = colors.IndexOfId(color->ID);
      // An index not found falls back to the first colour in the list.
      doc.CurrentColor = std::make_unique<CColorFactura>(*colors.GetItem(j < 0 ? 0 : j));
    } else {
      keepOrTake();
    }
    return;
  }
  // An empty name clears texture and colour; any other unknown texture is added to the catalogue
  // additions and used as read.
  if (fileTexture.Name.isEmpty()) {
    doc.CurrentMaterial.reset();
    doc.CurrentColor.reset();
    return;
  }
  ctx.Result.CatalogueAdditions.push_back(fileTexture);
  doc.CurrentMaterial = std::make_unique<CMaterial>(fileTexture);
  keepOrTake();
}

void ReadCardRest(ReadContext& ctx) {
  LineSource& in = ctx.In;
  CeilingDocument& doc = ctx.Doc;
  OrderHeader& order = doc.Order;
  order.NumZakaz = in.Text(kLineLimit);
  // A blank card number leaves the number of the order block in place.
  if (!IsBlank(order.NumZakaz)) order.Ribbon.NumZakaz = order.NumZakaz;
  doc.CardDateText = in.Text(kLineLimit);
  const QDate date = DateOfLine(doc.CardDateText);
  if (date.isValid()) order.DateZakaz = date;
  // A non-blank card date also replaces the holders' date text, even when it does not parse.
  if (!IsBlank(doc.CardDateText)) SetHolderDate(doc, doc.CardDateText);
  order.Company = in.Text(kLineLimit);

  const CMaterial texture = ReadTexture(in);
  CColorFactura color;
  color.ID = in.Text(kLineLimit);
  color.Name = in.Text(kLineLimit);
  ChooseCardTexture(ctx, texture, color);

  const QString garpun = in.Text(kLineLimit);
  // Codes "0" to "3" become radio values kGarpunVisible + code, with the matching harpoon item and
  // text; at most one code matches.
  for (int code = 0; code <= 3; ++code) {
    if (garpun != QString::number(code)) continue;
    order.Garpun = kGarpunVisible + code;
    order.Ribbon.Garpun = GarpunItemOfRadio(order.Garpun);
    doc.GarpunText = GarpunItems().value(order.Ribbon.Garpun);
  }
  // Any other text, including an empty one or "12", sets the radio to 0 and leaves the harpoon the
  // order block set.
  if (garpun.size() != 1 || garpun < QLatin1String("0") || garpun > QLatin1String("3")) order.Garpun = 0;

  // The client's surname stays on the order page; the client line is settled below.
  order.ClientFIO = in.Text(kLineLimit);
  order.ClientStreet = in.Text(kLineLimit);
  order.ClientNumDom = in.Text(kLineLimit);
  order.ClientNumKv = in.Text(kLineLimit);
  // Street, house and flat are joined into the holders' address; if all three are blank, the order
  // block's address stays.
  JoinIntoHolder(order.Ribbon.Adress, {order.ClientStreet, order.ClientNumDom, order.ClientNumKv});
  order.ClientIndex = in.Text(kLineLimit);
  order.ClientCity = in.Text(kLineLimit);
  order.ClientCountry = in.Text(kLineLimit);
  order.ClientTel = in.Text(kLineLimit);
  order.ClientMobile = in.Text(kLineLimit);
  JoinIntoHolder(order.Ribbon.TelClient, {order.ClientTel, order.ClientMobile});
  order.ClientFax = in.Text(kLineLimit);
  order.ClientEmail = in.Text(kLineLimit);

  double lines = 0;
  // The note's line count is parsed as a float and must lie strictly within ±2e9, so NaN fails
  // too; it is then truncated toward zero, e.g. "3.7" gives 3 lines.
  if (!TryTextToFloat(in.Text(kLineLimit), &lines) || !(lines < 2e9 && lines > -2e9))
    throw EDamagedProject("the note's line count is not a number");
  const long long count = static_cast<long long>(lines);
  // The lines are checked before the old comment is cleared.
  in.RequireLines(count, 1);
  order.Comment.clear();
  for (long long i = 0; i < count; ++i) order.Comment << in.Text(kLineLimit);

  // The client line follows the dealer firm, as typing it keeps it; a card without a
  // firm leaves the client the order block carried (an imported design's), which
  // follows the client's name when it is that name.
  order.SettleClientLine();
}

// A design without the order card (an older file): the order page shows the
// number, the date and the harpoon of the order block (no harpoon button for a
// harpoon it does not name), so that what a save writes into the card and a reopen
// takes back is the order's, not a new design's.
void TakeCardFromTheOrder(CeilingDocument& doc) {
  OrderHeader& order = doc.Order;
  // The card takes the number, date, date text and harpoon of the order block, so a later save
  // writes them back into the card unchanged.
  order.NumZakaz = order.Ribbon.NumZakaz;
  order.DateZakaz = order.Ribbon.DateZakaz;
  doc.CardDateText = doc.OrderDateText;
  order.Garpun = GarpunRadioOfItem(order.Ribbon.Garpun);
  order.SettleClientLine();
}

}  // namespace

// A strict dd.MM.yyyy parse; any other text gives an invalid date.
QDate DateOfLine(const QString& line) { return QDate::fromString(line, kDateFormat); }

QString OrderDateLine(const CeilingDocument& doc) {
  // The kept file text wins, so a date that did not parse is written back as read; without it the
  // date is formatted.
  return doc.OrderDateText.isEmpty() ? doc.Order.Ribbon.DateZakaz.toString(kDateFormat) : doc.OrderDateText;
}

QString CardDateLine(const CeilingDocument& doc) {
  return doc.CardDateText.isEmpty() ? doc.Order.DateZakaz.toString(kDateFormat) : doc.CardDateText;
}

void WriteOrderBlock(const CeilingDocument& doc, LineSink& out) {
  const OrderHeader::Holders& holders = doc.Order.Ribbon;
  out.Text(holders.NumZakaz);
  out.Text(OrderDateLine(doc));
  out.Text(doc.Order.ClientLineText());
  out.Text(holders.Adress);
  out.Text(holders.TelClient);
  // A missing colour writes three empty lines and "false", keeping the four colour lines the
  // reader expects.
  WriteTexture(doc.CurrentMaterial.get(), out);
  if (const CColorFactura* color = doc.CurrentColor.get()) {
    out.Text(color->ID);
    out.Text(color->Name);
    out.Int(color->Color);
    out.Text(color->Art ? QStringLiteral("true") : QStringLiteral("false"));
  } else {
    for (int i = 0; i < 3; ++i) out.Empty();
    out.Text(QStringLiteral("false"));
  }
  out.Text(GarpunLine(doc));
  out.Text(holders.CommentClient);
  out.Text(holders.Comment);
}

void ReadOrderBlock(ReadContext& ctx) {
  LineSource& in = ctx.In;
  CeilingDocument& doc = ctx.Doc;
  OrderHeader::Holders& holders = doc.Order.Ribbon;
  ReadHolderHead(ctx);

  const CMaterial texture = ReadTexture(in);
  CColorFactura color;
  color.ID = in.Text(kLineLimit);
  color.Name = in.Text(kLineLimit);
  color.Color = in.Color(kLineLimit);
  color.Art = in.Text(kLineLimit) == QLatin1String("true");
  ctx.OrderColor = color;

  // The texture must match the catalogue by both name and width; no catalogue counts as no match.
  const int i = ctx.Catalogue.Materials ? ctx.Catalogue.Materials->IndexOfNameWidth(texture.Name, texture.Width) : -1;
  if (i >= 0) {
    // The catalogue copy takes only the file's coefficients, since its width already matches.
    auto chosen = std::make_unique<CMaterial>(*ctx.Catalogue.Materials->GetItem(i));
    chosen->KoefX = texture.KoefX;
    chosen->KoefY = texture.KoefY;
    doc.CurrentMaterial = std::move(chosen);
    doc.CurrentColor.reset();
    ChooseOrderColor(ctx, color);
  } else if (texture.Name.isEmpty()) {
    doc.CurrentMaterial.reset();
    doc.CurrentColor.reset();
  } else {
    // An unknown named texture only warns; CurrentMaterial and CurrentColor keep what they held.
    ctx.Warn(kTextureMissingMessage, TextureWarningArgument(texture, color.Name));
  }

  doc.GarpunText = in.Text(kLineLimit);
  // indexOf gives -1 for text not in GarpunItems, but the text is still kept in GarpunText and
  // written back.
  holders.Garpun = GarpunItems().indexOf(doc.GarpunText);
  holders.CommentClient = in.Text(kLineLimit);
  holders.Comment = in.Text(kLineLimit);
}

void ReadOrderBlockOld(ReadContext& ctx) {
  LineSource& in = ctx.In;
  CeilingDocument& doc = ctx.Doc;
  OrderHeader::Holders& holders = doc.Order.Ribbon;
  ReadHolderHead(ctx);
  const QString description = in.Text(kLineLimit);
  const QString colorName = in.Text(kLineLimit);
  // The texture is cleared first and set again only by a description match at the end.
  doc.CurrentMaterial.reset();

  const QString tag = in.Text(kLineLimit);
  // Without a "Ver1" or "Ver2" tag the line is the comment itself, and no client comment is read.
  if (tag != QLatin1String("Ver1") && tag != QLatin1String("Ver2")) {
    holders.Comment = tag;
  } else {
    if (tag == QLatin1String("Ver2")) {
      doc.GarpunText = in.Text(kLineLimit);
      holders.Garpun = GarpunItems().indexOf(doc.GarpunText);
    }
    in.Text(kLineLimit);  // the colour's name again; the colour comes with the order card
    holders.CommentClient = in.Text(kLineLimit);
    holders.Comment = in.Text(kLineLimit);
  }
  (void)colorName;
  if (description.isEmpty() || !ctx.Catalogue.Materials) return;
  // Commas inside the numbers are turned into points before the catalogue lookup.
  const int i = ctx.Catalogue.Materials->IndexOfDescription(RepairDescriptionCommas(description));
  if (i >= 0) doc.CurrentMaterial = std::make_unique<CMaterial>(*ctx.Catalogue.Materials->GetItem(i));
}

// Turns the commas of the X and Y numbers into points, e.g. "S(3.2, X=1,5, Y=2,5)": p=8, c1=4,
// c2=2, d has 6 characters, so q=11 and r=18 (from 1), giving "S(3.2, X=1.5, Y=2.5)".
QString RepairDescriptionCommas(QString text) {
  // Positions as the description's own rule counts them, from 1.
  const int p = static_cast<int>(text.indexOf(QLatin1String("X="))) + 1;
  const int length = static_cast<int>(text.size());
  const QString a = text.mid(p > 0 ? p - 1 : 0, length - p);
  const int c1 = static_cast<int>(a.indexOf(QLatin1Char(','))) + 1;
  const QString b = a.mid(c1, a.size() - c1);
  const int c2 = static_cast<int>(b.indexOf(QLatin1Char(','))) + 1;
  // Without a second comma after "X=", the text comes back unchanged.
  if (c2 <= 0) return text;
  const QString d = b.mid(c2 - 1, b.size() - c2);
  const int q = p + c1 - 1;
  const int r = static_cast<int>(d.size()) + q + 1;
  // Both writes are range-checked so they stay inside the text.
  if (q >= 1 && q <= text.size()) text[q - 1] = QLatin1Char('.');
  if (r >= 1 && r <= text.size()) text[r - 1] = QLatin1Char('.');
  return text;
}

void WriteOrderCardBlock(const CeilingDocument& doc, LineSink& out) {
  const OrderHeader& order = doc.Order;
  out.Text(QStringLiteral("VerQuodrel"));
  out.Text(order.NumZakaz);
  out.Text(CardDateLine(doc));
  out.Text(order.Company);
  WriteTexture(doc.CurrentMaterial.get(), out);
  if (doc.CurrentColor) {
    out.Text(doc.CurrentColor->ID);
    out.Text(doc.CurrentColor->Name);
  } else {
    out.Empty();
    out.Empty();
  }
  // Radio values kGarpunVisible to kGarpunLuxury are written as Garpun - 1; any other value writes
  // an empty line.
  out.Text(order.Garpun >= kGarpunVisible && order.Garpun <= kGarpunLuxury ? QString::number(order.Garpun - 1)
                                                                           : QString());
  for (const QString* field : {&order.ClientFIO, &order.ClientStreet, &order.ClientNumDom, &order.ClientNumKv,
                               &order.ClientIndex, &order.ClientCity, &order.ClientCountry, &order.ClientTel,
                               &order.ClientMobile, &order.ClientFax, &order.ClientEmail})
    out.Text(*field);
  // The comment's line count comes before its lines, as ReadCardRest expects.
  out.Int(order.Comment.size());
  for (const QString& line : order.Comment) out.Text(line);
}

void ReadOrderCardBlock(ReadContext& ctx) {
  // UTF-16 files probe the tag with a limit of 14, 8-bit ones with kLineLimit; without the tag the
  // card is taken from the order block.
  if (!ctx.In.Probe(QStringLiteral("VerQuodrel"), 14)) return TakeCardFromTheOrder(ctx.Doc);
  ReadCardRest(ctx);
}

void ReadOrderCardBlockOld(ReadContext& ctx) {
  if (!ctx.In.Probe(QStringLiteral("VerQuodrel"), kLineLimit)) return TakeCardFromTheOrder(ctx.Doc);
  ReadCardRest(ctx);
}

}  // namespace quodrel
