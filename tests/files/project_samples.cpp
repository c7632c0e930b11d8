/*
 * Builds byte images of project files and in-memory documents for the project-file tests, with
 * helpers that compare written files line by line. Utf16File and AnsiFile encode line lists as
 * UTF-16LE or Windows-1251 text. FileLines decodes a UTF-16 file back into lines, and
 * FirstDifference and HasRun work on those lines. MinimalRectangleLines lists a small rectangle
 * file line by line, and GeneratedDocument fills a whole CeilingDocument according to its options.
 * UserSheetsFile reads the rectangle back, adds two user sheets and rewrites it, and SampleFiles
 * gathers all of these plus one hand-built 8-bit file, placed last.
 */
#include "project_samples.h"

#include <QBuffer>
#include <QImage>

#include "cutting/user_polotno.h"
#include "platform/text_codec.h"

namespace quodrel::test {

// Each line gets its own line feed before encoding, so every line ends in the UTF-16 unit 0x0A
// 0x00; with trailingByte the total is odd, e.g. {"A"} gives 4 bytes plus 1, so 5.
QByteArray Utf16File(const QStringList& lines, bool trailingByte) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += ToUtf16Le(line + QLatin1Char('\n'));
  // A single byte cannot be a UTF-16 unit, so it leaves an odd byte count that FileLines drops
  // before decoding.
  if (trailingByte) bytes.append('\n');
  return bytes;
}

QByteArray AnsiFile(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    // The encoded text is appended with its explicit size, one byte per character, followed by a
    // one-byte line feed.
    const std::string text = ToCp1251(line);
    bytes.append(text.data(), static_cast<qsizetype>(text.size()));
    bytes.append('\n');
  }
  return bytes;
}

QStringList FileLines(const QByteArray& bytes) {
  // An odd size means a lone trailing byte after the last full UTF-16 unit; it is cut off first,
  // e.g. 5 bytes decode as the first 4.
  QString text = FromUtf16Le(bytes.size() % 2 ? bytes.left(bytes.size() - 1) : bytes);
  // Only one final line feed is removed so split gives no spurious empty last element: "A\nB\n"
  // becomes {"A","B"}, while "A\n\n" keeps {"A",""}.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text.split(QLatin1Char('\n'));
}

std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
  // The empty string is the "equal" answer; any other result describes a difference.
  if (a == b) return {};
  const QStringList x = FileLines(a);
  const QStringList y = FileLines(b);
  // Runs to the longer list, and QStringList::value supplies "<end>" past either end, so a file
  // that is a prefix of the other reports its first missing line against "<end>".
  for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
    const QString u = x.value(i, "<end>");
    const QString v = y.value(i, "<end>");
    if (u != v)
      return "line " + std::to_string(i) + ": '" + u.left(60).toStdString() + "' / '" + v.left(60).toStdString() + "'";
  }
  // Reached when the decoded lines all match but the bytes do not, e.g. the same lines written
  // with and without the trailing odd byte.
  return "the bytes differ";
}

bool HasRun(const QStringList& lines, const QStringList& run) {
  // Slides a window of run.size() lines; an empty run matches at the first position, and a run
  // longer than lines never enters the loop and yields false.
  for (qsizetype i = 0; i + run.size() <= lines.size(); ++i)
    if (lines.mid(i, run.size()) == run) return true;
  return false;
}

// Encodes a solid-colour RGB32 image as BMP into memory through QBuffer, then fixes the parity of
// the byte count.
QByteArray SampleBmp(int w, int h, bool odd) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qRgb(200, 30, 60));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  // A zero byte is added only when the parity differs from the one asked for, so with odd set the
  // result has an odd size whether or not a byte was added.
  if ((bytes.size() % 2 != 0) != odd) bytes.append('\0');
  return bytes;
}

QStringList MinimalRectangleLines() {
  QStringList lines{"VerFile", "1", "25", "Unicode"};
  // Two identical blocks of seven lines: four empty lines, then the tags "Ver2", "EmptyLogo" and
  // "No".
  for (int party = 0; party < 2; ++party)
    lines << ""
          << ""
          << ""
          << ""
          << "Ver2"
          << "EmptyLogo"
          << "No";
  lines << ""
        << "01.02.2026"
        << " "
        << ""
        << "";  // the order block
  for (int i = 0; i < 8; ++i) lines << "";
  lines << "false"
        << "Невидимый"
        << ""
        << "";
  lines << "VerQuodrel"
        << ""
        << "01.02.2026"
        << " ";  // the order card
  for (int i = 0; i < 7; ++i) lines << "";
  lines << "1";
  for (int i = 0; i < 11; ++i) lines << "";
  lines << "0";
  lines << "0"
        << "30"
        << "0"
        << "0"
        << "NoInvert";  // ellipse and mirror
  lines << "AB"
        << "0"
        << "0"
        << "0"
        << "0"
        << "0"
        << "0"
        << "0";  // cutting
  // "4" matches the four corners of the XY block, and "5" counts the name/length pairs that
  // follow; the diagonal AC is 500 because 300² + 400² = 500².
  lines << "4"
        << "5"
        << "AB"
        << "300"
        << "BC"
        << "400"
        << "CD"
        << "300"
        << "AD"
        << "400"
        << "AC"
        << "500";
  lines << "<DopForms>"
        << "0"
        << "VerLamp"
        << "0"
        << "</DopForms>";
  lines << "<AutoMultiFact>"
        << "false"
        << "0"
        << "0"
        << "</AutoMultiFact>";
  lines << "<UserMultiFact>"
        << "</UserMultiFact>"
        << "MF0";
  // The XY block holds four x,y pairs: (0,0), (0,300), (400,300), (400,0).
  lines << "draw=true"
        << "<XY>"
        << "0"
        << "0"
        << "0"
        << "300"
        << "400"
        << "300"
        << "400"
        << "0"
        << "</XY>";
  return lines;
}

// Builds two textures; only ID "7" has colours, and View.Materials points at this object's own
// Materials, so a copy's View would still refer to the original's list.
SampleCatalogue::SampleCatalogue() {
  auto* msd = new CMaterial;
  msd->ID = "7";
  msd->Name = "MSD";
  msd->Width = 320;
  msd->KoefX = msd->KoefY = 0.07;
  Materials.Add(msd);
  auto* satin = new CMaterial;
  satin->ID = "8";
  satin->Name = "Сатин";
  satin->Width = 270;
  satin->KoefX = satin->KoefY = 0.06;
  Materials.Add(satin);
  View.Materials = &Materials;
  // Returns two colours for ID "7" and an empty list for any other ID, including "8".
  View.Colors = [](const QString& id) {
    std::vector<CColorFactura> colors;
    if (id != "7") return colors;
    CColorFactura white;
    white.ID = "11";
    white.Name = "White";
    white.Art = true;
    colors.push_back(white);
    CColorFactura ivory;
    ivory.ID = "12";
    ivory.Name = "Слоновая кость";
    ivory.Color = 0xFFFFF0;
    colors.push_back(ivory);
    return colors;
  };
}

namespace {

void AddRectangleLines(CeilingDocument& doc, bool complete) {
  doc.Lines = std::make_unique<CLineArray>();
  doc.Lines->AddLine("AB", 300, false);
  doc.Lines->AddLine("BC", 400, false);
  doc.Lines->AddLine("CD", 300, false);
  // Without complete only AB, BC and CD exist, leaving the contour open, which matches an unbuilt
  // document.
  if (!complete) return;
  doc.Lines->AddLine("AD", 400, false);
  doc.Lines->AddLine("AC", 500, false);
}

// Derives every field from type through remainders, so the 18 types give varied combinations; e.g.
// type 9 gets Name "B", Name2 "", CountPoint 4, TypeOtstup 1, Placement 1, its own lines with AC
// unset, and last parameter 1.08.
std::unique_ptr<CFigure> Shape(int type) {
  auto shape = std::make_unique<CFigure>();
  shape->Type = type;
  shape->Name = type % 2 ? "B" : "A";
  shape->Name2 = type % 3 ? "C" : "";
  shape->CountPoint = type % 5;
  shape->TypeOtstup = type == 17 ? 2 : type % 2;
  shape->Placement = type % 4;
  shape->Params = {12.35, 0, 10, 45.5, -3.25, 0.12 * type};
  if (type == 9) {
    shape->Lines = std::make_unique<CLineArray>();
    shape->Lines->AddLine("AB", 120.5, false);
    shape->Lines->AddLine("BC", 80, false);
    shape->Lines->AddLine("AC", kUnset, false);
  }
  // Types 14, 15 and 17 get their own corners; 17 has three corners and TypeOtstup 2, only 14 has
  // VariantIndex 1, and the other two get -1.
  if (type == 14 || type == 15 || type == 17) {
    shape->Points = std::make_unique<CPointArray>();
    shape->Points->AddAutoNamedXY(10.1235, 20, false);
    shape->Points->AddAutoNamedXY(50.5, 20.25, false);
    shape->Points->AddAutoNamedXY(50.5, -60.0001, false);
    if (type != 17) shape->Points->AddAutoNamedXY(-3.3333, -60.0001, false);
    shape->VariantIndex = type == 14 ? 1 : -1;
  }
  return shape;
}

// The lamp shape (kind 16) holds both groups, and counts their lamps.
void AddLamps(CeilingDocument& doc) {
  // Groups of 3 and 2 lamps; numbers run 1 to 5 across both, and NumberOffset g*3 gives 0 and 3,
  // the number of lamps before each group.
  const int sizes[] = {3, 2};
  int number = 1;
  for (int g = 0; g < 2; ++g) {
    auto group = std::make_unique<CLampArray>();
    group->FigureIndex = 16;
    group->NumberOffset = g * 3;
    for (int i = 0; i < sizes[g]; ++i) {
      auto lamp = std::make_unique<CLamp>();
      // The post-increment means X and Y use the next number: the first lamp is Number 1 with X =
      // 21 and Y ≈ -0.0667.
      lamp->Number = number++;
      lamp->X = 10.5 * number;
      lamp->Y = -0.0333333333333333 * number;
      // The first lamp of each group has empty sides; the rest lie between AB and BC.
      lamp->Side1 = i == 0 ? "" : "AB";
      lamp->Side2 = i == 0 ? "" : "BC";
      group->Add(std::move(lamp));
    }
    doc.LampGroups->Add(std::move(group));
  }
  // After both loops number is 6, so the lamp shape gets CountPoint 5; DopForms must already hold
  // at least 17 shapes, which GeneratedDocument adds before calling this.
  doc.DopForms->GetItem(16)->CountPoint = number - 1;
}

}  // namespace

std::unique_ptr<CeilingDocument> GeneratedDocument(const GeneratedOptions& options) {
  auto doc = std::make_unique<CeilingDocument>();
  doc->Executor = {
      "ООО «Потолки»", "Потолки", "г. Тверь, ул. Мира 1", "+7 4822 000", true, true, SampleBmp(3, 2, options.OddLogos)};
  doc->Dealer = {"Дилер Плюс", "Дилер", "Москва", "8 800", true, true, SampleBmp(2, 2, options.OddLogos)};

  OrderHeader& order = doc->Order;
  order.NumZakaz = "12";
  order.DateZakaz = QDate(2026, 4, 3);
  order.Company = "Дилер Плюс";
  order.Garpun = kGarpunLuxury;
  order.ClientFIO = "Иванов Иван";
  order.ClientStreet = "Ленина";
  order.ClientNumDom = "5";
  order.ClientNumKv = "12";
  order.ClientCity = "Тверь";
  order.ClientTel = "123-45";
  order.ClientMobile = "+7 900";
  order.ClientEmail = "ivanov@example.ru";
  order.Comment = QStringList{"Первая строка", "Вторая"};
  // The ribbon copies number and date after they are set, so this must stay below those
  // assignments.
  order.Ribbon.NumZakaz = order.NumZakaz;
  order.Ribbon.DateZakaz = order.DateZakaz;
  order.Ribbon.Client = ClientLine::Dealer;
  order.Ribbon.Adress = "Ленина, 5, 12";
  order.Ribbon.TelClient = "123-45, +7 900";
  order.Ribbon.Comment = "для производства";
  order.Ribbon.CommentClient = "для клиента";
  order.Ribbon.Garpun = GarpunItemOfRadio(order.Garpun);

  doc->CurrentMaterial = std::make_unique<CMaterial>();
  // ID "7" matches the catalogue's MSD but with other stretch factors (0.08 and 0.075 against
  // 0.07); ID "99" is absent from SampleCatalogue.
  if (options.TextureInCatalogue) {
    *doc->CurrentMaterial = {"7", "MSD", 320, 0.08, 0.075, 0};
  } else {
    *doc->CurrentMaterial = {"99", "Глянец", 270, 0.05, 0.05, 0};
  }
  doc->CurrentColor = std::make_unique<CColorFactura>();
  // A texture outside the catalogue always gets the typed colour "-1"; only the catalogue case may
  // take catalogue colour "11".
  if (options.TypedColor || !options.TextureInCatalogue) {
    *doc->CurrentColor = {"-1", "Свой цвет", 255, true};
  } else {
    *doc->CurrentColor = {"11", "White", 0xFFFFFF, true};
  }

  doc->ExtraCurvePerimeter = 123.456;
  doc->EllipseCountPoints = 24;
  doc->EllipseR1Text = "150";
  // The comma decimal is kept as text.
  doc->EllipseR2Text = "100,5";
  doc->Inverted = options.Built;  // the mirror is available only for a built contour
  doc->LineRaskroy = "BC";
  doc->OtstupP1Text = "10";
  doc->OtstupUpText = "5";
  doc->KoefRasX = 0.08;
  doc->KoefRasY = 0.07;
  doc->KoefRasXText = "0.08";
  doc->KoefRasYText = "0.07";
  doc->PlacementType = 6;
  doc->MultiFacturaMode = true;
  doc->AutoSeams = true;
  doc->MultiFacturaBinding = 1;
  // Two multi-texture entries: one with catalogue ID "7", and one with ID "99" and typed colour
  // "-1".
  doc->MultiFactura->Add(new CMultiFactura({"7", "MSD", 320, 0.07, 0.07, 300.5}, {"3", "Белый", 0xFFFFFF, true}));
  doc->MultiFactura->Add(new CMultiFactura({"99", "Глянец", 270.25, 0.05, 0.06, 0}, {"-1", "Свой цвет", 255, false}));

  doc->PointCount = 4;
  AddRectangleLines(*doc, options.Built);
  doc->Points = std::make_unique<CPointArray>(4, 0);
  // Coordinates and IsBuilt are set only for a built contour; otherwise the four points stay as
  // constructed and PointCount is still 4.
  if (options.Built) {
    const double xy[4][2] = {{0, 0}, {0, 300}, {400, 300}, {400, 0}};
    for (int i = 0; i < 4; ++i) doc->Points->SetCoords(i, xy[i][0], xy[i][1]);
    doc->IsBuilt = true;
  }
  // Shapes are added in type order, so the index in DopForms equals the type, which AddLamps
  // relies on for index 16.
  for (int type = 0; type < 18; ++type) doc->DopForms->Add(Shape(type));
  AddLamps(*doc);
  return doc;
}

ProjectFileSettings TestSettings() { return ProjectFileSettings(); }

QByteArray UserSheetsFile() {
  // The read result is not checked; its Document is dereferenced directly.
  const ProjectReadResult read = ReadProjectFile(Utf16File(MinimalRectangleLines()), {}, TestSettings());
  CeilingDocument& doc = *read.Document;
  doc.MultiFacturaMode = true;
  doc.UserSeams = true;
  doc.UserPolotna = std::make_unique<CUserPolotnoArray>();
  // The split is at x = 200.25; each half reaches 10 beyond the 400 x 300 rectangle on its outer
  // sides and above and below, e.g. the first spans x from -10 to 200.25 and y from -10 to 310.
  const double halves[2][4] = {{-10, -10, 200.25, 310}, {200.25, -10, 410, 310}};
  // The second sheet's 11 records give the two-digit count the header describes.
  const int records[2] = {2, 11};
  for (int k = 0; k < 2; ++k) {
    const auto& [x1, y1, x2, y2] = halves[k];
    CPointArray polygon;
    polygon.AddAutoNamedXY(x1, y1, false);
    polygon.AddAutoNamedXY(x1, y2, false);
    polygon.AddAutoNamedXY(x2, y2, false);
    polygon.AddAutoNamedXY(x2, y1, false);
    doc.UserPolotna->AppendFromContour(polygon);
    // Record fields vary with i: LineRaskroy alternates AB/BC, Width is 320 - i, TypeRaskroy is i
    // % 6, OtstupP1 is 1.5 i, and OtstupLineUp holds on even i.
    for (int i = 0; i < records[k]; ++i) {
      CVectorShov record;
      record.LineRaskroy = i % 2 ? "BC" : "AB";
      *record.MultiFactura->Material = {"7", "MSD", 320, 0.07, 0.07, 0};
      record.MultiFactura->Color->Name = QStringLiteral("White");
      record.Width = 320 - i;
      record.TypeRaskroy = i % 6;
      record.OtstupP1 = 1.5 * i;
      record.OtstupLine = 20;
      record.OtstupLineUp = i % 2 == 0;
      // Last() is the sheet just appended, so each half gets its own records.
      doc.UserPolotna->Last()->Shovs->AddCopy(record);
    }
  }
  return WriteProjectFile(doc);
}

// Order: the minimal rectangle, the built document with even logos, the unbuilt one with odd
// logos, the user-sheet file, and the 8-bit file.
std::vector<QByteArray> SampleFiles() {
  std::vector<QByteArray> files{Utf16File(MinimalRectangleLines())};
  for (bool odd : {false, true}) {
    GeneratedOptions options;
    options.OddLogos = odd;
    options.Built = !odd;
    files.push_back(WriteProjectFile(*GeneratedDocument(options)));
  }
  files.push_back(UserSheetsFile());
  QByteArray old = AnsiFile({"Иван", "Печать", "Адрес", "123"});
  const QByteArray logo = SampleBmp(2, 1, false);
  // The logo's byte count is written as a text line, followed by the raw BMP bytes and a line
  // feed, so binary data sits inside the text.
  old += AnsiFile({QString::number(logo.size())}) + logo + "\n";
  old += AnsiFile({"Дилер", "Д", "Москва", "8 800", "Ver1", "No"});
  old += AnsiFile(
      {"12", "01.02.2026", "Клиент", "Адрес", "Тел", "MSD (320, X=0,07, Y=0,07)", "White", "Для производства"});
  old += AnsiFile({"24", "150", "100", "Invert"});
  old += AnsiFile({"AB", "Down", "5", "unused", "0.07", "3"});
  old += AnsiFile({"4", "5", "AB", "300", "BC", "400", "CD", "300", "AD", "400", "AC", "500"});
  old += AnsiFile({"1", "A", "0", "0", "0", "0", "0", "0", "0", "3", "16"});
  old += AnsiFile({"Ver4", "1", "2", "0", "0", "1", "10", "20", "AB", "BC", "2", "30", "40", "CD", "AD"});
  old += AnsiFile({"MF0", "<XY>", "0", "0", "0", "300", "400", "300", "400", "0", "</XY>"});
  files.push_back(old);
  return files;
}

}  // namespace quodrel::test
