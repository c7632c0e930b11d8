/*
 * Builds the order page's widgets, mirrors the document's order header and the two texture
 * selectors of the shared FacturaState into them, and turns each user edit into a command of the
 * document's editor. The constructor fills the widgets before it connects any handler, and Refresh
 * blocks every child's signals while it writes, so showing the document never issues an edit back.
 * The editor's change notice calls Refresh again whenever a command touched the order or the film.
 * Harpoon and texture commands also reach the host for the sheet selection and the page shown, and
 * fall back to none and 0 while no host is set.
 */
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

#include "model/document_editor.h"
#include "model/factura_commands.h"
#include "model/order_header_commands.h"
#include "settings/factura_state.h"
#include "ui/pages/keyed_widgets.h"
#include "ui/pages/order_page_controls.h"
#include "ui/pages/page_controller.h"
#include "ui/widgets/factura_selector_widget.h"
#include "ui/widgets/named_widget.h"

namespace quodrel {

using namespace order_controls;

namespace {

// Writes only when the text differs, so a field that already shows the value is left untouched.
void ShowText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

// The note's lines; an empty note has none.
QStringList NoteLines(const QPlainTextEdit* memo) {
  // An empty note gives no lines rather than one empty line; "a\nb" gives {"a", "b"}, which
  // Refresh joins back into the same text.
  const QString text = memo->toPlainText();
  return text.isEmpty() ? QStringList{} : text.split(u'\n');
}

}  // namespace

// Only pointers for lookup; the widgets belong to their Qt parents. The harpoon buttons follow
// kHarpoonKinds and the client edits follow kClientFields, index for index.
struct OrderInfoPage::Widgets {
  QLineEdit* number = nullptr;
  QDateEdit* date = nullptr;
  QPushButton* today = nullptr;
  QLineEdit* company = nullptr;
  QComboBox* texture = nullptr;
  QComboBox* colour = nullptr;
  std::array<QRadioButton*, 4> harpoon{};
  std::array<QLineEdit*, 11> client{};
  QPlainTextEdit* note = nullptr;
};

OrderInfoPage::OrderInfoPage(DocumentEditor& editor, FacturaState& state, Prompter& prompter,
                             const LanguageTables& texts, QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      state_(state),
      prompter_(prompter),
      texts_(texts),
      w_(std::make_unique<Widgets>()) {
  Build();
  Refresh();
  // Connected after the first Refresh, so filling the widgets at start runs no command.
  Connect();
}

OrderInfoPage::~OrderInfoPage() = default;

void OrderInfoPage::Build() {
  // The page scrolls when the window is lower than its fields.
  auto* scroller = new QScrollArea(this);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  auto* content = new QWidget(scroller);
  auto* order = Texted(new QGroupBox(content), kOrderGroup, "Заказ");
  auto* orderForm = new QFormLayout(order);
  w_->number = Named(new QLineEdit(order), kOrderNumber);
  orderForm->addRow(KeyedLabel(kOrderNumberCaption, order), w_->number);

  w_->date = Named(new QDateEdit(order), kOrderDate);
  w_->date->setCalendarPopup(true);
  w_->today = Texted(new QPushButton(order), kOrderDateToday, "Сегодня");
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(w_->date, 1);
  dateRow->addWidget(w_->today);
  orderForm->addRow(KeyedLabel(kOrderDateCaption, order), dateRow);

  w_->company = Named(new QLineEdit(order), kDealer);
  orderForm->addRow(KeyedLabel(kDealerCaption, order), w_->company);
  w_->texture = Named(new QComboBox(order), kTexture);
  orderForm->addRow(KeyedLabel(kTextureCaption, order), w_->texture);
  w_->colour = Named(new QComboBox(order), kTextureColor);
  orderForm->addRow(KeyedLabel(kTextureColorCaption, order), w_->colour);

  auto* garpunRow = new QHBoxLayout;
  // The group keeps one harpoon checked at a time; each button's id, i + 1, is the header's Garpun
  // value for that kind.
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    w_->harpoon[i] =
        Named(new QRadioButton(QString::fromLatin1(kHarpoonKinds[i].Caption), order), kHarpoonKinds[i].Name);
    group->addButton(w_->harpoon[i], i + 1);
    garpunRow->addWidget(w_->harpoon[i]);
  }
  orderForm->addRow(KeyedLabel(kHarpoonCaption, order), garpunRow);

  auto* client = Texted(new QGroupBox(content), kClientGroup, "Дополнительная информация");
  auto* clientForm = new QFormLayout(client);
  // The eleven client edits and kClientFields share their indices, which Connect and Refresh rely
  // on to pick the header field.
  for (size_t i = 0; i < kClientFields.size(); ++i) {
    w_->client[i] = Named(new QLineEdit(client), kClientFields[i].Name);
    clientForm->addRow(KeyedLabel(kClientFields[i].Label, client), w_->client[i]);
  }

  auto* note = Texted(new QGroupBox(content), kNoteGroup, "Текстовое примечание");
  auto* noteLayout = new QVBoxLayout(note);
  w_->note = Named(new QPlainTextEdit(note), kNote);
  noteLayout->addWidget(w_->note);

  auto* layout = new QVBoxLayout(content);
  layout->addWidget(order);
  layout->addWidget(client);
  // The note box takes the extra height of the page.
  layout->addWidget(note, 1);
  scroller->setWidget(content);
  auto* outer = new QVBoxLayout(this);
  // No margins, so the scroll area fills the page.
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroller);
}

void OrderInfoPage::Connect() {
  // The page shows the document again after every command that changed the order or the film.
  connect(&editor_, &DocumentEditor::Changed, this, [this](DocumentChanges changes) {
    // Other kinds of change leave the page as it is.
    if (changes & (DocumentChange::Order | DocumentChange::Film)) Refresh();
  });
  // Every keystroke becomes a command; setText in Refresh would fire this too, which is why
  // Refresh blocks signals.
  connect(w_->number, &QLineEdit::textChanged, this, [this](const QString& text) { EditOrderNumber(editor_, text); });
  connect(w_->date, &QDateEdit::dateChanged, this, [this](const QDate& date) { EditOrderDate(editor_, date); });
  // Setting the date fires dateChanged, so "Today" goes through the same EditOrderDate command as
  // a typed date.
  connect(w_->today, &QPushButton::clicked, this, [this] { w_->date->setDate(QDate::currentDate()); });
  connect(w_->company, &QLineEdit::textChanged, this, [this](const QString& text) { EditOrderCompany(editor_, text); });
  for (size_t i = 0; i < kClientFields.size(); ++i) {
    connect(w_->client[i], &QLineEdit::textChanged, this,
            [this, i](const QString& text) { EditClientField(editor_, kClientFields[i].Field, text); });
  }
  connect(w_->note, &QPlainTextEdit::textChanged, this, [this] { EditOrderNote(editor_, NoteLines(w_->note)); });
  for (int i = 0; i < 4; ++i) {
    // clicked fires only for a user's click, not for setChecked in Refresh. Without a host the
    // command gets no sheet selection and page 0.
    connect(w_->harpoon[i], &QRadioButton::clicked, this, [this, i] {
      EditHarpoonKind(editor_, i + 1, prompter_, texts_, host_ ? host_->UserSheetSelection() : nullptr,
                      host_ ? host_->ShownPage() : 0);
    });
  }
  // A pick by the user; setting the index in code runs nothing.
  connect(w_->texture, &QComboBox::activated, this, [this](int k) { PickTexture(editor_, Sources(), k); });
  // The colour list likewise runs its command only on the user's pick.
  connect(w_->colour, &QComboBox::activated, this, [this](int j) { PickTextureColor(editor_, Sources(), j); });
}

FacturaSources OrderInfoPage::Sources() const {
  // The database may still be null before SetDatabase; the selection is read anew on each call, so
  // it is the one current at that command.
  return {state_, database_, prompter_, texts_, host_ ? host_->UserSheetSelection() : nullptr};
}

void OrderInfoPage::Refresh() {
  const OrderHeader& order = editor_.Document().Order;
  // findChildren searches all descendants, so every field, box and list is blocked while the
  // header is written.
  const QList<QWidget*> all = findChildren<QWidget*>();
  // Each blocker restores its widget's earlier signal state when the vector is destroyed at the
  // end of Refresh.
  std::vector<QSignalBlocker> blockers;
  blockers.reserve(static_cast<size_t>(all.size()));
  for (QWidget* widget : all) blockers.emplace_back(widget);

  ShowText(w_->number, order.NumZakaz);
  if (w_->date->date() != order.DateZakaz) w_->date->setDate(order.DateZakaz);
  ShowText(w_->company, order.Company);
  // The pointer to member picks each edit's header field, e.g. index 0 reads order.ClientFIO.
  for (size_t i = 0; i < kClientFields.size(); ++i) ShowText(w_->client[i], order.*kClientFields[i].Field);
  // Joined with the separator NoteLines splits on, so the comparison below matches the edited note
  // exactly.
  const QString note = order.Comment.join(u'\n');
  if (w_->note->toPlainText() != note) w_->note->setPlainText(note);
  // A Garpun outside 1..4 leaves all four buttons unchecked.
  for (int i = 0; i < 4; ++i) w_->harpoon[i]->setChecked(order.Garpun == i + 1);
  ShowFacturaSelector(w_->texture, state_.CBFactura);
  ShowFacturaSelector(w_->colour, state_.CBColorFactura);
}

}  // namespace quodrel
