// The art-print tab: its bars as the window shows them, and the art page's
// handler of each button.

#include "ui/pages/art_page_controls.h"

#include <QDoubleSpinBox>

#include "ui/pages/art_page.h"
#include "ui/widgets/real_spin_box.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

using namespace art_controls;

namespace {

constexpr auto kSmall = RibbonItemSize::Small;

QString T(const char* text) { return QString::fromUtf8(text); }
QString N(const char* name) { return QString::fromLatin1(name); }

// The edits no wider than their values need: sizes and offsets in centimetres,
// the turn in degrees, the sides by their corners' names.
constexpr int kSizeEditWidth = 70;
constexpr int kTurnEditWidth = 60;
constexpr int kSideEditWidth = 56;

QDoubleSpinBox* RealSpin(double minimum, double maximum, int width) {
  auto* spin = new QDoubleSpinBox;
  spin->setRange(minimum, maximum);
  spin->setDecimals(1);
  spin->setFixedWidth(width);
  return spin;
}

// A size edit: its value as the image has it, unrounded after a handle drag.
QDoubleSpinBox* SizeSpin() {
  auto* spin = new RealSpinBox;
  spin->setRange(-1e9, 1e9);
  spin->setFixedWidth(kSizeEditWidth);
  return spin;
}

}  // namespace

int AddArtTab(RibbonWidget& r) {
  const int tab = r.AddTab(N(kTab), T("Арт-печать"));
  // The zoom commands are on the status bar's chart bar too, which the first window shows.
  r.AddAction(N(kZoomIn), T("Увеличить"));
  r.AddAction(N(kZoomOut), T("Уменьшить"));
  r.AddAction(N(kZoomAll), T("Весь чертеж"));
  return tab;
}

void BuildArtTab(RibbonWidget& r, int tab) {
  // The tab's groups fit a window of 1,100 pixels: its captions a point smaller,
  // the small items three to a column (the turn beside the offsets), the edits no
  // wider than their values need, and the comment group's title on two lines.
  r.CompactTab(tab);
  QWidget* g = r.AddGroup(tab, N(kImageBar), T("Картинка"));
  r.AddButton(g, N(kLoadImage), T("Загрузить"));
  r.AddButton(g, N(kDeleteImage), T("Удалить"), kSmall);
  r.AddButton(g, N(kLayerUp), T("На уровень выше"), kSmall);
  r.AddButton(g, N(kLayerDown), T("На уровень ниже"), kSmall);
  QAction* save = r.AddButton(g, N(kSaveRaster), T("Сохранить"));
  r.AddVariant(save, N(kSaveWhole), T("Весь чертеж (не растянутый)"));
  r.AddVariant(save, N(kSaveWholeStretched), T("Весь чертеж (растянутый)"));
  r.AddVariant(save, N(kSavePerSheet), T("Каждое полотно отдельно (не растянутые)"));
  r.AddVariant(save, N(kSavePerSheetStretched), T("Каждое полотно отдельно (растянутые)"));

  g = r.AddGroup(tab, N(kOperationsBar), T("Операции с картинкой"));
  r.AddEditor(g, N(kWidth), T("Ширина"), SizeSpin());
  r.AddEditor(g, N(kHeight), T("Высота"), SizeSpin());
  r.AddButton(g, N(kProportions), T("Пропорционально"), kSmall, true);
  r.AddColumnBreak(g);
  r.AddButton(g, N(kRotateTool), T("Повернуть"), kSmall, true);
  r.AddButton(g, N(kCropTool), T("Обрезать"), kSmall);
  r.AddButton(g, N(kTransparent), T("Прозрачность"), kSmall, true);
  r.AddColumnBreak(g);
  r.AddButton(g, N(kMirrorImage), T("Отразить картинку"), kSmall);
  r.AddButton(g, N(kMirrorView), T("Отразить чертеж"), kSmall, true);
  r.AddButton(g, N(kCentre), T("По центру"), kSmall);
  r.AddColumnBreak(g);
  // Editable: a side can be typed, or emptied to drop the anchor.
  r.AddCombo(g, N(kAnchorSides[0]), T("Сторона 1"), true, kSideEditWidth);
  r.AddCombo(g, N(kAnchorSides[1]), T("Сторона 2"), true, kSideEditWidth);
  r.AddColumnBreak(g);
  r.AddEditor(g, N(kAnchorOffsets[0]), T("Отступ 1"), RealSpin(-1e9, 1e9, kSizeEditWidth));
  r.AddEditor(g, N(kAnchorOffsets[1]), T("Отступ 2"), RealSpin(-1e9, 1e9, kSizeEditWidth));
  r.AddEditor(g, N(kRotation), T("Повернуть"), RealSpin(-360, 360, kTurnEditWidth));

  g = r.AddGroup(tab, N(kCommentBar), T("Комментарий для фотопечати"));
  r.WrapGroupTitle(g);
  r.AddButton(g, N(kClientComment), T("Для клиента"), kSmall);
  r.AddButton(g, N(kProductionComment), T("Для производителя"), kSmall);

  g = r.AddGroup(tab, N(kZoomBar), T("Масштаб"));
  for (const char* zoom : {kZoomIn, kZoomOut, kZoomAll}) r.AddLink(g, r.Action(N(zoom)), kSmall);
}

std::vector<RibbonCommand> ArtPage::Commands() {
  return {
      {kSaveRaster, [this] { SaveArtRaster(false, false); }},
      {kSaveWhole, [this] { SaveArtRaster(false, false); }},
      {kSaveWholeStretched, [this] { SaveArtRaster(false, true); }},
      {kSavePerSheet, [this] { SaveArtRaster(true, false); }},
      {kSavePerSheetStretched, [this] { SaveArtRaster(true, true); }},
      {kCropTool, [this] { CropSelectedImage(); }},
      // The images and their ribbon controls.
      {kLoadImage, [this] { LoadImage(); }},
      {kDeleteImage, [this] { DeleteImage(); }},
      {kMirrorImage, [this] { MirrorImage(); }},
      {kLayerUp, [this] { MoveLayer(true); }},
      {kLayerDown, [this] { MoveLayer(false); }},
      {kCentre, [this] { CentreImage(); }},
      {kProportions, [this] { KeepProportions(); }},
      {kTransparent, [this] { ToggleTransparency(); }},
      {kClientComment, [this] { EditComments(true); }},
      {kProductionComment, [this] { EditComments(false); }},
      {kMirrorView, [this] { ToggleViewMirror(); }},
  };
}

}  // namespace quodrel
