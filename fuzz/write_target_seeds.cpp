// Writes the seeds of the fuzz targets besides the project-file readers and the
// importers into folder/<target>: the tests' sample files and the designs that once
// hung (open_design, other_polygon), the samples again and the designs the tests
// keep for the sheets drawn from them (print_sheets), an art block with a picture,
// texts and a ruler (art_block), a small catalogue and the same with names the
// catalogue refuses or keeps (exchange_file), settings files (settings) and a panel
// of every shape tool (shape_panel). The inputs the fuzzers once failed on are kept
// beside these in fuzz/seeds/<target>.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

#include "art/image_edit.h"
#include "art/ruler.h"
#include "files/art_block.h"
#include "hostile_designs.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "project_samples.h"
#include "settings/factura_exchange.h"
#include "settings/identity_logo.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "shapes/shape_panel.h"

namespace {

using namespace quodrel;

bool Put(const QDir& folder, const QString& target, const QString& name, const QByteArray& bytes) {
  folder.mkpath(target);
  QFile file(folder.filePath(target + QLatin1Char('/') + name));
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ArtBlock() {
  CeilingDocument doc;
  QImage picture(40, 30, QImage::Format_RGB888);
  picture.fill(QColor(200, 40, 10));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPEG");
  auto* image = new CImageEdit;
  image->SetupFromBytes(jpeg, true);
  image->FileName = QStringLiteral("foto");
  image->Width = 200;
  image->Height = 100;
  image->MoveTo(10, 300, false, true);
  image->SetAngle(30, true);
  doc.Images->Add(image);
  auto* ruler = new CRuler(0, 0, 250, 0);
  ruler->BaseUpVector = CFloatPoint(125, 10);
  doc.Rulers->Add(ruler);
  doc.CommentClient = QStringList{QStringLiteral("Для клиента")};
  doc.CommentProizv = QStringList{QStringLiteral("Для цеха"), QStringLiteral("вторая")};
  ByteWriter bytes;
  LineSink out(bytes);
  WriteArtBlock(doc, out);
  return bytes.Data();
}

std::vector<ExchangeTexture> CatalogueTextures() {
  std::vector<ExchangeTexture> textures(2);
  textures[0] = {QStringLiteral("7"),
                 QStringLiteral("MSD"),
                 320,
                 0.07,
                 0.07,
                 {{QStringLiteral("Белый"), 0xFFFFFF, true}, {QStringLiteral("Без цвета"), std::nullopt, false}}};
  textures[1] = {QStringLiteral("8"), QStringLiteral("Сатин"), 270.5, 0.06, 0.05, {}};
  return textures;
}

QByteArray Catalogue() { return ExchangeFileBytes(CatalogueTextures()); }

// The small catalogue with one name changed: the first texture's, or its first
// colour's. The names the catalogue refuses (control characters, U+FEFF, U+FFFE,
// U+FFFF, half of a surrogate pair, over 510 units) and some it keeps.
std::vector<std::pair<QString, QByteArray>> CataloguesWithNames() {
  const QString x = QStringLiteral("x");
  const std::pair<const char*, QString> names[] = {
      {"tab", QString::fromUtf16(u"Мат\tовый")},
      {"carriage_return", QString::fromUtf16(u"Слоновая\rкость")},
      {"c1_control", x + QChar(0x0098)},
      {"bom_first", QChar(0xFEFF) + QString::fromUtf16(u"Матовый")},
      {"bom_inside", QString::fromUtf16(u"Мат\uFEFFовый")},
      {"fffe", x + QChar(0xFFFE)},
      {"ffff", QChar(0xFFFF) + x},
      {"lone_high_surrogate", x + QChar(0xD83D)},
      {"lone_low_surrogate", QChar(0xDE00) + x},
      {"too_long", QString(kCatalogueNameLimit + 1, u'n')},
      {"longest", QString(kCatalogueNameLimit, u'n')},
      {"surrogate_pair", QString::fromUtf16(u"Матовый \U0001F600")},
      {"separators", QString::fromUtf16(u"Слоновая\u00A0кость\u2028\u200B")},
  };
  std::vector<std::pair<QString, QByteArray>> files;
  for (const auto& [what, name] : names) {
    for (const bool colour : {false, true}) {
      std::vector<ExchangeTexture> textures = CatalogueTextures();
      (colour ? textures[0].Colors[0].Name : textures[0].Name) = name;
      files.emplace_back(QStringLiteral("name_%1_%2.fact")
                             .arg(QLatin1String(what), colour ? QStringLiteral("colour") : QStringLiteral("texture")),
                         ExchangeFileBytes(textures));
    }
  }
  files.emplace_back(QStringLiteral("byte_order_mark.fact"), QByteArray("\xFF\xFE", 2) + Catalogue());
  return files;
}

QByteArray SettingsIni(IniFile::Encoding encoding) {
  IniFile ini;
  ini.SetEncoding(encoding);
  ProgramSettings().WriteTo(ini, UserSettings());
  ini.WriteString(QStringLiteral("Ispolnitel"), QStringLiteral("Name"), QStringLiteral("ООО «Потолки»"));
  ini.WriteBool(QStringLiteral("Ispolnitel"), QStringLiteral("EmptyLogo"), true);
  WriteLogoChunks(ini, QStringLiteral("IspolnitelLogo"), test::SampleBmp(3, 2, false));
  return ini.ToBytes();
}

// One panel of every tool with the values a user types for the rectangle's corner B
// and side BC.
QByteArray Panels() {
  QByteArray text;
  for (int tool = 1; tool <= static_cast<int>(ShapeTool::RazPotolok); ++tool) {
    if (!text.isEmpty()) text += "--\n";
    text += "Tool=" + QByteArray::number(tool) +
            "\nNamePoint=B\nNamePoint2=C\nCountPoint=12\n"
            "L1=50\nL2=20\nL3=30\nA=40\nB=60\nC=30\nP1=B\nP2=C\nEL1=100\nEL2=120\n"
            "PolyName=B\nPolyCount=3\nPolyL1=50\nPolyL2=20\nPolyL3=0\nLines=AB:100 BC:100 AC:100\n"
            "NameP1=A\nNameP2=B\nRaznost1=10\nRaznost2=10\nRaznost3=10\nOther=0 0 0 100 100 100 100 0\n";
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  int i = 0;
  for (const QByteArray& bytes : test::SampleFiles()) {
    const QString name = QStringLiteral("sample%1.qdr").arg(++i);
    ok = ok && Put(folder, "open_design", name, bytes) && Put(folder, "other_polygon", name, bytes) &&
         Put(folder, "print_sheets", name, bytes);
  }
  for (const auto& [name, bytes] : {std::pair{"ellipse_of_far_radius.qdr", test::EllipseOfFarRadiusFile()},
                                    std::pair{"moved_wall_to_a_far_corner.qdr", test::MovedWallToAFarCornerFile()}}) {
    ok = ok && Put(folder, "open_design", name, bytes) && Put(folder, "other_polygon", name, bytes);
  }
  // The designs the sheet and file tests keep, for the sheets drawn from them.
  for (const char* kept : {"/tests/production/designs", "/tests/files/designs"}) {
    const QDir designs(QStringLiteral(QUODREL_SOURCE_DIR) + QLatin1String(kept));
    for (const QFileInfo& design : designs.entryInfoList({QStringLiteral("*.qdr")}, QDir::Files)) {
      QFile file(design.filePath());
      ok = ok && file.open(QIODevice::ReadOnly) && Put(folder, "print_sheets", design.fileName(), file.readAll());
    }
  }
  const QByteArray art = ArtBlock();
  ok = ok && Put(folder, "art_block", "block", art);
  ok = ok && Put(folder, "art_block", "texts_8bit", test::AnsiFile({"VerArt", "1", "Для клиента", "0", "0", "0"}));
  ok = ok && Put(folder, "exchange_file", "catalogue.fact", Catalogue());
  ok = ok && Put(folder, "exchange_file", "empty.fact", "0\n");
  for (const auto& [name, bytes] : CataloguesWithNames()) ok = ok && Put(folder, "exchange_file", name, bytes);
  ok = ok && Put(folder, "settings", "Settings.ini", SettingsIni(IniFile::Encoding::Cp1251));
  ok = ok && Put(folder, "settings", "Settings_utf16.ini", SettingsIni(IniFile::Encoding::Utf16Le));
  ok = ok && Put(folder, "settings", "registry.ini",
                 "[SOFTWARE\\QuodrelStudio]\r\nPathFactura=/tmp/f\r\nPathSettings=/tmp/s\r\n");
  ok = ok && Put(folder, "shape_panel", "every_tool", Panels());
  ok = ok && Put(folder, "shape_panel", "ellipse_of_far_radius",
                 "Tool=15\nBox=1\nVariant=1\nNamePoint=A\nNamePoint2=B\nCountPoint=45\nL1=100\nL2=100\nL3=100\n"
                 "A=58\nB=1e200\n");
  ok = ok && Put(folder, "shape_panel", "moved_wall_after_a_level",
                 "Tool=17\nNamePoint=B\nNamePoint2=C\nL1=12.35\n--\nTool=19\nNamePoint=B\nNamePoint2=C\nL1=3.25\n");
  return ok ? 0 : 1;
}
