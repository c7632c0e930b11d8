// The program starts whatever a full disk or a power cut left of its files in the
// user's folders. A textures catalogue that cannot be read is put aside and the
// shipped one set up in its place; a damaged settings file gives what can be read
// of it, and the settings dialog's OK writes a whole new file beside the damaged
// one, so that every setting is kept again. Each is told once, in the chosen
// language, naming the files.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include "main_window_fixture.h"
#include "platform/registry.h"
#include "print/print_template.h"
#include "settings/factura_database.h"
#include "settings/settings_cipher_store.h"
#include "settings_cipher_test_util.h"

namespace quodrel {
namespace {

using test::ReadAllBytes;

QString Fixture(const char* name) { return QStringLiteral(QUODREL_SOURCE_DIR "/tests/settings/damaged/") + name; }

class DamagedFilesStart : public test::MainWindowFixture {
 protected:
  void TearDown() override {
    Registry().WriteString("PathSettings", QString());
    for (const QString& dir : {PerUserDataDir(), ConfigDir()})
      for (const QString& name : QDir(dir).entryList({"DataBase*.db", "Settings*.ini"}, QDir::Files))
        QFile::remove(JoinPath(dir, name));
    for (const QString& file : newTemplates_) QFile::remove(file);  // OK saves the templates
  }
  static void StoreLanguage(const QString& language) {
    UserSettings user;
    user.CurrLanguage = language;
    ASSERT_TRUE(SaveCurrSettings(user, PerUserDataDir()));
  }
  static void Put(const QByteArray& bytes, const QString& path) {
    QFile::remove(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  void NoteTemplates(TfmMain& w) {
    for (CTempletPrint* t : w.PageOf<OrderPage>().Templates().All())
      if (!QFile::exists(t->FileName)) newTemplates_ << t->FileName;
  }

  QStringList newTemplates_;
};

TEST_F(DamagedFilesStart, ACatalogueThatCannotBeReadIsPutAsideAndTheProgramStarts) {
  const QString catalogue = JoinPath(PerUserDataDir(), "DataBase.db");
  const QString aside = JoinPath(PerUserDataDir(), "DataBase.damaged.db");
  struct Case {
    QByteArray file;
    const char* language;
    QString message;
  } cases[] = {
      {ReadAllBytes(Fixture("DataBase_cut_at_5000.db")), "1",
       QString("Справочник фактур \"%1\" не удается прочитать: файл поврежден. Он переименован в \"%2\", а на его "
               "месте создан справочник, поставляемый с программой.")
           .arg(catalogue, aside)},
      {QByteArray(4096, 'x'), "2",  // no database at all
       QString("The textures catalogue \"%1\" cannot be read: the file is damaged. It was renamed to \"%2\", and the "
               "catalogue shipped with the program was set up in its place.")
           .arg(catalogue, aside)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_EQ(c.file.size() == 5000, c.language == QString("1"));
    TearDown();
    prompter_.ClearRecords();
    StoreLanguage(c.language);
    Put(c.file, catalogue);

    auto w = Start();
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, c.message);
    EXPECT_EQ(prompter_.Messages()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(ReadAllBytes(aside), c.file);
    auto* textures = w->findChild<QComboBox*>("CBFactura");
    ASSERT_NE(textures, nullptr);
    ASSERT_GT(textures->count(), 1);
    EXPECT_EQ(textures->itemText(0), "Матовый");

    // Another program takes the colours out of the new catalogue: the statement that
    // fails shows its error, and the program goes on.
    {
      QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "another-program");
      other.setDatabaseName(catalogue);
      ASSERT_TRUE(other.open());
      ASSERT_TRUE(QSqlQuery(other).exec("DROP TABLE FacturaColor;"));
      other.close();
    }
    QSqlDatabase::removeDatabase("another-program");
    for (int i : {0, 1}) {
      textures->setCurrentIndex(i);
      emit textures->activated(i);
    }
    const std::vector<PromptMessage> messages = prompter_.Messages();
    ASSERT_EQ(messages.size(), 3u);
    for (size_t i : {1u, 2u}) {
      EXPECT_EQ(messages[i].icon, PromptIcon::Error);
      EXPECT_TRUE(messages[i].text.contains("no such table: FacturaColor")) << messages[i].text.toStdString();
    }
    ASSERT_TRUE(w->Document().CurrentMaterial);
    EXPECT_EQ(w->Document().CurrentMaterial->Name, textures->itemText(1));
  }
}

TEST_F(DamagedFilesStart, ADamagedSettingsFileIsToldOnceAndOkKeepsTheSettingsAgain) {
  const QString file = JoinPath(ConfigDir(), "Settings.ini");
  const QString aside = JoinPath(ConfigDir(), "Settings.damaged.ini");
  struct Case {
    const char* fixture;
    int lines, read, values;
    int errorType;    // Error/Type=1 is lost with the changed byte
    double lenBaget;  // 3 is beyond the cut
  } cases[] = {
      {"Settings_byte_200_changed.ini", 65, 64, 45, 0, 3},
      {"Settings_cut_at_300.ini", 25, 23, 15, 1, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    TearDown();
    prompter_.ClearRecords();
    const QByteArray damaged = ReadAllBytes(Fixture(c.fixture));
    Put(damaged, file);

    auto w = Start();
    NoteTemplates(*w);
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(prompter_.Messages()[0].text,
              QString("Файл настроек \"%1\" поврежден. Прочитано строк: %2 из %3, взято значений: %4; остальные "
                      "настройки взяты по умолчанию. Проверьте настройки и нажмите Ok в окне настроек: будет записан "
                      "новый файл, а поврежденный останется рядом под именем \"%5\".")
                  .arg(file)
                  .arg(c.read)
                  .arg(c.lines)
                  .arg(c.values)
                  .arg(aside));
    const ProgramSettings& taken = w->Settings().Program;
    EXPECT_DOUBLE_EQ(taken.ErrorMax, 2.5);
    EXPECT_EQ(taken.ErrorType, c.errorType);
    EXPECT_DOUBLE_EQ(taken.LenBaget, c.lenBaget);

    // The settings dialog, opened with its ribbon button: a new limit, then OK.
    QTimer::singleShot(0, [] {
      auto* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QLineEdit*>("cxTEMaxError")->setText("4.5");
      dialog->findChild<QPushButton*>("cxBOk")->click();
    });
    w->Ribbon()->RequireAction("dxBarButton8").trigger();
    EXPECT_EQ(prompter_.Messages().size(), 1u);  // told at the start already
    EXPECT_EQ(ReadAllBytes(aside), damaged);
    EXPECT_TRUE(
        IsIniText(DecryptRijndael(ReadAllBytes(file), QString::fromLatin1(kDefaultSettingsPassPhrase)).value()));

    // The next start reads the new file without a word, the new limit with what
    // was taken from the damaged one.
    w.reset();
    prompter_.ClearRecords();
    w = Start();
    EXPECT_TRUE(prompter_.Messages().empty());
    EXPECT_DOUBLE_EQ(w->Settings().Program.ErrorMax, 4.5);
    EXPECT_EQ(w->Settings().Program.ErrorType, c.errorType);
    EXPECT_DOUBLE_EQ(w->Settings().Program.LenBaget, c.lenBaget);
  }

  // A settings folder chosen in the dialog whose file cannot be read: it is kept
  // beside the new file too, and as the start did not tell of it, OK does.
  QTemporaryDir other;
  ASSERT_TRUE(QFile::copy(Fixture("Settings_cut_at_300.ini"), other.filePath("Settings.ini")));
  auto w = Start();
  prompter_.ClearRecords();
  prompter_.QueueFile(other.path());
  QTimer::singleShot(0, [] {
    auto* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>("cxBEPathSettingsButton")->click();
    dialog->findChild<QPushButton*>("cxBOk")->click();
  });
  w->Ribbon()->RequireAction("dxBarButton8").trigger();
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].icon, PromptIcon::Information);
  EXPECT_EQ(prompter_.Messages()[0].text,
            QString("Файл настроек \"%1\" не удавалось прочитать (повреждение или другой пароль). Он сохранен рядом "
                    "под именем \"%2\", а настройки записаны в новый файл \"%1\".")
                .arg(other.filePath("Settings.ini"), other.filePath("Settings.damaged.ini")));
  EXPECT_EQ(ReadAllBytes(other.filePath("Settings.damaged.ini")), ReadAllBytes(Fixture("Settings_cut_at_300.ini")));
}

}  // namespace
}  // namespace quodrel
