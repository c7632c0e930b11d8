/*
 * Shows and edits the texture catalogue that is stored in env_.Db. The window keeps copies of what
 * is stored: materials_ and colors_ hold the visible rows, and currentMaterial_ and currentColor_
 * hold copies of the chosen entries. Each command opens the editor through runEditor_ and writes
 * through FacturaCatalogue inside Try. It then reloads the lists from the database and selects the
 * affected row again. While code changes a list's row, filling_ is set, so the list signals do not
 * treat that change as a user's choice. Import checks the whole exchange file before it replaces
 * anything. Export refuses a catalogue that the import would refuse.
 */
#include "ui/dialogs/materials_window.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/byte_stream.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "platform/prompter.h"
#include "platform/safe_save.h"
#include "settings/catalogue_names.h"
#include "settings/factura_catalogue.h"
#include "settings/factura_database.h"
#include "settings/factura_exchange.h"
#include "ui/dialogs/edit_factura_dialog.h"
#include "ui/dialogs/dialog_parts.h"
#include "ui/dialogs/materials_window_controls.h"

namespace quodrel {

namespace {

// The detail fields are disabled because they only show the chosen texture; changes are made
// through the editor.
QLineEdit* Detail(QWidget* parent, const char* name) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setEnabled(false);
  return edit;
}

// A list with its five buttons beside it.
QGroupBox* ListGroup(QWidget* parent, const char* name, const char* caption, QListWidget* list,
                     std::initializer_list<QPushButton*> buttons) {
  // The list and its buttons are moved under the group. The list takes stretch 1, so it gets the
  // spare width, and the buttons stack at the top of their column.
  auto* group = Named(new QGroupBox(parent), name);
  SetBaseText(group, QString::fromUtf8(caption));
  auto* row = new QHBoxLayout(group);
  list->setParent(group);
  row->addWidget(list, 1);
  auto* column = new QVBoxLayout;
  for (QPushButton* b : buttons) {
    b->setParent(group);
    column->addWidget(b);
  }
  column->addStretch(1);
  row->addLayout(column);
  return group;
}

// The IDs in list order; Move hands them to MovedOrder, which gives the new order.
std::vector<QString> IdsOf(const CMaterialArray& list) {
  std::vector<QString> ids;
  for (const CMaterial* m : list) ids.push_back(m->ID);
  return ids;
}

std::vector<QString> IdsOf(const CColorFacturaArray& list) {
  std::vector<QString> ids;
  for (const CColorFactura* c : list) ids.push_back(c->ID);
  return ids;
}

// A name as a message shows it: what the name rule refuses as spaces, a long one
// cut short.
QString Shown(const QString& name) {
  // A 75-character name shows as its first 60 characters, passed through PrintableName, followed
  // by an ellipsis. A name of 60 characters or fewer shows whole, with no ellipsis.
  constexpr qsizetype kShownLength = 60;
  const QString shown = PrintableName(name.left(kShownLength));
  return name.size() > kShownLength ? shown + QChar(0x2026) : shown;
}

// Why the name rule refuses a name, as the window says it.
QString NameFaultText(CatalogueNameFault fault, const std::function<QString(const char*)>& text) {
  switch (fault) {
    // None falls through to the empty string below. TooLong fills %1 with kCatalogueNameLimit.
    case CatalogueNameFault::None: break;
    case CatalogueNameFault::ControlCharacter: return text("IDS_NameControl");
    case CatalogueNameFault::NotKept: return text("IDS_NameNotKept");
    case CatalogueNameFault::TooLong: return text("IDS_NameTooLong").arg(kCatalogueNameLimit);
  }
  return QString();
}

// Why the export refuses the catalogue: the entry named, then the reason.
QString UnwritableText(const std::vector<ExchangeTexture>& textures, const UnwritableEntry& entry,
                       const std::function<QString(const char*)>& text) {
  // An identifier fault comes before the name fault: the reason then gives the line limit instead.
  const QString reason =
      entry.Identifier ? text("IDS_ExportIdentifier").arg(kExchangeLineLimit) : NameFaultText(entry.Fault, text);
  // entry.Texture indexes textures, and *entry.Colour indexes that texture's Colors.
  const ExchangeTexture& texture = textures[entry.Texture];
  if (!entry.Colour) return text("IDS_ExportTextureRefused").arg(Shown(texture.Name), reason);
  // %1 is the colour, %2 the texture and %3 the reason.
  return text("IDS_ExportColourRefused").arg(Shown(texture.Colors[*entry.Colour].Name), Shown(texture.Name), reason);
}

// Why the import refuses a file for one of its names: the texture (or colour and
// texture) named with its line, then the reason.
QString RefusedNameText(const RefusedExchangeName& refused, const std::function<QString(const char*)>& text) {
  const QString reason = NameFaultText(refused.Fault, text);
  // The line number of the file where the refused name stands goes into the message.
  const QString line = QString::number(refused.Line);
  if (!refused.Colour) return text("IDS_ImportTextureRefused").arg(Shown(refused.Texture), line, reason);
  return text("IDS_ImportColourRefused").arg(Shown(*refused.Colour), Shown(refused.Texture), line, reason);
}

}  // namespace

TfmSPMaterials::TfmSPMaterials(const CatalogueWindowEnv& env, QWidget* owner) : QDialog(owner), env_(env) {
  // By default the editor runs modally, and only Accepted counts as OK; SetEditorRunner can
  // replace this.
  runEditor_ = [](TfmEditFactura& editor) { return editor.exec() == QDialog::Accepted; };
  Build();
  ApplyTexts(this, env_.Texts);
  // The texts are applied before the list is filled. If there is any texture, row 0 is selected
  // through SelectRow, which does not trigger the row handler. It is then shown explicitly, and
  // that also loads its colours.
  LoadFacturaList();
  if (!materials_.IsEmpty()) {
    SelectRow(LBFactura, 0);
    ShowChosenTexture();
  }
}

TfmSPMaterials::~TfmSPMaterials() = default;

void TfmSPMaterials::Build() {
  setObjectName(QStringLiteral("fmSPMaterials"));
  SetBaseText(this, QStringLiteral("Справочник материалов"));
  resize(620, 520);
  auto* layout = new QVBoxLayout(this);

  using namespace materials_window_controls;
  auto* details = Named(new QGroupBox(this), kDetailsGroup);
  SetBaseText(details, QStringLiteral("Подробная информация"));
  auto* grid = new QGridLayout(details);
  TName = Detail(details, "TName");
  EWidth = Detail(details, "EWidth");
  EKoefX = Detail(details, "EKoefX");
  EKoefY = Detail(details, "EKoefY");
  grid->addWidget(TextedLabel(details, kTextureNameLabel, "Фактура:"), 0, 0);
  grid->addWidget(TName, 0, 1, 1, 2);
  grid->addWidget(TextedLabel(details, kFilmWidthLabel, "Ширина полотна:"), 1, 0);
  grid->addWidget(EWidth, 1, 1);
  // The coefficient labels are built from env_.KoefCaption plus " X" or " Y" rather than from a
  // base text. showEvent sets them again each time the window shows.
  grid->addWidget(Named(new QLabel(env_.KoefCaption + QStringLiteral(" X"), details), kCoefficientXLabel), 2, 0);
  grid->addWidget(EKoefX, 2, 1);
  grid->addWidget(Named(new QLabel(env_.KoefCaption + QStringLiteral(" Y"), details), kCoefficientYLabel), 3, 0);
  grid->addWidget(EKoefY, 3, 1);
  grid->setColumnStretch(2, 1);
  layout->addWidget(details);

  // The lists are created without a parent; ListGroup places them in their groups.
  LBFactura = Named(new QListWidget, "LBFactura");
  BAddFactura = TextedButton(this, "BAddFactura", "Добавить");
  BEditFactura = TextedButton(this, "BEditFactura", "Изменить");
  BDelFactura = TextedButton(this, "BDelFactura", "Удалить");
  cxBFactlUp = TextedButton(this, "cxBFactlUp", "Вверх");
  cxBFactDown = TextedButton(this, "cxBFactDown", "Вниз");
  LBColor = Named(new QListWidget, "LBColor");
  BAddColor = TextedButton(this, "BAddColor", "Добавить");
  BEditColor = TextedButton(this, "BEditColor", "Изменить");
  BDelColor = TextedButton(this, "BDelColor", "Удалить");
  cxBColorUp = TextedButton(this, "cxBColorUp", "Вверх");
  cxBColorDown = TextedButton(this, "cxBColorDown", "Вниз");
  auto* lists = new QHBoxLayout;
  lists->addWidget(ListGroup(this, kTextureListGroup, "Список фактур", LBFactura,
                             {BAddFactura, BEditFactura, BDelFactura, cxBFactlUp, cxBFactDown}),
                   3);
  lists->addWidget(ListGroup(this, kColourListGroup, "Список цветов", LBColor,
                             {BAddColor, BEditColor, BDelColor, cxBColorUp, cxBColorDown}),
                   2);
  layout->addLayout(lists, 1);

  auto* bottom = new QHBoxLayout;
  QPushButton* import = TextedButton(this, "cxBImport", "Импорт");
  QPushButton* exportButton = TextedButton(this, "cxBExport", "Экспорт");
  QPushButton* ok = TextedButton(this, "BOk", "Ok");
  bottom->addWidget(import);
  bottom->addWidget(exportButton);
  bottom->addStretch(1);
  bottom->addWidget(ok);
  layout->addLayout(bottom);

  // Only Add texture, Import, Export and Ok start enabled. The other buttons wait until a row is
  // chosen.
  for (QPushButton* b :
       {BEditFactura, BDelFactura, cxBFactlUp, cxBFactDown, BAddColor, BEditColor, BDelColor, cxBColorUp, cxBColorDown})
    b->setEnabled(false);

  // Connects a button to a member handler through a lambda that drops the clicked(bool) argument.
  const auto on = [this](QPushButton* b, void (TfmSPMaterials::*handler)()) {
    connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  on(BAddFactura, &TfmSPMaterials::AddTexture);
  on(BEditFactura, &TfmSPMaterials::EditTexture);
  on(BDelFactura, &TfmSPMaterials::DeleteTexture);
  on(cxBFactlUp, &TfmSPMaterials::MoveTextureUp);
  on(cxBFactDown, &TfmSPMaterials::MoveTextureDown);
  on(BAddColor, &TfmSPMaterials::AddColour);
  on(BEditColor, &TfmSPMaterials::EditColour);
  on(BDelColor, &TfmSPMaterials::DeleteColour);
  on(cxBColorUp, &TfmSPMaterials::MoveColourUp);
  on(cxBColorDown, &TfmSPMaterials::MoveColourDown);
  on(import, &TfmSPMaterials::ImportCatalogue);
  on(exportButton, &TfmSPMaterials::ExportCatalogue);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // A click or a keyboard move selects the row's entry; rows selected by code do not.
  connect(LBFactura, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row of -1, as when a list is cleared, is ignored.
    if (!filling_ && row >= 0) ShowChosenTexture();
  });
  // A click also shows a row that is already current, and in that case currentRowChanged does not
  // fire.
  connect(LBFactura, &QListWidget::itemClicked, this, [this] { ShowChosenTexture(); });
  connect(LBColor, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0) ShowChosenColour();
  });
  connect(LBColor, &QListWidget::itemClicked, this, [this] { ShowChosenColour(); });
  // A double click edits only when the matching Edit button is visible and enabled, so it follows
  // the same rule as the button.
  connect(LBFactura, &QListWidget::itemDoubleClicked, this, [this] { EditChosenTexture(); });
  connect(LBColor, &QListWidget::itemDoubleClicked, this, [this] { EditChosenColour(); });
}

void TfmSPMaterials::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  using namespace materials_window_controls;
  // Whatever text was applied by name, the labels go back to the caption followed by X or Y.
  // findChild relies on the labels that Build created.
  findChild<QLabel*>(QString::fromLatin1(kCoefficientXLabel))->setText(env_.KoefCaption + QStringLiteral(" X"));
  findChild<QLabel*>(QString::fromLatin1(kCoefficientYLabel))->setText(env_.KoefCaption + QStringLiteral(" Y"));
}

// The key is read as Latin-1 and looked up through env_.Texts.
QString TfmSPMaterials::Text(const char* key) const { return env_.Texts(QString::fromLatin1(key)); }

template <class Body>
bool TfmSPMaterials::Try(Body&& body) {
  // Only EFacturaDatabase is caught; its text is shown under IDS_Error. Any other exception passes
  // on to the caller.
  try {
    body();
    return true;
  } catch (const EFacturaDatabase& e) {
    env_.Prompt.Error(e.Text(), Text("IDS_Error"));
    return false;
  }
}

void TfmSPMaterials::SelectRow(QListWidget* list, int row) {
  // setCurrentRow emits currentRowChanged at once, while the guard is on, so the handler skips it.
  filling_ = true;
  list->setCurrentRow(row);
  filling_ = false;
}

// ---------------------------------------------------------------- the lists

void TfmSPMaterials::LoadFacturaList() {
  // The current row index is kept across the reload: with 5 textures, row 3 stays row 3, but row 5
  // becomes -1. currentMaterial_ is left as it is.
  const int row = LBFactura->currentRow();
  Try([&] { FillMaterials(materials_, env_.Db.VisibleTextures()); });
  filling_ = true;
  LBFactura->clear();
  for (const CMaterial* m : materials_)
    LBFactura->addItem(m->Name + QStringLiteral(" (") + FloatToStr(m->Width) + QStringLiteral(")"));
  LBFactura->setCurrentRow(row < materials_.GetCount() ? row : -1);
  filling_ = false;
}

void TfmSPMaterials::LoadColorList() {
  const int row = LBColor->currentRow();
  // colors_ is emptied first, so the list stays empty when no texture is chosen or when the read
  // fails.
  colors_.Clear();
  if (currentMaterial_) {
    Try([&] {
      for (const FacturaColorRow& r : env_.Db.VisibleColors(currentMaterial_->ID)) {
        auto* c = new CColorFactura;
        c->ID = r.ID;
        c->Name = r.Name;
        // A stored colour that ColorValueOf cannot read becomes 0xFFFFFF.
        c->Color = ColorValueOf(r.Color).value_or(0xFFFFFF);
        c->Art = r.Art;
        colors_.Add(c);
      }
    });
  }
  filling_ = true;
  LBColor->clear();
  for (const CColorFactura* c : colors_) LBColor->addItem(c->Name);
  // As in LoadFacturaList, the row index is kept only while it is still inside the reloaded list.
  LBColor->setCurrentRow(row < colors_.GetCount() ? row : -1);
  filling_ = false;
}

void TfmSPMaterials::ShowDetails() {
  // With no chosen texture, all four fields are emptied.
  TName->setText(currentMaterial_ ? currentMaterial_->Name : QString());
  EWidth->setText(currentMaterial_ ? FloatToStr(currentMaterial_->Width) : QString());
  EKoefX->setText(currentMaterial_ ? FloatToStr(currentMaterial_->KoefX) : QString());
  EKoefY->setText(currentMaterial_ ? FloatToStr(currentMaterial_->KoefY) : QString());
}

void TfmSPMaterials::ShowChosenTexture() {
  const int row = LBFactura->currentRow();
  // A row outside the list changes nothing.
  if (row < 0 || row >= materials_.GetCount()) return;
  BEditFactura->setEnabled(true);
  BDelFactura->setEnabled(true);
  BAddColor->setEnabled(true);
  // A copy is kept, so later reloads of materials_ do not change it.
  currentMaterial_ = *materials_[row];
  ShowDetails();
  // With 3 textures, row 0 enables only Down, row 2 enables only Up, and row 1 enables both.
  cxBFactlUp->setEnabled(row >= 1);
  cxBFactDown->setEnabled(row < materials_.GetCount() - 1);
  // The colour commands that need a chosen colour are disabled, and the colour selection is
  // cleared before the new texture's colours load.
  for (QPushButton* b : {BEditColor, BDelColor, cxBColorUp, cxBColorDown}) b->setEnabled(false);
  SelectRow(LBColor, -1);
  LoadColorList();
}

void TfmSPMaterials::ShowChosenColour() {
  const int row = LBColor->currentRow();
  if (row < 0 || row >= colors_.GetCount()) return;
  currentColor_ = *colors_[row];
  cxBColorUp->setEnabled(row >= 1);
  cxBColorDown->setEnabled(row < colors_.GetCount() - 1);
  BEditColor->setEnabled(true);
  BDelColor->setEnabled(true);
}

void TfmSPMaterials::EditChosenTexture() {
  if (BEditFactura->isVisible() && BEditFactura->isEnabled()) EditTexture();
}

void TfmSPMaterials::EditChosenColour() {
  if (BEditColor->isVisible() && BEditColor->isEnabled()) EditColour();
}

// ---------------------------------------------------------------- textures

void TfmSPMaterials::AddTexture() {
  // The editor opens on the texture page with empty fields. On OK the texture is stored and the
  // list is reloaded.
  TfmEditFactura editor(env_.Prompt, env_.EditorTexts, env_.KoefCaption, this);
  editor.setWindowTitle(Text("IDS_11"));
  editor.ShowPage(TfmEditFactura::kTexturePage);
  editor.SetTexture(TextureFields{});
  if (!runEditor_(editor)) return;
  QString id;
  if (!Try([&] { id = FacturaCatalogue(env_.Db).AddTexture(editor.Texture()); })) return;
  LoadFacturaList();
  // The new texture is selected and shown, its (empty) colour list with it.
  const int row = materials_.IndexOfId(id);
  // The new row is found by the returned ID. If the ID is not in the list, the last row is
  // selected.
  SelectRow(LBFactura, row >= 0 ? row : materials_.GetCount() - 1);
  ShowChosenTexture();
}

void TfmSPMaterials::EditTexture() {
  // The editor starts from the stored copy of the chosen texture.
  if (!currentMaterial_) return;
  TfmEditFactura editor(env_.Prompt, env_.EditorTexts, env_.KoefCaption, this);
  editor.setWindowTitle(Text("IDS_0"));
  editor.ShowPage(TfmEditFactura::kTexturePage);
  editor.SetTexture(
      {currentMaterial_->Name, currentMaterial_->Width, currentMaterial_->KoefX, currentMaterial_->KoefY});
  if (!runEditor_(editor)) return;
  // The ID is taken before the write; it is used to find the row again after the reload.
  const QString id = currentMaterial_->ID;
  if (!Try([&] { FacturaCatalogue(env_.Db).EditTexture(id, editor.Texture()); })) return;
  LoadFacturaList();
  // The selection and the details show what is now stored.
  const int row = materials_.IndexOfId(id);
  // If the edited texture is no longer listed, the selection stays as LoadFacturaList left it.
  if (row < 0) return;
  SelectRow(LBFactura, row);
  // The copy is refreshed, so the details and any further edit use the stored values.
  currentMaterial_ = *materials_[row];
  ShowDetails();
}

void TfmSPMaterials::DeleteTexture() {
  if (!currentMaterial_) return;
  // Deleting hides the texture through HideTexture.
  const QString id = currentMaterial_->ID;
  if (!Try([&] { FacturaCatalogue(env_.Db).HideTexture(id); })) return;
  // The texture buttons are disabled, and so are the colour buttons apart from the moves of the
  // colour list.
  for (QPushButton* b : {BEditFactura, BDelFactura, BAddColor, BEditColor, BDelColor, cxBColorUp, cxBColorDown})
    b->setEnabled(false);
  // The reload keeps the row index, so the next texture takes that row, but it is not shown until
  // it is chosen.
  LoadFacturaList();
}

// Moves the selected row of a list one place and numbers the list anew.
void TfmSPMaterials::Move(QListWidget* list, const std::vector<QString>& ids, bool up, bool textures) {
  const int row = list->currentRow();
  // MovedOrder gives the IDs in their new order.
  const std::vector<QString> moved = MovedOrder(ids, row, up);
  // An unchanged order, as with Up on row 0, writes nothing.
  if (moved == ids) return;
  FacturaCatalogue cat(env_.Db);
  // The whole list is numbered anew, not only the two rows that swap.
  if (!Try([&] { textures ? cat.NumberTextures(moved) : cat.NumberColors(moved); })) return;
  const int to = up ? row - 1 : row + 1;
  // The selection moves before the reload, so LoadFacturaList keeps the new row: Up from row 2
  // selects row 1.
  SelectRow(list, to);
  (textures ? cxBFactlUp : cxBColorUp)->setEnabled(to >= 1);
  (textures ? cxBFactDown : cxBColorDown)->setEnabled(to < static_cast<int>(ids.size()) - 1);
  textures ? LoadFacturaList() : LoadColorList();
}

void TfmSPMaterials::MoveTextureUp() { Move(LBFactura, IdsOf(materials_), true, true); }
void TfmSPMaterials::MoveTextureDown() { Move(LBFactura, IdsOf(materials_), false, true); }

// ---------------------------------------------------------------- colours

void TfmSPMaterials::AddColour() {
  // A colour is always added under the chosen texture's ID, so a texture must be chosen.
  if (!currentMaterial_) return;
  TfmEditFactura editor(env_.Prompt, env_.EditorTexts, env_.KoefCaption, this);
  editor.setWindowTitle(Text("IDS_13"));
  editor.ShowPage(TfmEditFactura::kColorPage);
  editor.SetColor(ColorFields{});
  if (!runEditor_(editor)) return;
  QString id;
  if (!Try([&] { id = FacturaCatalogue(env_.Db).AddColor(currentMaterial_->ID, editor.Color()); })) return;
  LoadColorList();
  const int row = colors_.IndexOfId(id);
  // As with textures, if the returned ID is not found, the last row is selected.
  SelectRow(LBColor, row >= 0 ? row : colors_.GetCount() - 1);
  ShowChosenColour();
}

void TfmSPMaterials::EditColour() {
  if (!currentColor_) return;
  TfmEditFactura editor(env_.Prompt, env_.EditorTexts, env_.KoefCaption, this);
  editor.setWindowTitle(Text("IDS_16"));
  editor.ShowPage(TfmEditFactura::kColorPage);
  editor.SetColor({currentColor_->Name, currentColor_->Color, currentColor_->Art});
  if (!runEditor_(editor)) return;
  // The ID is taken before the write and is used to select the same colour after the reload.
  const QString id = currentColor_->ID;
  if (!Try([&] { FacturaCatalogue(env_.Db).EditColor(id, editor.Color()); })) return;
  LoadColorList();
  const int row = colors_.IndexOfId(id);
  if (row < 0) return;
  SelectRow(LBColor, row);
  currentColor_ = *colors_[row];
}

void TfmSPMaterials::DeleteColour() {
  if (!currentColor_) return;
  const QString id = currentColor_->ID;
  // Deleting hides the colour through HideColor.
  if (!Try([&] { FacturaCatalogue(env_.Db).HideColor(id); })) return;
  // Only Edit and Delete are disabled here; the move buttons keep their last state.
  BEditColor->setEnabled(false);
  BDelColor->setEnabled(false);
  LoadColorList();
}

void TfmSPMaterials::MoveColourUp() { Move(LBColor, IdsOf(colors_), true, false); }
void TfmSPMaterials::MoveColourDown() { Move(LBColor, IdsOf(colors_), false, false); }

// ---------------------------------------------------------------- the exchange file

void TfmSPMaterials::ExportCatalogue() {
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.fileName = QString::fromLatin1(kFacturaExchangeFileName);
  request.filter = Text(materials_window_controls::kExchangeFileDialog);
  // The save dialog offers kFacturaExchangeFileName and adds the suffix "fact".
  request.defaultSuffix = QStringLiteral("fact");
  const std::optional<QString> path = env_.Prompt.AskFile(request);
  if (!path) return;
  std::vector<ExchangeTexture> textures;
  // The catalogue is read only after a path is chosen, so cancelling the dialog never touches the
  // database.
  if (!Try([&] { textures = ReadVisibleCatalogue(env_.Db); })) return;
  // Nothing is written that the import would refuse.
  if (const std::optional<UnwritableEntry> entry = FindUnwritableEntry(textures)) {
    // FindUnwritableEntry reports one refused entry, and the message names it.
    env_.Prompt.Error(UnwritableText(textures, *entry, [this](const char* key) { return Text(key); }),
                      Text("IDS_Error"));
    return;
  }
  const QByteArray bytes = ExchangeFileBytes(textures);
  SaveFailure failure = SaveFailure::None;
  // SaveFileAtomically writes the whole file or reports a failure. A target that is not a regular
  // file has its own message; any other failure gets IDS_ExportFailed. The path fills %1 in both.
  if (!SaveFileAtomically(*path, bytes, nullptr, &failure))
    env_.Prompt.Error(
        Text(failure == SaveFailure::NotRegularFile ? "IDS_ExportNotAFile" : "IDS_ExportFailed").arg(*path),
        Text("IDS_Error"));
}

void TfmSPMaterials::ImportCatalogue() {
  // The import goes on only when the question is answered with Yes.
  if (env_.Prompt.Question(Text("IDS_29"), Text("IDS_30")) != PromptButton::Yes) return;
  FileRequest request;
  request.mode = FileRequest::Mode::Open;
  request.filter = Text(materials_window_controls::kExchangeFileDialog);
  const std::optional<QString> path = env_.Prompt.AskFile(request);
  if (!path) return;

  // A file that cannot be opened is reported with Qt's error text.
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) {
    env_.Prompt.Error(Text("IDS_ImportFailed") + QStringLiteral("\n") + file.errorString(), Text("IDS_Error"));
    return;
  }
  // The whole file is read and checked before anything of the catalogue changes.
  QString reason;
  std::optional<RefusedExchangeName> refusedName;
  const auto textures = ParseExchangeFile(file.readAll(), &reason, &refusedName);
  // A refused name gives the message that names the texture or colour and its line. Any other
  // refusal shows the parser's reason.
  if (!textures) {
    env_.Prompt.Error(refusedName ? RefusedNameText(*refusedName, [this](const char* key) { return Text(key); })
                                  : Text("IDS_ImportRefused") + QStringLiteral("\n") + reason,
                      Text("IDS_Error"));
    return;
  }

  // The progress is sized by the number of textures in the file.
  env_.Progress.Start(static_cast<double>(textures->size()), env_.WaitCaption, Text("IDS_3"));
  // Both lists are disabled while the catalogue is replaced.
  LBFactura->setEnabled(false);
  LBColor->setEnabled(false);
  QString failure;
  // The database error is caught here, not through Try. This way the progress is finished and the
  // lists are enabled again before the message shows.
  try {
    ReplaceCatalogue(env_.Db, *textures, &env_.Progress);
  } catch (const EFacturaDatabase& e) {
    failure = e.Text();
  }
  env_.Progress.Finish();
  LBFactura->setEnabled(true);
  LBColor->setEnabled(true);
  if (!failure.isEmpty()) {
    env_.Prompt.Error(Text("IDS_ImportFailed") + QStringLiteral("\n") + failure, Text("IDS_Error"));
    return;
  }

  // imported_ tells the caller that the catalogue was replaced while the window was open.
  imported_ = true;
  // The old choices may point at replaced entries, so they are dropped.
  currentMaterial_.reset();
  currentColor_.reset();
  SelectRow(LBFactura, -1);
  LoadFacturaList();
  colors_.Clear();
  LBColor->clear();
  ShowDetails();
  // Every button that needs a chosen row is disabled, since nothing is chosen after the import.
  for (QPushButton* b :
       {BEditFactura, BDelFactura, cxBFactlUp, cxBFactDown, BAddColor, BEditColor, BDelColor, cxBColorUp, cxBColorDown})
    b->setEnabled(false);
  // Success is reported only after the lists and buttons are reset.
  env_.Prompt.Information(Text("IDS_1"), Text("IDS_2"));
}

}  // namespace quodrel
