#include "ui/pages/order_info_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "ui/widgets/named_widget.h"
#include "model/factura_choice.h"
#include "model/factura_holders.h"
#include "ui/widgets/factura_selector_widget.h"
#include "settings/factura_state.h"
#include "model/order_header_edit.h"
#include "model/document_editor.h"

namespace quodrel {

namespace {

// The client fields: component name, label, field of the header.
struct ClientField {
  const char* name;
  const char* label;
  QString OrderHeader::*field;
};
const std::array<ClientField, 11> kClientFields{{
    {"TEClientFIO", "Фамилия заказчика", &OrderHeader::ClientFIO},
    {"TEClientStreet", "Улица", &OrderHeader::ClientStreet},
    {"TEClientNumDom", "Дом", &OrderHeader::ClientNumDom},
    {"TEClientNumKv", "Кв.", &OrderHeader::ClientNumKv},
    {"TEClientIndex", "Индекс", &OrderHeader::ClientIndex},
    {"TEClientCity", "Город", &OrderHeader::ClientCity},
    {"TEClientCountry", "Страна", &OrderHeader::ClientCountry},
    {"TEClientTel", "Телефон", &OrderHeader::ClientTel},
    {"TEClientMobile", "Мобильный тел.", &OrderHeader::ClientMobile},
    {"TEClientFax", "Факс", &OrderHeader::ClientFax},
    {"TEClientEmail", "E-Mail", &OrderHeader::ClientEmail},
}};

// The harpoon radio buttons RBGarpun1..RBGarpun4 and their captions.
const std::array<const char*, 4> kGarpunCaptions{"Visible", "Classic", "Modern", "Luxury"};

void ShowText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

// The note's lines; an empty note has none.
QStringList NoteLines(const QPlainTextEdit* memo) {
  const QString text = memo->toPlainText();
  return text.isEmpty() ? QStringList{} : text.split(u'\n');
}

}  // namespace

struct OrderInfoPage::Widgets {
  QLineEdit* TENumZakaz = nullptr;
  QDateEdit* DEDateZakaz = nullptr;
  QPushButton* today = nullptr;
  QLineEdit* TECompany = nullptr;
  QComboBox* CBFactura = nullptr;
  QComboBox* CBColorFactura = nullptr;
  std::array<QRadioButton*, 4> RBGarpun{};
  std::array<QLineEdit*, 11> client{};
  QPlainTextEdit* MComment = nullptr;
};

OrderInfoPage::OrderInfoPage(DocumentEditor& editor, FacturaState& state, Prompter& prompter,
                             const LanguageTables& texts, QWidget* parent)
    : QWidget(parent), editor_(editor), state_(state), prompter_(prompter), texts_(texts), w_(std::make_unique<Widgets>()) {
  Build();
  Refresh();
  Connect();
}

OrderInfoPage::~OrderInfoPage() = default;

void OrderInfoPage::Build() {
  // The page scrolls when the window is lower than its fields.
  auto* scroller = new QScrollArea(this);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  auto* content = new QWidget(scroller);
  auto* order = new QGroupBox(QStringLiteral("Заказ"), content);
  auto* orderForm = new QFormLayout(order);
  w_->TENumZakaz = Named(new QLineEdit(order), QStringLiteral("TENumZakaz"));
  orderForm->addRow(QStringLiteral("Номер"), w_->TENumZakaz);

  w_->DEDateZakaz = Named(new QDateEdit(order), QStringLiteral("DEDateZakaz"));
  w_->DEDateZakaz->setCalendarPopup(true);
  w_->today = Named(new QPushButton(QStringLiteral("Сегодня"), order), QStringLiteral("DEDateZakazToday"));
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(w_->DEDateZakaz, 1);
  dateRow->addWidget(w_->today);
  orderForm->addRow(QStringLiteral("Дата"), dateRow);

  w_->TECompany = Named(new QLineEdit(order), QStringLiteral("TECompany"));
  orderForm->addRow(QStringLiteral("Дилер"), w_->TECompany);
  w_->CBFactura = Named(new QComboBox(order), QStringLiteral("CBFactura"));
  orderForm->addRow(QStringLiteral("Пленка"), w_->CBFactura);
  w_->CBColorFactura = Named(new QComboBox(order), QStringLiteral("CBColorFactura"));
  orderForm->addRow(QStringLiteral("Цвет"), w_->CBColorFactura);

  auto* garpunRow = new QHBoxLayout;
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    w_->RBGarpun[i] = Named(new QRadioButton(QString::fromLatin1(kGarpunCaptions[i]), order),
                            QStringLiteral("RBGarpun%1").arg(i + 1));
    group->addButton(w_->RBGarpun[i], i + 1);
    garpunRow->addWidget(w_->RBGarpun[i]);
  }
  orderForm->addRow(QStringLiteral("Гарпун"), garpunRow);

  auto* client = new QGroupBox(QStringLiteral("Дополнительная информация"), content);
  auto* clientForm = new QFormLayout(client);
  for (size_t i = 0; i < kClientFields.size(); ++i) {
    w_->client[i] = Named(new QLineEdit(client), QString::fromLatin1(kClientFields[i].name));
    clientForm->addRow(QString::fromUtf8(kClientFields[i].label), w_->client[i]);
  }

  auto* note = new QGroupBox(QStringLiteral("Текстовое примечание"), content);
  auto* noteLayout = new QVBoxLayout(note);
  w_->MComment = Named(new QPlainTextEdit(note), QStringLiteral("MComment"));
  noteLayout->addWidget(w_->MComment);

  auto* layout = new QVBoxLayout(content);
  layout->addWidget(order);
  layout->addWidget(client);
  layout->addWidget(note, 1);
  scroller->setWidget(content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroller);
}

template <class Edit>
void OrderInfoPage::Run(DocumentChanges changes, Edit&& edit) {
  editor_.Run([&](EditScope& s) {
    edit(s.Doc);
    s.Touch(changes);
  });
}

void OrderInfoPage::Connect() {
  // The page shows the document again after every command that changed the order or the film.
  connect(&editor_, &DocumentEditor::Changed, this, [this](DocumentChanges changes) {
    if (changes & (DocumentChange::Order | DocumentChange::Film)) Refresh();
  });
  const DocumentChanges order = DocumentChange::Order;
  const DocumentChanges film = DocumentChange::Order | DocumentChange::Film;
  connect(w_->TENumZakaz, &QLineEdit::textChanged, this, [this, order](const QString& text) {
    Run(order, [&](CeilingDocument& doc) { TENumZakazPropertiesChange(doc, text); });
  });
  connect(w_->DEDateZakaz, &QDateEdit::dateChanged, this, [this, order](const QDate& date) {
    Run(order, [&](CeilingDocument& doc) { DEDateZakazPropertiesChange(doc, date); });
  });
  connect(w_->today, &QPushButton::clicked, this, [this] { w_->DEDateZakaz->setDate(QDate::currentDate()); });
  connect(w_->TECompany, &QLineEdit::textChanged, this, [this, order](const QString& text) {
    Run(order, [&](CeilingDocument& doc) { TECompanyPropertiesChange(doc, text); });
  });
  for (size_t i = 0; i < kClientFields.size(); ++i) {
    connect(w_->client[i], &QLineEdit::textChanged, this, [this, i, order](const QString& text) {
      Run(order, [&](CeilingDocument& doc) { SetOrderClientField(doc, kClientFields[i].field, text); });
    });
  }
  connect(w_->MComment, &QPlainTextEdit::textChanged, this, [this, order] {
    Run(order, [&](CeilingDocument& doc) { SetOrderComment(doc, NoteLines(w_->MComment)); });
  });
  for (int i = 0; i < 4; ++i) {
    connect(w_->RBGarpun[i], &QRadioButton::clicked, this, [this, i, film] {
      Run(film, [&](CeilingDocument& doc) { RBGarpunClick(doc, i + 1, prompter_, texts_); });
    });
  }
  // A pick by the user; setting the index in code runs nothing.
  connect(w_->CBFactura, &QComboBox::activated, this, [this, film](int k) {
    Run(film, [&](CeilingDocument& doc) {
      FacturaContext ctx{doc, state_, database_, prompter_, texts_};
      CBFacturaChange(ctx, k);
      MirrorDocumentFactura(state_, doc);
    });
  });
  connect(w_->CBColorFactura, &QComboBox::activated, this, [this, film](int j) {
    Run(film, [&](CeilingDocument& doc) {
      FacturaContext ctx{doc, state_, database_, prompter_, texts_};
      CBColorFacturaChange(ctx, j);
      MirrorDocumentFactura(state_, doc);
    });
  });
}

void OrderInfoPage::Refresh() {
  const OrderHeader& order = editor_.Document().Order;
  const QList<QWidget*> all = findChildren<QWidget*>();
  std::vector<QSignalBlocker> blockers;
  blockers.reserve(static_cast<size_t>(all.size()));
  for (QWidget* widget : all) blockers.emplace_back(widget);

  ShowText(w_->TENumZakaz, order.NumZakaz);
  if (w_->DEDateZakaz->date() != order.DateZakaz) w_->DEDateZakaz->setDate(order.DateZakaz);
  ShowText(w_->TECompany, order.Company);
  for (size_t i = 0; i < kClientFields.size(); ++i) ShowText(w_->client[i], order.*kClientFields[i].field);
  const QString note = order.Comment.join(u'\n');
  if (w_->MComment->toPlainText() != note) w_->MComment->setPlainText(note);
  for (int i = 0; i < 4; ++i) w_->RBGarpun[i]->setChecked(order.Garpun == i + 1);
  ShowFacturaSelector(w_->CBFactura, state_.CBFactura);
  ShowFacturaSelector(w_->CBColorFactura, state_.CBColorFactura);
}

}  // namespace quodrel
