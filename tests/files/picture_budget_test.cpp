// Pictures whose headers state a huge size are refused before they are decoded,
// wherever the program decodes pictures: the logos of project files, art images
// in project files and from picture files, logo files, the settings' logo chunks
// and their cache files. What a picture costs does not depend on what was decoded
// before it.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <ostream>

#include "art/image_edit.h"
#include "files/logo_file.h"
#include "platform/ini_file.h"
#include "platform/picture_decoder.h"
#include "project_samples.h"
#include "settings/identity_logo.h"
#include "settings/identity_logo_cache.h"
#include "settings/settings_cipher.h"

namespace quodrel {

void PrintTo(PictureFault fault, std::ostream* os) {
  *os << (fault == PictureFault::None ? "decoded" : fault == PictureFault::NoPicture ? "no picture" : "over budget");
}

namespace {

// ---- writing pictures and patching their headers

QByteArray Encoded(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(QImageWriter(&buffer, format).write(picture)) << format;
  return bytes;
}

// A photograph-like picture: smooth light with fine grain.
QImage Photograph(int w, int h) {
  QImage picture(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double light = 0.5 + 0.5 * std::sin(x / 90.0) * std::cos(y / 70.0);
      const int grain = (x * 7 + y * 13) % 17;
      picture.setPixel(x, y, qRgb(40 + static_cast<int>(180 * light) + grain, 90 + grain, 200 - grain));
    }
  return picture;
}

void PutLe(QByteArray& bytes, qsizetype at, quint32 value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}
void PutBe(QByteArray& bytes, qsizetype at, quint32 value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (size - 1 - i)));
}
QByteArray Be32(quint32 value) {
  QByteArray bytes(4, '\0');
  PutBe(bytes, 0, value, 4);
  return bytes;
}

quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG-style chunk (PNG, MNG): length, type, data, CRC of type and data.
QByteArray Chunk(const char* type, const QByteArray& data) {
  const QByteArray body = QByteArray(type) + data;
  return Be32(static_cast<quint32>(data.size())) + body + Be32(Crc32(body));
}

QByteArray HugePng(quint32 w, quint32 h) {
  QByteArray png = Encoded(Photograph(4, 3), "png");
  PutBe(png, 16, w, 4);  // IHDR: width, height
  PutBe(png, 20, h, 4);
  PutBe(png, 29, Crc32(png.mid(12, 17)), 4);
  return png;
}

QByteArray HugeJpeg(quint16 w, quint16 h) {
  QByteArray jpeg = Encoded(Photograph(16, 16), "jpeg");
  const qsizetype sof = jpeg.indexOf("\xFF\xC0");
  PutBe(jpeg, sof + 5, h, 2);
  PutBe(jpeg, sof + 7, w, 2);
  return jpeg;
}

QByteArray HugeBmp(quint32 w, quint32 h) {
  QByteArray bmp = Encoded(Photograph(3, 2), "bmp");
  PutLe(bmp, 18, w, 4);
  PutLe(bmp, 22, h, 4);
  return bmp;
}

QByteArray HugeTiff(quint32 w, quint32 h) {
  QByteArray tiff = Encoded(Photograph(4, 4), "tiff");
  EXPECT_TRUE(tiff.startsWith("II"));
  const auto le = [&tiff](qsizetype at, int size) {
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(tiff[at + i]);
    return v;
  };
  const quint32 ifd = le(4, 4);
  for (quint32 i = 0, n = le(ifd, 2); i < n; ++i) {
    const qsizetype entry = ifd + 2 + 12 * i;
    const quint32 tag = le(entry, 2);
    if (tag != 256 && tag != 257) continue;  // ImageWidth, ImageLength
    PutLe(tiff, entry + 2, 4, 2);            // as a LONG
    PutLe(tiff, entry + 8, tag == 256 ? w : h, 4);
  }
  return tiff;
}

QByteArray HugeWebp() {
  QByteArray webp = Encoded(Photograph(8, 8), "webp");
  const qsizetype vp8 = webp.indexOf("VP8 ");
  EXPECT_GT(vp8, 0);
  PutLe(webp, vp8 + 8 + 6, 16383, 2);  // the frame's width and height, 14 bits each
  PutLe(webp, vp8 + 8 + 8, 16383, 2);
  return webp;
}

QByteArray HugeGif(quint16 w, quint16 h) {
  QByteArray gif("GIF89a");
  gif += QByteArray(4, '\0');
  PutLe(gif, 6, w, 2);
  PutLe(gif, 8, h, 2);
  gif += QByteArray("\x80\x00\x00", 3) + QByteArray("\x00\x00\x00\xff\xff\xff", 6);  // two colours
  QByteArray image("\x2c\0\0\0\0\0\0\0\0\0", 10);
  PutLe(image, 5, w, 2);
  PutLe(image, 7, h, 2);
  gif += image + QByteArray("\x02\x02\x44\x01\x00\x3b", 6);
  return gif;
}

QByteArray HugeTga(quint16 w, quint16 h) {
  QByteArray tga(18, '\0');
  tga[2] = 2;  // true colour
  PutLe(tga, 12, w, 2);
  PutLe(tga, 14, h, 2);
  tga[16] = 24;
  return tga + QByteArray(30, '\x40') + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 18);
}

// The reader wants every byte of the pixels: a picture just beyond the budgets.
QByteArray HugeWbmp(quint32 w, quint32 h) {
  const auto number = [](quint32 v) {
    QByteArray bytes;
    bytes.prepend(static_cast<char>(v & 0x7F));
    for (v >>= 7; v; v >>= 7) bytes.prepend(static_cast<char>(0x80 | (v & 0x7F)));
    return bytes;
  };
  return QByteArray(2, '\0') + number(w) + number(h) + QByteArray((w + 7) / 8 * h, '\0');
}

// An icon whose directory states 256 x 256 pixels and whose PNG is huge.
QByteArray IconWithHugePng() {
  const QByteArray png = HugePng(60000, 60000);
  QByteArray ico(22, '\0');
  PutLe(ico, 2, 1, 2);  // an icon, one image
  PutLe(ico, 4, 1, 2);
  PutLe(ico, 10, 1, 2);   // planes
  PutLe(ico, 12, 32, 2);  // bits
  PutLe(ico, 14, static_cast<quint32>(png.size()), 4);
  PutLe(ico, 18, 22, 4);
  return ico + png;
}

QByteArray AppleIconWithHugePng() {
  const QByteArray png = HugePng(60000, 60000);
  const QByteArray element = QByteArray("ic10") + Be32(static_cast<quint32>(png.size() + 8)) + png;
  return QByteArray("icns") + Be32(static_cast<quint32>(element.size() + 8)) + element;
}

QByteArray HugeMng(quint32 w, quint32 h) {
  QByteArray header = Be32(w) + Be32(h) + Be32(1) + QByteArray(16, '\0');
  return QByteArray("\x8aMNG\r\n\x1a\n", 8) + Chunk("MHDR", header) + Chunk("MEND", {});
}

struct Crafted {
  const char* name;
  QByteArray bytes;
  QSize stated;  // the size the header states; empty: none the reader tells beforehand
};

// Pictures of every format the image reader knows, each stating a huge size.
std::vector<Crafted> CraftedPictures() {
  const QByteArray text = "this picture is not drawn";
  return {
      {"bmp", HugeBmp(3, 67108866), {3, 67108866}},
      {"bmp", HugeBmp(100000, 2), {100000, 2}},
      {"jpeg", HugeJpeg(60000, 60000), {60000, 60000}},
      {"jpeg", HugeJpeg(15000, 15000), {15000, 15000}},  // sides within, pixels beyond
      {"png", HugePng(100000, 100000), {100000, 100000}},
      {"gif", HugeGif(60000, 60000), {60000, 60000}},
      {"tiff", HugeTiff(100000, 100000), {100000, 100000}},
      {"webp", HugeWebp(), {16383, 16383}},
      // Readers that take at most 32,767 pixels a side, or only what their own
      // allocation limit allows (the XBM reader decodes the whole picture to know it).
      {"ppm", "P6\n30000 30000\n255\n" + text, {30000, 30000}},
      {"pgm", "P5\n30000 30000\n255\n" + text, {30000, 30000}},
      {"pbm", "P4\n30000 30000\n" + text, {30000, 30000}},
      {"xbm", "#define a_width 20001\n#define a_height 1\nstatic char a_bits[] = {0x00};\n", {20001, 1}},
      {"xpm", "/* XPM */\nstatic char *a[] = {\n\"30000 30000 1 1\",\n\"  c None\",\n\" \"};\n", {30000, 30000}},
      {"tga", HugeTga(20001, 1), {20001, 1}},
      {"wbmp", HugeWbmp(20001, 8), {20001, 8}},
      {"svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000\" height=\"100000\"/>", {100000, 100000}},
      // Containers that hold their pictures' sizes in the pictures.
      {"mng", HugeMng(100000, 100000), {}},
      {"ico", IconWithHugePng(), {}},
      {"icns", AppleIconWithHugePng(), {}},
  };
}

// ---- documents

QByteArray Jpeg2000x1500() { return Encoded(Photograph(2000, 1500), "jpeg"); }

// The rectangle of the samples with one art image whose stored bytes are jpeg.
QByteArray ArtDesign(const QByteArray& jpeg, const QByteArray& genuine) {
  ProjectReadResult base = ReadProjectBytes(test::Utf16File(test::MinimalRectangleLines()), {}, {});
  EXPECT_TRUE(base.Ok());
  CeilingDocument& doc = *base.Document;
  doc.Images = std::make_unique<CImageArray>();
  auto* image = new CImageEdit;
  EXPECT_TRUE(image->SetupFromBytes(genuine, true));
  image->SourceJpeg = jpeg;  // stored as they are
  image->FileName = QStringLiteral("photo");
  image->Width = 200;
  image->Height = 150;
  image->MoveTo(50, 250, false, true);
  doc.Images->Add(image);
  return WriteProjectFile(doc);
}

// A saved design whose executor's or dealer's logo is bmp.
QByteArray DesignWithLogo(bool dealer, const QByteArray& bmp) {
  const auto doc = test::GeneratedDocument({});
  (dealer ? doc->Dealer : doc->Executor).LogoBmp = bmp;
  return WriteProjectFile(*doc);
}

// ---- the logo that cost what an art design read before it allowed

TEST(PictureBudget, ALogoStatingAHugeHeightIsRefusedAfterAnArtDesign) {
  const QByteArray genuine = Jpeg2000x1500();
  const ProjectReadResult art = ReadProjectBytes(ArtDesign(genuine, genuine), {}, {});
  ASSERT_TRUE(art.Ok());
  ASSERT_EQ(art.Document->Images->GetCount(), 1);
  for (bool dealer : {false, true}) {
    QByteArray logo = test::SampleBmp(3, 2, false);
    PutLe(logo, 22, 67108866, 4);  // the height
    const QByteArray file = DesignWithLogo(dealer, logo);
    const ProjectReadResult result = ReadProjectBytes(file, {}, {});
    EXPECT_FALSE(result.Ok()) << (dealer ? "dealer" : "executor");
    EXPECT_FALSE(result.Failure.isEmpty());
  }
  // A logo of the largest size a logo may have is read.
  const QByteArray largest = Encoded(QImage(4000, 1, QImage::Format_Mono), "bmp");
  const QByteArray file = DesignWithLogo(false, largest);
  const ProjectReadResult result = ReadProjectBytes(file, {}, {});
  ASSERT_TRUE(result.Ok()) << result.Failure.toStdString();
  EXPECT_EQ(result.Document->Executor.LogoBmp, largest);
}

TEST(PictureBudget, AnArtImageBeyondItsBudgetMakesTheFileDamaged) {
  const QByteArray genuine = Jpeg2000x1500();
  const ProjectReadResult huge = ReadProjectBytes(ArtDesign(HugeJpeg(20001, 2), genuine), {}, {});
  EXPECT_FALSE(huge.Ok());
  // Undecodable bytes within the budget leave the image out, as before.
  const ProjectReadResult broken = ReadProjectBytes(ArtDesign(genuine.left(300), genuine), {}, {});
  ASSERT_TRUE(broken.Ok());
  EXPECT_EQ(broken.Document->Images->GetCount(), 0);
  ASSERT_EQ(broken.Warnings.size(), 1u);
}

// ---- crafted pictures of every format, in a process of bounded memory

// Qt's complaints about memory it could not get.
QStringList* g_memoryComplaints = nullptr;

void RecordComplaint(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (g_memoryComplaints && (message.contains(QLatin1String("out of memory"), Qt::CaseInsensitive) ||
                             message.contains(QLatin1String("Insufficient memory"))))
    g_memoryComplaints->append(message);
}

double VirtualMb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmSize:")) return line.mid(7).trimmed().split(' ').first().toDouble() / 1024;
  return -1;
}

constexpr char kChildVariable[] = "QUODREL_PICTURE_BUDGET_CHILD";
constexpr int kMemoryMb = 256;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

void CheckCraftedPictures() {
  QStringList complaints;
  g_memoryComplaints = &complaints;
  const QtMessageHandler previous = qInstallMessageHandler(RecordComplaint);

  // A genuine art picture first: decoding it must not make the others cheaper.
  const QByteArray genuine = Jpeg2000x1500();
  const ProjectReadResult art = ReadProjectBytes(ArtDesign(genuine, genuine), {}, {});
  ASSERT_TRUE(art.Ok());
  ASSERT_FALSE(art.Document->Images->GetItem(0)->WorkImage.isNull());

  // From here on no allocation of more than 256 MB can succeed: the sanitizer's
  // options say so, or the address space is limited to what is mapped now plus that.
  if (!kAddressSanitizer) {
    const rlimit limit{static_cast<rlim_t>((VirtualMb() + kMemoryMb) * 1024 * 1024), RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
  }

  QTemporaryDir dir;
  const QList<QByteArray> known = QImageReader::supportedImageFormats();
  for (const Crafted& c : CraftedPictures()) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("crafted.") + QLatin1String(c.name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();
    if (known.contains(c.name) && !c.stated.isEmpty()) {
      // The reader knows the picture and the size it states.
      QImageReader reader(path);
      EXPECT_TRUE(reader.canRead());
      EXPECT_EQ(reader.size(), c.stated);
    }
    // Known by its name, the picture is over budget; as bytes alone (a TGA file has
    // no mark of its format) it may be no picture at all.
    const PictureFault expected = c.stated.isEmpty() ? PictureFault::NoPicture : PictureFault::OverBudget;
    for (PictureKind kind : {PictureKind::Logo, PictureKind::Art}) {
      EXPECT_EQ(DecodePictureFile(path, kind).Fault, expected);
      EXPECT_FALSE(DecodePicture(c.bytes, kind).Ok());
    }
    // A picture file placed as an art image, with the size its header states.
    CImageEdit image;
    const QSize stated = QImageReader(path).size();
    EXPECT_FALSE(image.SetupFromFile(path, 100, 100, stated.width(), stated.height()));
    EXPECT_TRUE(image.Image.isNull());
    // A picture file chosen as a logo.
    EXPECT_FALSE(LogoBmpFromFile(path).has_value());
    // The picture stored as an art image of a project file: the file is damaged,
    // or the image left out when its bytes are no picture.
    const ProjectReadResult stored = ReadProjectBytes(ArtDesign(c.bytes, genuine), {}, {});
    const PictureFault fault = DecodePicture(c.bytes, PictureKind::Art).Fault;
    if (fault == PictureFault::OverBudget) {
      EXPECT_FALSE(stored.Ok());
    } else {
      EXPECT_TRUE(stored.Ok() && stored.Document->Images->IsEmpty());
    }
  }

  // Logos are BMP files: in project files, in the settings' chunks and cache files.
  for (const QSize& size : {QSize(3, 67108866), QSize(100000, 2), QSize(4001, 1)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    const QByteArray huge = HugeBmp(size.width(), size.height());
    for (bool dealer : {false, true}) EXPECT_FALSE(ReadProjectBytes(DesignWithLogo(dealer, huge), {}, {}).Ok());

    const QString cacheDir = dir.filePath(QStringLiteral("cache"));
    QDir(cacheDir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(cacheDir));
    const LogoCache cache{nullptr, cacheDir};
    IniFile ini;
    WriteLogoChunks(ini, QString::fromLatin1(kDialerLogo.section), huge);
    QImage target(2, 2, QImage::Format_RGB32);
    cache.LoadLogoFromIni(ini, kDialerLogo, "", &target);
    EXPECT_TRUE(target.isNull());
    EXPECT_TRUE(QDir(cacheDir).isEmpty());  // no cache file made of it

    // A cache file of a huge logo with its fingerprint: ignored, the chunks are read.
    QFile cached(cache.CachePath(kDialerLogo));
    ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
    cached.write(huge);
    cached.close();
    const QByteArray small = test::SampleBmp(5, 4, false);
    WriteLogoChunks(ini, QString::fromLatin1(kDialerLogo.section), small);
    cache.LoadLogoFromIni(ini, kDialerLogo, Sha1Hex(huge), &target);
    EXPECT_EQ(target.size(), QSize(5, 4));
  }

  qInstallMessageHandler(previous);
  g_memoryComplaints = nullptr;
  EXPECT_TRUE(complaints.isEmpty()) << complaints.join(QLatin1Char('\n')).toStdString();
}

TEST(PictureBudget, CraftedPicturesOfEveryFormatAreRefusedWithinBoundedMemory) {
  if (qEnvironmentVariableIsSet(kChildVariable)) {
    CheckCraftedPictures();
    return;
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
  if (kAddressSanitizer) {
    QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!options.isEmpty()) options += QLatin1Char(':');
    options += QStringLiteral("max_allocation_size_mb=%1:allocator_may_return_null=0").arg(kMemoryMb);
    environment.insert(QStringLiteral("ASAN_OPTIONS"), options);
  }
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
              {QStringLiteral("--gtest_filter=%1.%2")
                   .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
  ASSERT_TRUE(child.waitForFinished(300000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
}

}  // namespace
}  // namespace quodrel
