// The firm's executor and dealer, as its Settings.ini holds them (texts and logos),
// reach every design through the main window: the design the start-up makes and
// each New carry them, the cutting sheet prints the executor's "Компания" line and
// logo and the installers' sheet the dealer's lines and logo, and a saved design
// keeps them as the store-logo switches say, the same after a reopen.

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "built_room_fixture.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/picture_decoder.h"
#include "platform/registry.h"
#include "print/recording_canvas.h"
#include "settings/identity_logo.h"
#include "settings_cipher_test_util.h"
#include "ui/pages/print_page.h"
#include "ui/shell/project_files.h"

namespace quodrel {
namespace {

QByteArray BmpOf(QColor colour, int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

QByteArray Content(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The firm of these tests.
struct Party {
  const char* FullName;
  const char* PrintName;
  const char* Adress;
  const char* Tel;
  QColor Colour;  // of its logo
  QSize LogoSize;
};
const Party kExecutor{"ООО \"Полотно\"", "Полотно", "Тарту, Рийа 1", "555-01", Qt::red, {30, 20}};
const Party kDealer{"ИП Дилеров", "Дилеров", "Таллин, Нарва 2", "555-02", Qt::blue, {24, 16}};

// One party block of a project file as written: its lines up to the store word and,
// after "Yes", the logo's bytes.
struct WrittenParty {
  QStringList Lines;
  QByteArray Logo;
};

class FirmIdentity : public test::BuiltRoomFixture {
 protected:
  void SetUp() override {
    BuiltRoomFixture::SetUp();
    ASSERT_TRUE(Registry().WriteString("PathSettings", settingsDir_.path()));
  }
  void TearDown() override {
    Registry().WriteString("PathSettings", QString());
    for (const char* cache : {"ImgIsp.bmp", "ImgDia.bmp"})
      QFile::remove(JoinPath(PerUserDataDir(), QString::fromLatin1(cache)));
  }

  // Settings.ini with both parties and their logos; storeLogos sets both switches.
  void WriteSettings(bool storeLogos) {
    IniFile ini;
    ini.WriteBool("SaveLogo", "Proiz", storeLogos);
    ini.WriteBool("SaveLogo", "Dialer", storeLogos);
    for (const auto& [section, party] : {std::pair{"Ispolnitel", &kExecutor}, std::pair{"Dialer", &kDealer}}) {
      const QString s = QString::fromLatin1(section);
      ini.WriteString(s, "FullName", QString::fromUtf8(party->FullName));
      ini.WriteString(s, "PrintName", QString::fromUtf8(party->PrintName));
      ini.WriteString(s, "Adress", QString::fromUtf8(party->Adress));
      ini.WriteString(s, "Tel", QString::fromUtf8(party->Tel));
    }
    ini.WriteBool("Ispolnitel", "EmptyLogo", true);
    ini.WriteBool("Dialer", "EmtyLogo", true);
    WriteLogoChunks(ini, "IspolnitelLogo",
                    BmpOf(kExecutor.Colour, kExecutor.LogoSize.width(), kExecutor.LogoSize.height()));
    WriteLogoChunks(ini, "DialerLogo", BmpOf(kDealer.Colour, kDealer.LogoSize.width(), kDealer.LogoSize.height()));
    test::WriteEnciphered(QDir(settingsDir_.path()).filePath("Settings.ini"), ini.ToBytes());
  }

  // The design carries the party with its logo.
  static void ExpectParty(const PartyIdentity& got, const Party& party, bool hasLogo = true) {
    EXPECT_EQ(got.FullName.toStdString(), party.FullName);
    EXPECT_EQ(got.PrintName.toStdString(), party.PrintName);
    EXPECT_EQ(got.Adress.toStdString(), party.Adress);
    EXPECT_EQ(got.Tel.toStdString(), party.Tel);
    EXPECT_EQ(got.HasLogo, hasLogo);
    const QImage logo = DecodePicture(got.LogoBmp, PictureKind::Logo).Image;
    EXPECT_EQ(logo.size(), party.LogoSize);
    if (!logo.isNull()) EXPECT_EQ(logo.pixelColor(0, 0), party.Colour);
  }

  // What the sheet of that print type draws in the preview, as the print page draws it.
  struct Drawn {
    QStringList Texts;
    std::vector<QSize> Images;
  };
  Drawn DrawnSheet(TfmMain& w, int printType) {
    PrintPage& print = w.PageOf<PrintPage>();
    const SheetRenderer* sheet = print.Renderers().Find(printType);
    Drawn drawn;
    if (!sheet) return drawn;
    print.Renderers().Register(printType, [&drawn, real = *sheet](const SheetContext& context, SheetCanvas& canvas,
                                                                  const SheetRenderArgs& args) {
      RecordingCanvas recording(canvas.Target());
      real(context, recording, args);
      for (const CanvasOp& op : recording.OpsOf(CanvasOpKind::Text)) drawn.Texts << op.Text;
      for (const CanvasOp& op : recording.OpsOf(CanvasOpKind::Image))
        drawn.Images.push_back(QSize(op.Rect.Right - op.Rect.Left, op.Rect.Bottom - op.Rect.Top));
      return real(context, canvas, args);
    });
    EXPECT_TRUE(w.Ribbon()->SelectTab(kPagePrint));
    if (printType == kPrintMontage) {
      print.ShowInstallerSheet();
    } else {
      print.Form().Previews->setCurrentIndex(1);
      w.Ribbon()->RequireAction(QStringLiteral("dxBPrinterIspoln")).trigger();
      print.RedrawPrintPreview();
    }
    print.Renderers().Register(printType, *sheet);
    return drawn;
  }

  // The executor's and the dealer's blocks of a written project file.
  static std::pair<WrittenParty, WrittenParty> WrittenParties(const QByteArray& file) {
    qsizetype pos = 0;
    const auto line = [&] {
      QString text;
      while (pos + 1 < file.size()) {
        const char16_t unit = static_cast<unsigned char>(file[pos]) | static_cast<unsigned char>(file[pos + 1]) << 8;
        pos += 2;
        if (unit == u'\n') break;
        text += QChar(unit);
      }
      return text;
    };
    for (int i = 0; i < 4; ++i) line();  // "VerFile", the version, "Unicode"
    const auto party = [&] {
      WrittenParty p;
      for (int i = 0; i < 7; ++i) p.Lines << line();
      if (p.Lines.last() != "Yes") return p;
      const int n = line().toInt();
      p.Logo = file.mid(pos, n);
      pos += n + n % 2;
      line();  // the empty line
      return p;
    };
    WrittenParty executor = party();
    return {executor, party()};
  }
  static QStringList Lines(const Party& party, const char* logo, const char* stored) {
    return {QString::fromUtf8(party.FullName),
            QString::fromUtf8(party.PrintName),
            QString::fromUtf8(party.Adress),
            QString::fromUtf8(party.Tel),
            "Ver2",
            QString::fromLatin1(logo),
            QString::fromLatin1(stored)};
  }

  QTemporaryDir settingsDir_;
  QTemporaryDir dir_;
};

TEST_F(FirmIdentity, StartUpAndNewPutTheFirmIntoTheDesignAndItsSheets) {
  WriteSettings(true);
  auto w = StartRectangle();
  ExpectParty(w->Document().Executor, kExecutor);
  ExpectParty(w->Document().Dealer, kDealer);

  GiveFilm(*w);
  const Drawn cut = DrawnSheet(*w, kPrintCut);
  EXPECT_TRUE(cut.Texts.contains("Компания: Полотно")) << cut.Texts.join('|').toStdString();
  EXPECT_TRUE(cut.Texts.contains("Адрес: Тарту, Рийа 1"));
  EXPECT_TRUE(cut.Texts.contains("Телефон: 555-01"));
  EXPECT_TRUE(cut.Texts.contains(QString::fromUtf8(kDealer.FullName)));
  EXPECT_EQ(cut.Images, std::vector<QSize>{kExecutor.LogoSize});

  const Drawn installers = DrawnSheet(*w, kPrintMontage);
  for (const char* value : {kDealer.PrintName, kDealer.Adress, kDealer.Tel}) {
    const QString text = QString::fromUtf8(value);
    EXPECT_TRUE(std::any_of(installers.Texts.begin(), installers.Texts.end(),
                            [&text](const QString& t) { return t.endsWith(QLatin1Char(' ') + text); }))
        << value << ": " << installers.Texts.join('|').toStdString();
  }
  EXPECT_NE(std::find(installers.Images.begin(), installers.Images.end(), kDealer.LogoSize), installers.Images.end());

  // A design of another firm's file (empty blocks), then New: the firm again.
  prompter_.QueueButton(PromptButton::No);
  ASSERT_TRUE(w->Files().OpenProjectFile(
      QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/shell/designs/client_name_first_save.qdr")));
  EXPECT_EQ(w->Document().Executor.FullName, "");
  EXPECT_EQ(w->Document().Dealer.FullName, "");
  prompter_.QueueButton(PromptButton::No);
  w->findChild<QAction*>("dxBarLargeButton1")->trigger();
  ExpectParty(w->Document().Executor, kExecutor);
  ExpectParty(w->Document().Dealer, kDealer);
}

// With the store-logo switches set, both logos are written and read back, and the
// reopened design is saved byte for byte as before. With them cleared, the blocks
// say "No" and hold no logo: read back, the executor keeps its box ticked and the
// firm's logo (the cutting sheet still prints it), while the dealer's box is
// cleared, so the dealer's block is saved again as "EmptyLogo".
TEST_F(FirmIdentity, SavedAndReopenedAsTheStoreLogoSwitchesSay) {
  for (const bool store : {true, false}) {
    SCOPED_TRACE(store);
    WriteSettings(store);
    auto w = StartRectangle();
    const QString saved = dir_.filePath(store ? "stored.qdr" : "not_stored.qdr");
    prompter_.QueueFile(saved);
    ASSERT_TRUE(w->Files().SaveProjectAs());
    const auto [executor, dealer] = WrittenParties(Content(saved));
    EXPECT_EQ(executor.Lines, Lines(kExecutor, "NotEmptyLogo", store ? "Yes" : "No"));
    EXPECT_EQ(dealer.Lines, Lines(kDealer, "NotEmptyLogo", store ? "Yes" : "No"));
    EXPECT_EQ(executor.Logo, store ? w->Document().Executor.LogoBmp : QByteArray());
    EXPECT_EQ(dealer.Logo, store ? w->Document().Dealer.LogoBmp : QByteArray());

    ASSERT_TRUE(w->Files().OpenProjectFile(saved));
    ExpectParty(w->Document().Executor, kExecutor);
    ExpectParty(w->Document().Dealer, kDealer, store);
    const QString again = dir_.filePath(store ? "stored_again.qdr" : "not_stored_again.qdr");
    prompter_.QueueFile(again);
    ASSERT_TRUE(w->Files().SaveProjectAs());
    if (store) {
      EXPECT_EQ(Content(again), Content(saved));
    } else {
      const auto [executorAgain, dealerAgain] = WrittenParties(Content(again));
      EXPECT_EQ(executorAgain.Lines, executor.Lines);
      EXPECT_EQ(dealerAgain.Lines, Lines(kDealer, "EmptyLogo", "No"));
    }
    EXPECT_TRUE(prompter_.Messages().empty());
  }
}

}  // namespace
}  // namespace quodrel
