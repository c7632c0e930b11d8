/*
 * Builds the settings dialog as tabs of grouped controls through a builder. For each bound control
 * the builder registers a fill closure (record to control) and a read closure (control to record)
 * in the dialog's fill_ and read_ lists. Fill runs every fill closure over a copy of the record,
 * and Record runs every read closure over a default record. OK checks two numbers and opens a
 * catalogue for a changed textures folder before accepting. Cancel restores the texts of the
 * language in force and drops any such catalogue. Texts change live as another language is picked,
 * through the TextsOfLanguage function given at construction.
 */
#include "ui/dialogs/options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/prompter.h"
#include "settings/factura_database.h"
#include "ui/dialogs/options_dialog_controls.h"
#include "ui/widgets/named_widget.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

using namespace options_dialog_controls;

namespace {

using R = OptionsRecord;
using BoolOf = bool& (*)(R&);
using IntOf = int& (*)(R&);
using TextOfRecord = QString& (*)(R&);

// Captions are written as UTF-8 literals, so they must be decoded as UTF-8 rather than Latin-1.
QString U(const char* text) { return QString::fromUtf8(text); }

// This table, the keys below and the edit names are all indexed by template number, which is also
// the index into the record's Templates. All three must keep the same order.
constexpr const char* kTemplateTypes[kOptionTemplateCount] = {"Для клиента",
                                                              "Для клиента ART",
                                                              "Для монтажников",
                                                              "Для производителя Раскрой",
                                                              "Для производителя Раскрой по полотнам",
                                                              "Для производителя Единый раскрой",
                                                              "Для производителя Рисунок"};
// The keys of the template types' texts.
constexpr const char* kTemplateTypeKeys[kOptionTemplateCount] = {
    "IDS_QuodrelTemplateClient", "IDS_QuodrelTemplateClientArt", "IDS_QuodrelTemplateInstallers",
    "IDS_QuodrelTemplateCut",    "IDS_QuodrelTemplateStrips",    "IDS_QuodrelTemplateUnified",
    "IDS_QuodrelTemplateDrawing"};
// Each row holds the object names of one template's title edit and its lines memo.
constexpr const char* kTemplateEdits[kOptionTemplateCount][2] = {
    {"TENameBlankClient", "MPrintShablonClient"},          {"TENameBlankClientArt", "MPrintShablonClientArt"},
    {"TENameBlankMontage", "MPrintShablonMontage"},        {"TENameBlankProizvBase", "MPrintShablonProizvBase"},
    {"TENameBlankProizvPol", "MPrintShablonProizvPol"},    {"TENameBlankProizvEdin", "MPrintShablonProizvEdin"},
    {"TENameBlankProizvImage", "MPrintShablonProizvImage"}};

// The dialog's tab pages, whose captions the texts table holds under the page names.
constexpr const char* kPageCaptions[][2] = {{kPages[0], "Базовые настройки"},
                                            {kPages[1], "Погрешность"},
                                            {kPages[2], "Расчеты"},
                                            {kPages[3], "ART"},
                                            {kPages[4], "Печать"},
                                            {kPages[5], "Данные"},
                                            {kPages[6], "Настройки"},
                                            {kPages[7], "Шаблоны для печати"}};

}  // namespace

// Builds the pages one group after the other and binds each control to its value.
class TfmOptions::Builder {
 public:
  explicit Builder(TfmOptions& d) : d_(d) {}

  // The page becomes a tab only if its name appears in kPageCaptions. Clearing the group makes the
  // next controls go straight into the page's column.
  QWidget* Page(QTabWidget* tabs, const char* name) {
    page_ = Named(new QWidget(tabs), name);
    pageLayout_ = new QVBoxLayout(page_);
    for (const auto& caption : kPageCaptions)
      if (QLatin1String(caption[0]) == QLatin1String(name)) tabs->addTab(page_, U(caption[1]));
    group_ = nullptr;
    return page_;
  }
  // The closing stretch pushes the page's controls to the top.
  void EndPage() { pageLayout_->addStretch(1); }

  // A captioned group; the controls that follow go into it until the next group.
  QGroupBox* Group(const char* name, const char* caption, bool shown = true) {
    // A new group replaces the open one, and from here on the controls go into its form layout.
    group_ = Named(new QGroupBox(page_), name);
    SetBaseText(group_, U(caption));
    form_ = new QFormLayout(group_);
    pageLayout_->addWidget(group_);
    group_->setVisible(shown);
    return group_;
  }
  // Controls outside any group.
  void NoGroup() { group_ = nullptr; }

  // The box is checked when the value differs from negated. For example, with negated set, a true
  // value leaves the box unchecked, and reading back flips it again.
  QCheckBox* Check(const char* name, const char* caption, bool shown, BoolOf value, bool negated = false) {
    auto* box = Named(new QCheckBox(Parent()), name);
    SetBaseText(box, U(caption));
    Add(box, nullptr);
    box->setVisible(shown);
    // The closures hold raw widget pointers. The widgets are children of the dialog, so they live
    // as long as the closures stored in it.
    d_.fill_.push_back([box, value, negated](R& r) { box->setChecked(value(r) != negated); });
    d_.read_.push_back([box, value, negated](R& r) { value(r) = box->isChecked() != negated; });
    return box;
  }

  // A radio group; mapped[i] is the value item i stands for (the item index by default).
  void Radio(const char* name, const char* caption, std::initializer_list<const char*> items, bool shown, IntOf value,
             std::vector<int> mapped = {}) {
    QButtonGroup* buttons = RadioBox(name, caption, items, shown);
    // By default item k stands for the value k.
    if (mapped.empty())
      for (size_t k = 0; k < items.size(); ++k) mapped.push_back(static_cast<int>(k));
    // Only the item whose mapped value equals the record's is checked. A value that matches no
    // item changes no button.
    d_.fill_.push_back([buttons, value, mapped](R& r) {
      for (size_t k = 0; k < mapped.size(); ++k)
        if (mapped[k] == value(r)) buttons->button(static_cast<int>(k))->setChecked(true);
    });
    d_.read_.push_back([buttons, value, mapped](R& r) {
      const int k = buttons->checkedId();
      // With no button checked, the record keeps its default value. A checked id indexes mapped,
      // which needs as many entries as there are items.
      if (k >= 0) value(r) = mapped[static_cast<size_t>(k)];
    });
  }
  // A radio group of two items over a boolean: trueItem stands for true.
  void RadioBool(const char* name, const char* caption, std::initializer_list<const char*> items, bool shown,
                 BoolOf value, int trueItem) {
    QButtonGroup* buttons = RadioBox(name, caption, items, shown);
    // With trueItem 0, true checks item 0 and false checks item 1. With trueItem 1 it is the other
    // way round.
    d_.fill_.push_back(
        [buttons, value, trueItem](R& r) { buttons->button(value(r) ? trueItem : 1 - trueItem)->setChecked(true); });
    d_.read_.push_back([buttons, value, trueItem](R& r) {
      // With no button checked, the record keeps its default value.
      if (buttons->checkedId() >= 0) value(r) = buttons->checkedId() == trueItem;
    });
  }

  // A text field for a number kept as a string. A unit wraps the edit in a row with a label named
  // name+"Unit". A null label means no caption label.
  QLineEdit* Number(const char* name, const char* label, const char* caption, const char* unit, bool shown,
                    TextOfRecord value) {
    auto* edit = Named(new QLineEdit(Parent()), name);
    edit->setMaximumWidth(90);
    QWidget* field = edit;
    if (unit) {
      field = new QWidget(Parent());
      auto* row = new QHBoxLayout(field);
      row->setContentsMargins(0, 0, 0, 0);
      edit->setParent(field);
      row->addWidget(edit);
      auto* unitLabel = Named(new QLabel(field), QStringLiteral("%1Unit").arg(QLatin1String(name)));
      SetBaseText(unitLabel, U(unit));
      row->addWidget(unitLabel);
      row->addStretch(1);
    }
    // The local name merely ends in an underscore. It is not a member of the builder.
    QLabel* caption_ = nullptr;
    if (label) {
      caption_ = Named(new QLabel(Parent()), label);
      SetBaseText(caption_, U(caption));
      caption_->setVisible(shown);
    }
    // In a group, a field without a label spans the whole form row. Outside a group, the label
    // goes above its field.
    Add(field, caption_);
    // Visibility is set on the wrapper, so a hidden number also hides its unit label.
    field->setVisible(shown);
    d_.fill_.push_back([edit, value](R& r) { edit->setText(value(r)); });
    d_.read_.push_back([edit, value](R& r) { value(r) = edit->text(); });
    return edit;
  }

  QSpinBox* Count(const char* name, const char* label, const char* caption, bool shown, IntOf value) {
    auto* spin = Named(new QSpinBox(Parent()), name);
    // QSpinBox clamps a filled value into 0..999. For example, a record value of 1200 shows as 999
    // and reads back as 999.
    spin->setRange(0, 999);
    spin->setMaximumWidth(90);
    auto* caption_ = Named(new QLabel(Parent()), label);
    SetBaseText(caption_, U(caption));
    Add(spin, caption_);
    spin->setVisible(shown);
    caption_->setVisible(shown);
    d_.fill_.push_back([spin, value](R& r) { spin->setValue(value(r)); });
    d_.read_.push_back([spin, value](R& r) { value(r) = spin->value(); });
    return spin;
  }

  // Each radio is named name+"Item"+i, and its button id equals its item index. Radio's mapped
  // values and RadioBool's trueItem both rely on those ids.
  QButtonGroup* RadioBox(const char* name, const char* caption, std::initializer_list<const char*> items, bool shown) {
    auto* box = Named(new QGroupBox(Parent()), name);
    SetBaseText(box, U(caption));
    auto* column = new QVBoxLayout(box);
    auto* buttons = new QButtonGroup(box);
    int i = 0;
    for (const char* item : items) {
      auto* radio = Named(new QRadioButton(box), QStringLiteral("%1Item%2").arg(QLatin1String(name)).arg(i));
      SetBaseText(radio, U(item));
      column->addWidget(radio);
      buttons->addButton(radio, i++);
    }
    Add(box, nullptr);
    box->setVisible(shown);
    return buttons;
  }

  // A folder edit with its ellipsis button.
  QLineEdit* FolderEdit(const char* name, QPushButton** button) {
    // Registers no fill or read closure, so the caller must bind the edit itself. The button is
    // named name+"Button".
    auto* row = new QWidget(Parent());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = Named(new QLineEdit(row), name);
    *button = Named(new QPushButton(QStringLiteral("..."), row), QStringLiteral("%1Button").arg(QLatin1String(name)));
    layout->addWidget(edit, 1);
    (*button)->setMaximumWidth(32);
    layout->addWidget(*button);
    Add(row, nullptr);
    return edit;
  }

  // Controls go into the open group, or into the page when no group is open.
  QWidget* Parent() const { return group_ ? static_cast<QWidget*>(group_) : page_; }
  QVBoxLayout* PageLayout() const { return pageLayout_; }

  void Add(QWidget* field, QLabel* label) {
    if (group_) {
      if (label)
        form_->addRow(label, field);
      else
        form_->addRow(field);
    } else {
      if (label) pageLayout_->addWidget(label);
      pageLayout_->addWidget(field);
    }
  }

 private:
  TfmOptions& d_;
  QWidget* page_ = nullptr;
  QVBoxLayout* pageLayout_ = nullptr;
  QGroupBox* group_ = nullptr;
  QFormLayout* form_ = nullptr;
};

TfmOptions::TfmOptions(Prompter& prompt, TextsOfLanguage textsOf, QStringList languageNames, QWidget* owner)
    : QDialog(owner), prompt_(prompt), textsOf_(std::move(textsOf)) {
  setObjectName(QString::fromLatin1(kWindow));
  SetBaseText(this, QStringLiteral("Настройки"));
  // The opener used on OK for a changed textures folder. AcceptOptions catches the
  // EFacturaDatabase it may throw.
  openCatalogue_ = [](const QString& folder) { return std::make_unique<TDMFactura>(folder); };
  auto* layout = new QVBoxLayout(this);
  cxPageControl1 = Named(new QTabWidget(this), "cxPageControl1");
  layout->addWidget(cxPageControl1, 1);
  Builder b(*this);

  // Controls built with shown set to false stay hidden but keep their closures. Their values
  // therefore still pass from Fill through Record unchanged.
  b.Page(cxPageControl1, kPages[0]);
  b.Radio("RGTypeRaskroy", "Способ раскроя полотен",
          {"Раскрой с лицевой стороны полотна", "Раскрой с изнаночной стороны полотна"}, false,
          [](R& r) -> int& { return r.Program.TypeRaskroy; });
  b.Radio("RGTypeKoef", "Отображение %-та растяжения", {"коэффициентом (10%=0.1)", "процентом (10%=10%)"}, false,
          [](R& r) -> int& { return r.Program.KoefType; });
  b.Group(kSavingGroup, "Сохранения", false);
  b.Check("CBSaveLogoProizInFile", "Сохранять логотип производителя в файл", false,
          [](R& r) -> bool& { return r.Program.SaveLogoProiz; });
  b.Check("CBSaveLogoDialerInFile", "Сохранять логотип дилера в файл", false,
          [](R& r) -> bool& { return r.Program.SaveLogoDialer; });
  b.Check("CBChangeDialerLogo", "Разрешить дилеру изменять логотип", false,
          [](R& r) -> bool& { return r.Program.DialerChange; });
  b.Group(kOtherGroup, "Прочее");
  b.Check("CBAllLineInTreView", "Не повторять диагонали в дереве размеров", true,
          [](R& r) -> bool& { return r.NoRepeatedDiagonals; });
  b.Check("CBViewProcessGreateListDiagonal", "Показывать процесс построения дерева диагоналей", true,
          [](R& r) -> bool& { return r.Program.ViewProcessGreateListDiagonal; });
  b.Check("CBShowErrorTriangle", "Выводить сообщение об ошибках в треугольниках", true,
          [](R& r) -> bool& { return r.Program.ErrorTriangle; });
  b.Check("CBUserArticul", "Ручной ввод артикула", false, [](R& r) -> bool& { return r.Program.EnterArticul; });
  b.Check("cxCBDialogSaveLines", "Выводить сообщение о сохранении размеров", true,
          [](R& r) -> bool& { return r.Program.DialogSaveLines; });
  b.Check("cxCBEditKXY", "Разрешить изменять коэффициент усадки", false,
          [](R& r) -> bool& { return r.Program.DealerEditKXY; });
  b.EndPage();

  b.Page(cxPageControl1, kPages[1]);
  b.Group(kSamePointsGroup, "Удаление одинаковых точек", false);
  b.Check("cxCBDelPoint", "Удалять точки которые отличаются всего на ", false,
          [](R& r) -> bool& { return r.Program.ErrorQDelPoint; });
  // This edit has no caption. The checkbox above names its value.
  b.Number("cxTEDelPointVal", nullptr, "", "см", false, [](R& r) -> QString& { return r.ErrorVDelPoint; });
  b.Group("cxGroupBox4", "Настройки погрешности");
  b.Number(kMaxError, kMaxErrorLabel, "Максимальная погрешность", "%", true,
           [](R& r) -> QString& { return r.ErrorMax; });
  b.Radio("RGTypeError", "Тип погрешности", {"Общая", "Средняя", "Максимальная"}, true,
          [](R& r) -> int& { return r.Program.ErrorType; });
  b.Check("CBPrintError", "Выводить на печать сообщение о погрешности", true,
          [](R& r) -> bool& { return r.Program.ErrorPrint; });
  b.Group("cxGroupBox5", "Автоматический расчет криволинейности", false);
  b.Number("TEArcMaxLine", kArcMaxSegmentLabel, "Максимальная длина отрезка", nullptr, false,
           [](R& r) -> QString& { return r.ArcMaxLine; });
  b.Number("TEArcMaxAngle", kArcMaxAngleLabel, "Максимальный угол в градусах", nullptr, false,
           [](R& r) -> QString& { return r.ArcMaxAngle; });
  b.Number("TEArcMinPoint", kArcMinSegmentsLabel, "Минимальное кол-во отрезков", nullptr, false,
           [](R& r) -> QString& { return r.ArcMinPoint; });
  b.Check("CBUseAutoCurv", "Использовать алгоритм автоматического расчета кривых", false,
          [](R& r) -> bool& { return r.ArcPerimUses; });
  b.EndPage();

  b.Page(cxPageControl1, kPages[2]);
  b.Radio("RGTypeCalcUsadca", "Способ расчета растяжения полотна", {"H*(1+P) -> 200*1.1=220", "H/(1-P) -> 200/0.9=222"},
          false, [](R& r) -> int& { return r.Program.TypeCalcUsadca; });
  b.Group("cxGroupBox6", "Площадь", false);
  b.Check("CBVisibleRealPlochad", "Отображать реальную площадь", false,
          [](R& r) -> bool& { return r.Program.VisibleRealPlochad; });
  b.Number("cxTENotPayS", kUnpaidAreaLabel, "Не оплачиваемая площадь обрезков до", "кв. м.", false,
           [](R& r) -> QString& { return r.NotPayS; });
  b.Number("cxTEProcPayPolotno", kPaidOffcutsLabel, "Процент оплачиваемых обрезков", "%", false,
           [](R& r) -> QString& { return r.ProcPay; });
  b.Check("CBIgnorPolMinWidth", "Исключать полотна с шириной < или =", false,
          [](R& r) -> bool& { return r.Program.IgnorPolMinWidth; });
  b.Number("EMinWidthPol", nullptr, "", "см", false, [](R& r) -> QString& { return r.MinWidthPol; });
  b.Group("cxGroupBox7", "Периметр");
  // Kept as a member because FollowPerimeterRounding reads it and it is connected below.
  CBRoundPerim = b.Check("CBRoundPerim", "Округлять периметр до длины целого багета", true,
                         [](R& r) -> bool& { return r.Program.RoundPerimetr; });
  b.Number(kMouldingLength, kMouldingLengthLabel, "Длина багета", "п. м.", true,
           [](R& r) -> QString& { return r.LenBaget; });
  b.Check(kRealPerimeter, "Отображать реальный периметр", true,
          [](R& r) -> bool& { return r.Program.VisibleRealPerim; });
  // Closes the group so the radio box sits on the page below the groups.
  b.NoGroup();
  b.Radio("RGVectorShov", "Визуальное расположение швов", {"Горизонтально", "Вертикально"}, false,
          [](R& r) -> int& { return r.Program.TypeLineVector; });
  b.EndPage();

  b.Page(cxPageControl1, kPages[3]);
  // Zahvat2cm being true checks the first item.
  b.RadioBool(
      "RGZahvatOtstup", "Вариант сохранения каждого полотна отдельно",
      {"Захватывать по 2 см у соседних полотен", "Отступать по 2 см от краев полотна"}, true,
      [](R& r) -> bool& { return r.Program.Zahvat2cm; }, 0);
  b.RadioBool(
      "RGResolution", "Резолюция эскиза", {"Эскиз со сжатой резолюцией", "Эскиз с оригинальной резолюцией"}, true,
      [](R& r) -> bool& { return r.Program.OregResolution; }, 1);
  b.Group("cxGroupBox8", "Настройки сохранения");
  b.Check("CBDrawShovSaveART", "Рисовать швы при сохранении", true,
          [](R& r) -> bool& { return r.Program.DrawShovART; });
  b.Check("CBDrawInfoART", "Выводить информацию в левом верхнем углу", true,
          [](R& r) -> bool& { return r.Program.DrawInfoART; });
  // FormatBMP being true checks the uncompressed BMP item.
  b.RadioBool(
      "RGFormatSaveART", "Формат для сохранения", {"Без сжатия (BMP)", "Со сжатием (JPEG)"}, true,
      [](R& r) -> bool& { return r.Program.FormatBMP; }, 0);
  b.Group("cxGroupBox9", "Отображение картинки");
  b.Check("CBTransperentImage", "Делать прозрачной картинку на цветных фактурах", true,
          [](R& r) -> bool& { return r.Program.TransperentImageColorFact; });
  b.EndPage();

  // The print page holds a nested tab widget. Calling Page on that widget makes kPages[6] and
  // kPages[7] its tabs, and the builder switches to those sub-pages.
  QWidget* printPage = b.Page(cxPageControl1, kPages[4]);
  cxPageControl2 = Named(new QTabWidget(printPage), "cxPageControl2");
  b.PageLayout()->addWidget(cxPageControl2);
  b.Page(cxPageControl2, kPages[6]);
  b.Group("cxGroupBox10", "Бланк для клиента");
  b.Check("CBPrintBaseGraph", "Печатать базовый чертеж (без доп.форм)", true,
          [](R& r) -> bool& { return r.Program.PrintClientBaseGraph; });
  b.Group("cxGroupBox11", "Бланк для производства", false);
  b.Check("CBRotateEndPolotno", "Переворачивать на 180 градусов последнее полотно", false,
          [](R& r) -> bool& { return r.Program.PrintProizvRotate; });
  b.Radio("RGTypeNamePolotna", "Нумерация полотен", {"Сверху вниз", "Снизу вверх"}, false,
          [](R& r) -> int& { return r.Program.TypeNamePolotna; });
  b.Radio("RGTypeSortXY", "Способ сортировки координат",
          {"По часовой стрелке", "По убыванию вдоль оси OY", "По возрастанию вдоль оси OX"}, false,
          [](R& r) -> int& { return r.Program.TypeSortXY; });
  b.Radio("cxRGPositionXY", "Расположение нулевой точки",
          {"Левый нижний угол", "Левый верхний угол", "Правый нижний угол", "Правый верхний угол"}, false,
          [](R& r) -> int& { return r.Program.PositionXY; });
  b.Group("cxGroupBox12", "Количество печатаемых копий");
  b.Count(kClientCopies, kClientCopiesLabel, "Бланк для клиента", true,
          [](R& r) -> int& { return r.Program.CountPrintClient; });
  b.Count(kProductionCopies, kProductionCopiesLabel, "Бланк для производства", false,
          [](R& r) -> int& { return r.Program.CountPrintProizv; });
  b.NoGroup();
  // Kept as a member because FollowPrinterChoice reads it and it is connected below.
  cxCBViewDialogSelectPrinter = b.Check("cxCBViewDialogSelectPrinter", "Выводить диалоговое окно для выбора принтера",
                                        true, [](R& r) -> bool& { return r.Program.UsePrintDialog; });
  b.EndPage();

  QWidget* templatesPage = b.Page(cxPageControl2, kPages[7]);
  auto* typeLabel = Named(new QLabel(templatesPage), "cxLabel8");
  SetBaseText(typeLabel, QStringLiteral("Тип печатной формы:"));
  b.PageLayout()->addWidget(typeLabel);
  CBPrintShablon = Named(new QComboBox(templatesPage), "CBPrintShablon");
  QStringList types, typeKeys;
  for (int i = 0; i < kOptionTemplateCount; ++i) {
    types << U(kTemplateTypes[i]);
    typeKeys << QString::fromLatin1(kTemplateTypeKeys[i]);
  }
  CBPrintShablon->addItems(types);
  // Pairs each item text with its key, in order, so the items can take the language's texts.
  SetBaseParts(CBPrintShablon, types, typeKeys);
  b.PageLayout()->addWidget(CBPrintShablon);
  // One stacked page per template, switched through the combo box by ShowChosenTemplate.
  cxPageControl3 = Named(new QStackedWidget(templatesPage), "cxPageControl3");
  b.PageLayout()->addWidget(cxPageControl3, 1);
  for (int i = 0; i < kOptionTemplateCount; ++i) {
    auto* page = new QWidget(cxPageControl3);
    auto* column = new QVBoxLayout(page);
    auto* titleLabel = Named(new QLabel(page), QStringLiteral("cxLabelTitle%1").arg(i));
    SetBaseText(titleLabel, QStringLiteral("Название (печатается в правом верхнем углу):"), QStringLiteral("cxLabel9"));
    auto* title = Named(new QLineEdit(page), kTemplateEdits[i][0]);
    auto* linesLabel = Named(new QLabel(page), QStringLiteral("cxLabelLines%1").arg(i));
    SetBaseText(linesLabel, QStringLiteral("Шаблон (печатается в конце листа):"), QStringLiteral("cxLabel10"));
    auto* memo = Named(new QPlainTextEdit(page), kTemplateEdits[i][1]);
    column->addWidget(titleLabel);
    column->addWidget(title);
    column->addWidget(linesLabel);
    column->addWidget(memo, 1);
    cxPageControl3->addWidget(page);
    const auto at = static_cast<size_t>(i);
    // A memo left alone gives its lines back exactly as they came (an empty last
    // line, for one, has no text of its own to come back from).
    fill_.push_back([this, title, memo, at](R& r) {
      title->setText(r.Templates[at].Title);
      memo->clear();
      for (const QString& line : r.Templates[at].Lines) memo->appendPlainText(line);
      // Appending marks the document as modified, so the flag is cleared here. Only edits by the
      // user then count as changes.
      memo->document()->setModified(false);
      // The exact list is kept so an untouched memo can return it as is.
      templateLines_[at] = r.Templates[at].Lines;
    });
    read_.push_back([this, title, memo, at](R& r) {
      r.Templates[at].Title = title->text();
      const QString text = memo->toPlainText();
      // Without this, a template of lines {""} would show as an empty memo and read back as no
      // lines.
      if (!memo->document()->isModified())
        r.Templates[at].Lines = templateLines_[at];
      else
        r.Templates[at].Lines = text.isEmpty() ? QStringList() : text.split(u'\n');
    });
  }
  // The templates tab is hidden, yet its closures still fill and read, so the templates come back
  // unchanged.
  cxPageControl2->setTabVisible(1, false);
  b.EndPage();

  b.Page(cxPageControl1, kPages[5]);
  b.Group("cxGroupBox13", "Путь к файлу настроек");
  QPushButton* settingsButton = nullptr;
  cxBEPathSettings = b.FolderEdit("cxBEPathSettings", &settingsButton);
  // Read-only, so the settings folder changes only through the folder picker.
  cxBEPathSettings->setReadOnly(true);
  b.Group("cxGroupBox14", "Путь к Базе Данных");
  QPushButton* facturaButton = nullptr;
  cxBEPathFactura = b.FolderEdit("cxBEPathFactura", &facturaButton);
  b.Group("cxGroupBox15", "Изменить язык/Change the language");
  // The names are listed in language order: combo index i stands for language number i+1.
  siLangCombo1 = Named(new QComboBox(b.Parent()), "siLangCombo1");
  siLangCombo1->addItems(languageNames);
  b.Add(siLangCombo1, nullptr);
  // Hidden group holding the prices, with their values passed through the record.
  b.Group("cxGroupBox16", "Изменить язык/Change the language", false);
  b.Number("TEPointPrice", "cxLabel11", "Выкройка", nullptr, false, [](R& r) -> QString& { return r.Prices[0]; });
  b.Number("TEShovPrice", "cxLabel12", "Швы", nullptr, false, [](R& r) -> QString& { return r.Prices[1]; });
  b.Number("TEGarpunPrice", "cxLabel13", "Гарпун", nullptr, false, [](R& r) -> QString& { return r.Prices[2]; });
  b.EndPage();
  // The folder edits and the language combo get their closures here, because FolderEdit and a
  // plain combo register none.
  fill_.push_back([this](R& r) {
    cxBEPathSettings->setText(r.SettingsDir);
    cxBEPathFactura->setText(r.FacturaDir);
  });
  read_.push_back([this](R& r) {
    r.SettingsDir = cxBEPathSettings->text();
    r.FacturaDir = cxBEPathFactura->text();
    // An empty combo has index -1 and would give language 0.
    r.Language = siLangCombo1->currentIndex() + 1;
  });

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  auto* ok = Named(new QPushButton(this), "cxBOk");
  SetBaseText(ok, QStringLiteral("Ok"));
  ok->setDefault(true);
  auto* cancel = Named(new QPushButton(this), "cxBCancel");
  SetBaseText(cancel, QStringLiteral("Отмена"));
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  layout->addLayout(bottom);

  connect(ok, &QPushButton::clicked, this, &TfmOptions::AcceptOptions);
  connect(cancel, &QPushButton::clicked, this, &TfmOptions::CancelOptions);
  connect(CBRoundPerim, &QCheckBox::clicked, this, &TfmOptions::FollowPerimeterRounding);
  connect(cxCBViewDialogSelectPrinter, &QCheckBox::clicked, this, &TfmOptions::FollowPrinterChoice);
  connect(settingsButton, &QPushButton::clicked, this, &TfmOptions::ChooseSettingsFolder);
  connect(facturaButton, &QPushButton::clicked, this, &TfmOptions::ChooseTexturesFolder);
  // activated fires only on a user's choice. Fill's setCurrentIndex therefore does not retranslate
  // through this slot.
  connect(siLangCombo1, &QComboBox::activated, this, &TfmOptions::ShowChosenLanguage);
  // currentIndexChanged also fires when Fill resets the index, which keeps the stacked page in
  // step.
  connect(CBPrintShablon, &QComboBox::currentIndexChanged, this, &TfmOptions::ShowChosenTemplate);
  resize(560, 520);
}

TfmOptions::~TfmOptions() = default;

QString TfmOptions::Text(const char* key) const {
  // Uses the language picked in the combo, not the one in force, so prompts match the texts on
  // screen.
  const int language = siLangCombo1->currentIndex() + 1;
  return textsOf_(language)(QString::fromLatin1(key));
}

void TfmOptions::Fill(const OptionsRecord& record) {
  // The closures take a non-const record, so they get a copy.
  OptionsRecord r = record;
  for (const auto& fill : fill_) fill(r);
  // Each run opens on the first template.
  CBPrintShablon->setCurrentIndex(0);
  cxPageControl3->setCurrentIndex(0);
  activeLanguage_ = record.Language;
  facturaDirInForce_ = record.FacturaDir;
  // Language number n selects combo index n-1.
  siLangCombo1->setCurrentIndex(record.Language - 1);
  // Drops a catalogue left over from an earlier run.
  newCatalogue_.reset();
  ApplyLanguage(activeLanguage_);
}

OptionsRecord TfmOptions::Record() const {
  OptionsRecord r;
  // Runs over a default record, so any field no read closure sets keeps its default value rather
  // than the filled one.
  for (const auto& read : read_) read(r);
  return r;
}

// Hands over ownership; a second call returns null.
std::unique_ptr<TDMFactura> TfmOptions::TakeNewCatalogue() { return std::move(newCatalogue_); }

void TfmOptions::ApplyLanguage(int language) {
  const TextOf textOf = textsOf_(language);
  // Tab captions are not widget texts, so they are set separately after the widget texts.
  ApplyTexts(this, textOf);
  for (QTabWidget* tabs : {cxPageControl1, cxPageControl2}) {
    for (int i = 0; i < tabs->count(); ++i) {
      const QString name = tabs->widget(i)->objectName();
      // Looks the text up by page object name. An empty text falls back to the built-in caption.
      QString text = textOf(name);
      for (const auto& caption : kPageCaptions)
        if (text.isEmpty() && name == QLatin1String(caption[0])) text = U(caption[1]);
      tabs->setTabText(i, text);
    }
  }
}

void TfmOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base show, on every show.
  FormShow();
}

void TfmOptions::FormShow() {
  // Always opens on the first tab, and enables the moulding controls to match the rounding
  // checkbox.
  cxPageControl1->setCurrentIndex(0);
  FollowPerimeterRounding();
}

void TfmOptions::FollowPerimeterRounding() {
  // With rounding unchecked, the moulding length and the real perimeter checkbox are disabled.
  const bool on = CBRoundPerim->isChecked();
  for (const char* name : {kMouldingLength, kRealPerimeter})
    findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(on);
}

void TfmOptions::FollowPrinterChoice() {
  // The copy counts are enabled only while the printer-choice dialog is turned off.
  const bool on = !cxCBViewDialogSelectPrinter->isChecked();
  for (const char* name : {kClientCopiesLabel, kClientCopies, kProductionCopiesLabel, kProductionCopies})
    findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(on);
}

void TfmOptions::ChooseSettingsFolder() { ChooseFolder(cxBEPathSettings, "IDS_0"); }

void TfmOptions::ChooseTexturesFolder() { ChooseFolder(cxBEPathFactura, "IDS_4"); }

// A chosen folder only goes into its edit; it takes effect when OK stores it.
void TfmOptions::ChooseFolder(QLineEdit* edit, const char* captionKey) {
  FileRequest request;
  request.mode = FileRequest::Mode::Directory;
  request.caption = Text(captionKey);
  request.directory = edit->text();
  // A cancelled request leaves the edit as it was.
  if (const std::optional<QString> folder = prompt_.AskFile(request)) edit->setText(*folder);
}

void TfmOptions::ShowChosenLanguage() { ApplyLanguage(siLangCombo1->currentIndex() + 1); }

void TfmOptions::ShowChosenTemplate() {
  // A cleared combo has index -1, which the stacked widget must not be given.
  if (CBPrintShablon->currentIndex() >= 0) cxPageControl3->setCurrentIndex(CBPrintShablon->currentIndex());
}

void TfmOptions::AcceptOptions() {
  const OptionsRecord r = Record();
  // On a bad number the dialog stays open and focus moves to the offending edit. The message names
  // the field by its label's current text, so it is in the language on screen.
  if (const auto bad = FirstBadNumber(r)) {
    const bool error = bad->Field == OptionsNumberField::ErrorMax;
    const QString field =
        findChild<QLabel*>(QString::fromLatin1(error ? kMaxErrorLabel : kMouldingLengthLabel))->text();
    prompt_.Warning(Text(bad->NotANumber ? "IDS_NotANumber" : "IDS_NotAboveZero").arg(field), Text("IDS_Attention"));
    findChild<QLineEdit*>(QString::fromLatin1(error ? kMaxError : kMouldingLength))->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Cleared first, so a failed open leaves no catalogue behind.
  newCatalogue_.reset();
  // A catalogue is opened only when the folder differs from the one given to Fill.
  if (r.FacturaDir != facturaDirInForce_) {
    try {
      newCatalogue_ = openCatalogue_(r.FacturaDir);
    } catch (const EFacturaDatabase& e) {
      prompt_.Error(Text("IDS_BadFacturaDir").arg(r.FacturaDir) + QStringLiteral("\n") + e.Text(), Text("IDS_Error"));
      return;
    }
  }
  accept();
}

void TfmOptions::CancelOptions() { reject(); }

void TfmOptions::reject() {
  // Undoes any texts previewed from the combo. Both the cancel button and Escape reach this, and
  // any opened catalogue is dropped.
  ApplyLanguage(activeLanguage_);
  newCatalogue_.reset();
  QDialog::reject();
}

}  // namespace quodrel
