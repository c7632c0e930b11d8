// The order page as the main window shows it: what is typed, dated and clicked
// there reaches the design and the ribbon's holders, marks the design modified and
// decides the name Save As proposes; the harpoon kinds set the film's stretch; the
// quick build's edits on the ribbon mark the design too.

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "import_samples.h"
#include "main_window_fixture.h"
#include "sheet_texts.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {
namespace {

class OrderPageWindow : public MainWindowFixture {
 protected:
  template <class W>
  static W* Find(TfmMain& w, const char* name) {
    auto* widget = OrderPageHost(w)->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // Keys as the keyboard gives them, any letters.
  static void Type(QWidget* field, const char* text) {
    for (const QChar c : QString::fromUtf8(text)) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(field, &key);
    }
  }
  static void Menu(TfmMain& w, const char* name) { w.Ribbon()->RequireAction(QString::fromLatin1(name)).trigger(); }
  // Picks item i of a list of the page, as the user does.
  static void Pick(TfmMain& w, const char* name, int i) {
    auto* combo = Find<QComboBox>(w, name);
    combo->setCurrentIndex(i);
    emit combo->activated(i);
  }
  // The new design saved under a name: nothing in it is modified.
  std::unique_ptr<TfmMain> StartSaved() {
    auto w = Start();
    prompter_.QueueFile(dir_.filePath("order.qdr"));
    Menu(*w, "dxBarLargeButton18");
    EXPECT_FALSE(w->Document().Modified);
    prompter_.ClearRecords();
    return w;
  }
  // The name Save As proposes (the dialog is then cancelled).
  QString Proposal(TfmMain& w) {
    prompter_.ClearRecords();
    prompter_.QueueFile(std::nullopt);
    Menu(w, "dxBarLargeButton18");
    return prompter_.Asked().empty() ? QString() : prompter_.Asked().back().file.fileName;
  }

  QTemporaryDir dir_;
};

TEST_F(OrderPageWindow, TheOrderFieldsReachTheDesignAndItsHolders) {
  auto w = StartSaved();
  const OrderHeader& order = w->Document().Order;
  const QString saved = dir_.filePath("order.qdr");

  // The first key marks the design.
  Type(Find<QLineEdit>(*w, "TENumZakaz"), "1");
  EXPECT_EQ(order.NumZakaz, "1");
  EXPECT_EQ(order.Ribbon.NumZakaz, "1");
  EXPECT_TRUE(w->Document().Modified);
  EXPECT_EQ(w->Ribbon()->DocumentName(), "* " + saved);
  Type(Find<QLineEdit>(*w, "TENumZakaz"), "2");
  EXPECT_EQ(w->Ribbon()->DocumentName(), "* " + saved);  // marked once

  auto* date = Find<QDateEdit>(*w, "DEDateZakaz");
  date->setDate(QDate(2024, 3, 1));
  EXPECT_EQ(order.DateZakaz, QDate(2024, 3, 1));
  EXPECT_EQ(order.Ribbon.DateZakaz, QDate(2024, 3, 1));
  Find<QPushButton>(*w, "DEDateZakazToday")->click();
  EXPECT_EQ(order.Ribbon.DateZakaz, QDate::currentDate());
  EXPECT_EQ(date->date(), QDate::currentDate());

  // The dealer is the ribbon's client: the proposed name follows it.
  auto* company = Find<QLineEdit>(*w, "TECompany");
  company->selectAll();
  Type(company, "Иванов");
  EXPECT_EQ(order.ClientLineText(), "Иванов");
  EXPECT_EQ(Proposal(*w), "N12 Иванов.qdr");
  company->selectAll();
  QTest::keyClick(company, Qt::Key_Delete);
  EXPECT_EQ(order.Company, "");
  EXPECT_EQ(order.ClientLineText(), "");
  EXPECT_EQ(Proposal(*w), "N12.qdr");

  Type(Find<QLineEdit>(*w, "TEClientFIO"), "Петров");
  EXPECT_EQ(order.ClientFIO, "Петров");
  auto* note = Find<QPlainTextEdit>(*w, "MComment");
  Type(note, "первая");
  QTest::keyClick(note, Qt::Key_Return);
  Type(note, "вторая");
  EXPECT_EQ(order.Comment, QStringList({"первая", "вторая"}));

  // Saved and opened again, the page shows what was typed.
  Menu(*w, "dxBarLargeButton3");
  Menu(*w, "dxBarLargeButton1");
  EXPECT_EQ(Find<QLineEdit>(*w, "TENumZakaz")->text(), "");
  EXPECT_EQ(Find<QLineEdit>(*w, "TECompany")->text(), " ");  // a new design's dealer is one blank
  EXPECT_EQ(order.ClientLineText(), " ");
  EXPECT_TRUE(Find<QRadioButton>(*w, "RBGarpun2")->isChecked());
  prompter_.QueueButton(PromptButton::No);
  prompter_.QueueFile(saved);
  Menu(*w, "dxBarLargeButton2");
  EXPECT_EQ(Find<QLineEdit>(*w, "TENumZakaz")->text(), "12");
  EXPECT_EQ(Find<QLineEdit>(*w, "TEClientFIO")->text(), "Петров");
  EXPECT_EQ(note->toPlainText(), "первая\nвторая");
}

// The files of other programs opened through "Открыть": the order page shows the
// order number and the client's name the sheets print and Save proposes, and the
// date the file gives.
TEST_F(OrderPageWindow, AnImportedOrderShowsItsNumberAndClientOnThePage) {
  const QString mobile = dir_.filePath("room.txt");
  {
    QFile out(mobile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(MobileSample().Bytes());
  }
  const QString designs = QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/pages/designs/");
  const struct {
    QString file;
    const char* number;
    const char* client;
    QDate date;
    const char* proposal;
  } cases[] = {
      {designs + "order_77.sbp", "77", "Петров", QDate::currentDate(), "N77 Петров.qdr"},
      {designs + "client_ivanov.new", "", "Иванов", QDate(2026, 11, 12), "Иванов.qdr"},
      {designs + "order_n55.sd2", "N-55", "Сидоров", QDate::currentDate(), "NN-55 Сидоров.qdr"},
      {mobile, "", "Петров", QDate::currentDate(), "Петров.qdr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    auto w = Start();
    prompter_.QueueButton(PromptButton::No);  // the new design is not saved
    prompter_.QueueFile(c.file);
    Menu(*w, "dxBarLargeButton2");
    ASSERT_GE(w->Document().Points->GetCount(), 4);
    EXPECT_EQ(Find<QLineEdit>(*w, "TENumZakaz")->text().toStdString(), c.number);
    EXPECT_EQ(Find<QLineEdit>(*w, "TEClientFIO")->text().toStdString(), c.client);
    EXPECT_EQ(Find<QDateEdit>(*w, "DEDateZakaz")->date(), c.date);
    EXPECT_EQ(Proposal(*w).toStdString(), c.proposal);
    const QStringList sheet = ShownSheetTexts(*w, "dxBPrinterClient", kPrintClient);
    const qsizetype label = sheet.indexOf("Nr заказа:");
    ASSERT_GE(label, 0) << sheet.join('|').toStdString();
    EXPECT_EQ(sheet.value(label + 1).toStdString(), c.number);
  }
}

// An imported order's client corrected on the order page ("Сидоров" to
// "Кузнецов"): the art and installers' sheets print the corrected name under
// "Клиент" and Save As proposes it, also after the design is saved and opened again.
TEST_F(OrderPageWindow, AnImportedClientCorrectedOnThePageIsTheOnePrinted) {
  auto w = Start();
  prompter_.QueueButton(PromptButton::No);  // the new design is not saved
  prompter_.QueueFile(QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/pages/designs/order_n55.sd2"));
  Menu(*w, "dxBarLargeButton2");
  auto* name = Find<QLineEdit>(*w, "TEClientFIO");
  ASSERT_EQ(name->text().toStdString(), "Сидоров");
  name->setFocus();
  name->selectAll();
  Type(name, "Кузнецов");
  ASSERT_EQ(name->text().toStdString(), "Кузнецов");

  const auto printedClient = [&w](const char* button, int sheet) {
    const QStringList texts = ShownSheetTexts(*w, button, sheet);
    const qsizetype label = texts.indexOf("Клиент:");
    return label >= 0 ? texts.value(label + 1).toStdString() : "no client line: " + texts.join('|').toStdString();
  };
  const QString saved = dir_.filePath("imported.qdr");
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened);
    EXPECT_EQ(printedClient("dxBPrinterArt", kPrintArt), "Кузнецов");
    EXPECT_EQ(printedClient("dxBPrintImageMontage", kPrintMontage), "Кузнецов");
    EXPECT_EQ(Proposal(*w).toStdString(), "NN-55 Кузнецов.qdr");
    if (reopened) break;
    prompter_.QueueFile(saved);
    Menu(*w, "dxBarLargeButton18");           // Save As
    Menu(*w, "dxBarLargeButton1");            // New
    prompter_.QueueButton(PromptButton::No);  // the new design is not saved
    prompter_.QueueFile(saved);
    Menu(*w, "dxBarLargeButton2");  // Open
    ASSERT_EQ(Find<QLineEdit>(*w, "TEClientFIO")->text().toStdString(), "Кузнецов");
  }
}

// The quick build's edits on the ribbon mark the design when their value changes,
// and only then.
TEST_F(OrderPageWindow, TheQuickBuildEditsMarkTheDesignWhenTheirValueChanges) {
  auto w = StartSaved();
  auto* corners = qobject_cast<QSpinBox*>(w->Ribbon()->Editor("dxBCountPointByEllipse"));
  ASSERT_NE(corners, nullptr);
  const std::vector<std::pair<const char*, std::function<void(bool change)>>> edits = {
      {"dxBCountPointByEllipse", [corners](bool change) { corners->setValue(corners->value() + (change ? 2 : 0)); }},
      {"dxBR1ByEllipse",
       [&w](bool change) {
         auto* edit = qobject_cast<QLineEdit*>(w->Ribbon()->Editor("dxBR1ByEllipse"));
         edit->setText(change ? edit->text() + "5" : edit->text());
       }},
      {"dxBR2ByEllipse",
       [&w](bool change) {
         auto* edit = qobject_cast<QLineEdit*>(w->Ribbon()->Editor("dxBR2ByEllipse"));
         edit->setText(change ? edit->text() + "5" : edit->text());
       }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    edit(false);
    EXPECT_FALSE(w->Document().Modified);
    edit(true);
    EXPECT_TRUE(w->Document().Modified);
    Menu(*w, "dxBarLargeButton3");
    ASSERT_FALSE(w->Document().Modified);
  }
}

// The harpoon kinds on the page: "Modern" has no harpoon and no stretch, the others
// take the film's coefficients, "Classic" again writes them over typed ones.
TEST_F(OrderPageWindow, HarpoonKindsSetTheStretchOfTheChosenFilm) {
  auto w = StartSaved();
  const CeilingDocument& doc = w->Document();
  const auto click = [&w](const char* name) { Find<QRadioButton>(*w, name)->click(); };

  // No film yet: only the harpoon item changes.
  const QString stretchBefore = doc.KoefRasXText;
  click("RBGarpun1");
  EXPECT_EQ(doc.Order.Ribbon.Garpun, 1);
  EXPECT_EQ(doc.KoefRasXText, stretchBefore);
  EXPECT_TRUE(doc.Modified);

  Pick(*w, "CBFactura", 0);  // "Матовый", 0.07 both ways
  ASSERT_NE(doc.CurrentMaterial, nullptr);
  EXPECT_EQ(doc.KoefRasXText, "0.07");
  click("RBGarpun3");
  EXPECT_EQ(doc.Order.Ribbon.Garpun, 2);
  EXPECT_EQ(doc.KoefRasX, 0.0);
  EXPECT_EQ(doc.KoefRasYText, "0");
  // A film chosen while there is no harpoon keeps the stretch at 0.
  Pick(*w, "CBFactura", 1);
  EXPECT_EQ(doc.KoefRasXText, "0");
  EXPECT_EQ(doc.KoefRasY, 0.0);
  Pick(*w, "CBFactura", 0);
  click("RBGarpun4");
  EXPECT_EQ(doc.Order.Ribbon.Garpun, 3);
  EXPECT_EQ(doc.KoefRasX, 0.07);
  EXPECT_EQ(doc.KoefRasYText, "0.07");

  click("RBGarpun2");
  EXPECT_EQ(doc.Order.Ribbon.Garpun, 0);
  Doc(*w).KoefRasXText = "0.3";  // as typed into the stretch edit
  click("RBGarpun2");
  EXPECT_EQ(doc.KoefRasXText, "0.07");
  EXPECT_TRUE(Find<QRadioButton>(*w, "RBGarpun2")->isChecked());
}

}  // namespace
}  // namespace quodrel::test
