#include "cutting/calc_raskroy.h"

#include <algorithm>

#include "cutting/layout_options.h"
#include "cutting/first_seam.h"
#include "cutting/layout_frame.h"
#include "cutting/layout_measures.h"
#include "cutting/pay_area.h"
#include "cutting/ring_crossings.h"
#include "cutting/seam_lines.h"
#include "cutting/seam_walk.h"
#include "cutting/strip_bands.h"
#include "cutting/strip_factura.h"
#include "cutting/strip_frames.h"
#include "cutting/strip_labels.h"
#include "cutting/strip_optimizer.h"
#include "cutting/strip_width.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "cutting/cutting_results.h"
#include "cutting/layout_choices.h"
#include "geometry/ceiling_region.h"
#include "geometry/lamp.h"
#include "settings/material_arrays.h"

namespace quodrel {

namespace {

constexpr int kCaptionWarning = 0;    // "Предупреждение"
constexpr int kCaptionAttention = 5;  // "Внимание"
constexpr int kMessageKoefTooLarge = 22;  // "Задан слишком большой коэффициент растяжения!"
constexpr int kMessageTextureWidth = 30;  // "Выбранная фактура: %s\nШирина полотна: %s см"
constexpr int kMessageSideMissing = 88;  // "Сторона с углом %s отсутствует! ..."
constexpr char kDefaultSide[] = "AB";

enum class RunResult { Done, SideMissing, TooManyStrips };

// The strips take the entries of the texture list (the switch down, automatic seams).
bool IsMultiFacturaLayout(const LayoutSource& src) { return src.Choices.MultiFacturaMode && !src.Choices.UserSeams; }

// One run of the layout for one reference side, from the contour with shapes and
// the layout choices.
class LayoutRun {
 public:
  LayoutRun(const LayoutSource& src, LayoutTarget& out, const CuttingParams& params, const ShrinkKoefs& k, double w,
            const std::vector<double>& widths)
      : src_(src),
        out_(out),
        p_(params),
        k_(k),
        w_(w),
        rollWidth_(src.Material->Width),
        multi_(IsMultiFacturaLayout(src)),
        widths_(widths) {}

  RunResult Run(const std::string& side, std::string& missingName) {
    PrepareContour();
    ReferenceSide ref = FindReferenceSide(*named_, side, TextToFloat(src_.Choices.OtstupP1Text),
                                          TextToFloat(src_.Choices.OtstupP2Text));
    if (!ref.Found()) {
      missingName = ref.MissingName;
      return RunResult::SideMissing;
    }
    TurnIntoLayoutFrame(ref);
    return LayStrips(ref) ? RunResult::Done : RunResult::TooManyStrips;
  }

  // The copy of the contour and the empty seam-point list, as a run leaves them
  // when the side is missing.
  std::unique_ptr<CPointArray> TakeContour() { return std::move(named_); }
  std::unique_ptr<CPointArray> TakeSeamPoints() { return std::move(seamPoints_); }

  bool PayAreaComputed() const { return payComputed_; }

 private:
  // A fresh copy of the contour with shapes, the inner contours' corners named on
  // from the outline; the ceiling the strips are cut from, the same without its
  // needles; the seam points named on from them.
  void PrepareContour() {
    named_ = LayoutInput(*src_.ShapesContour);
    lastName_ = named_->RenameFrom(named_->GetCount() - 1);
    contour_ = LayoutCeiling(*named_);
    seamPoints_ = std::make_unique<CPointArray>(lastName_);
  }

  // The ceiling as the layout frame rounds it gets a corner where a ring crosses
  // itself, named on after the corners; the seam points are named on from those.
  void CornerCrossings() { seamPoints_ = std::make_unique<CPointArray>(CornerSelfCrossings(*contour_, lastName_)); }

  // The turn that lays the strips along X, and half a turn more when the reference
  // point lies in the lower half.
  void TurnIntoLayoutFrame(ReferenceSide& ref) {
    inner_ = CopyInnerContours(src_.InnerContours);
    lamps_ = CopyLampGroups(src_.LampGroups);
    up_ = src_.UpVector;
    const LayoutObjects objects{contour_.get(), inner_.get(), lamps_.get(), &up_};
    const double angle = LayoutAngle(src_.Choices.PlacementType, ref.S1, ref.S2);
    TurnLayoutObjects(objects, angle);
    TurnLayoutObjects({named_.get()}, angle);
    ref.S1.Rotate(angle, false);
    ref.S2.Rotate(angle, false);
    if (NeedsHalfTurn(*contour_, ref.S1)) {
      TurnLayoutObjects(objects, -180);
      TurnLayoutObjects({named_.get()}, -180);
      ref.S1.Rotate(-180, false);
      ref.S2.Rotate(-180, false);
    }
  }

  // The first seam, the seam walk, the strips and their labels, the strip frames and
  // totals, the seam lines, the area to pay and the seam length; false, with the
  // target untouched, when the walk could not cross the ceiling (more strips than
  // any room takes).
  bool LayStrips(const ReferenceSide& ref) {
    CFloatPoint min, max;
    contour_->BoundingBox(min, max);
    const SeamShift shift = ReadSeamShift(src_.Choices.OtstupUpText, src_.Choices.OtstupDownText);
    const double offset = ReduceSeamOffset(shift.Offset, w_);
    double y0 = FirstSeamY({src_.Choices.PlacementType, ref.S1.Y, ref.P1->Y, ref.P2->Y, min.Y, max.Y, w_});
    y0 += shift.Up ? offset : -offset;
    contour_->RoundCoords(-2);
    named_->RoundCoords(-2);
    CornerCrossings();
    y0 = RoundTo(y0, -2);
    contour_->BoundingBox(min, max);

    // Several textures: the first texture's strip starts the walk from the end it is
    // bound to.
    const bool up = multi_ && src_.Choices.MultiFacturaBinding == 1;
    const double width0 = multi_ && !widths_.empty() ? widths_.front() : w_;
    const double start = up ? StartBelowCeiling(y0, min.Y, width0) : StartAboveCeiling(y0, max.Y, width0);
    CeilingRegion region(*contour_, kHolesMeetInLayout);
    const SeamWalk walk = WalkSeams(region, start, {w_, multi_ ? &widths_ : nullptr, up}, *seamPoints_);
    if (!walk.Complete) return false;
    const std::vector<SeamStep>& steps = walk.Steps;
    OrderSeamPoints(*seamPoints_);
    region.NameCrossings(*seamPoints_);

    StripBandsInput bands{&region, seamPoints_.get(),   BandHeights(*seamPoints_, walk), w_, w_, w_,
                          {},      p_.PrintProizvRotate};
    if (multi_) {
      const std::vector<BandFilm> films = BandFilms(steps, bands.Heights, up);
      bands.HTop = films.front().Height;
      bands.HBottom = films.back().Height;
      for (const BandFilm& f : films) bands.BandTextures.push_back(f.Texture);
    }
    StripPieces strips = MakeStripPieces(bands);
    RemoveFlatPieces(strips, p_.IgnorPolMinWidth, p_.MinWidthPol);

    auto raskroyPoints = std::make_unique<CFloatPointArray>();
    auto polotnoPoints = std::make_unique<CFloatPointArray>();
    auto polotnoPieces = std::make_unique<CFloatPointArrayArray>();
    MakeStripLabels(strips.Pieces, k_.Kx, k_.Ky, p_.TypeCalcUsadca,
                    {raskroyPoints.get(), polotnoPoints.get(), polotnoPieces.get()});
    auto sheets = std::make_unique<CFloatPointArrayArray>(&strips.Pieces);
    auto polotna = std::make_unique<CFloatPointArrayArray>();
    polotna->AppendAll(strips.Pieces);

    CuttingResults& out = out_.Cutting;
    const bool framesSkipped = (p_.SheetUnified || p_.SheetCoordTable) && p_.ActivePage != 3 && p_.ActivePage != 4;
    FilmTotals totals{out.PolotnaArea, out.FilmArea, out.FilmLength};
    // The bottom strip is turned whether or not the strips get their own frames.
    for (CFloatPointArray* piece : strips.TurnLater) piece->Rotate(180, false);
    std::vector<int>& textures = strips.Textures;
    auto stripFactura = std::make_unique<CIndexMultiFactureArray>();
    if (!framesSkipped) MakeStripFrames(*polotna, textures);
    // The entries go from the top strip down, or from the bottom strip up when the
    // first texture is bound to the bottom (the frames may have put the strips in
    // the other order).
    const bool reversedByFrames = !framesSkipped && p_.TypeNamePolotna == 1;
    if (multi_) IndexStripTextures(textures, *stripFactura, up != reversedByFrames);
    if (!framesSkipped && multi_)
      totals = ComputeTexturedTotals(*polotna, textures, src_.MultiFactura, rollWidth_,
                                     {k_.Kx, k_.Ky, p_.TypeCalcUsadca, false}, *stripFactura);
    else if (!framesSkipped)
      totals = ComputeFilmTotals(*polotna, rollWidth_);

    auto shovLines = GroupPointsByY(seamPoints_.get());
    double kx = k_.Kx;
    double ky = k_.Ky;
    if (p_.TypeLineVector == 1) {
      std::swap(kx, ky);
      TurnLayoutObjects({contour_.get(), inner_.get(), lamps_.get(), &up_}, -90);
      TurnLayoutObjects({named_.get()}, -90);
      raskroyPoints->Rotate(-90, false);
      shovLines->Rotate(-90, false);
      polotnoPoints->Rotate(-90, false);
      polotnoPieces->Rotate(-90, false);
      if (p_.SheetUnified) polotna->Rotate(-90, false);
    }

    // The drawing keeps every corner the user named; the measures take the ceiling
    // the strips were cut from.
    out_.ResultContour = std::move(named_);
    out_.RaskroyContour = std::move(seamPoints_);
    out_.RaskroyPoints = std::move(raskroyPoints);
    out_.ShovLines = std::move(shovLines);
    out.ClearLayout();
    out.IsRaskroyDone = true;
    out.ShrinkKoefX = kx;
    out.ShrinkKoefY = ky;
    out.RaskroyInnerContours = std::move(inner_);
    out.LampsLayout = std::move(lamps_);
    out.RaskroyUpVector = up_;
    out.Polotna = std::move(polotna);
    out.PolotnoSheets = std::move(sheets);
    out.PolotnoPoints = std::move(polotnoPoints);
    out.PolotnoPieces = std::move(polotnoPieces);
    out.StripFactura = std::move(stripFactura);
    out.PolotnaArea = totals.PolotnaArea;
    out.FilmArea = totals.FilmArea;
    out.FilmLength = totals.FilmLength;

    if (p_.ActivePage >= 3) {
      out.PayArea = ComputePayArea(
          {contour_.get(), kx, ky, p_.TypeCalcUsadca, out.PolotnaArea, src_.TotalArea, p_.NotPayS, p_.ProcPay});
      payComputed_ = true;
    }

    out.ShovLength =
        CalcShovLength({contour_.get(), out_.ShovLines.get(), kx, ky, p_.TypeCalcUsadca, p_.TypeLineVector});
    return true;
  }

  // The optimiser, the strips the by-strips sheet turns,
  // the strip frames and the order of the strips (the textures follow them).
  void MakeStripFrames(CFloatPointArrayArray& polotna, std::vector<int>& textures) const {
    if (src_.Choices.Optimize) {
      // Each piece, at film size, must fit the roll of its own texture.
      const auto roll = [&](int i) {
        const int t = static_cast<size_t>(i) < textures.size() ? textures[static_cast<size_t>(i)] : -1;
        return multi_ ? StripRollWidth(src_.MultiFactura, t, rollWidth_) : rollWidth_;
      };
      OptimizeStripRotation(polotna, {src_.KoefRasX, src_.KoefRasY, p_.TypeCalcUsadca, roll});
    }
    if (p_.ActivePage == 5 && p_.SheetByStrips) TurnCheckedStrips(polotna, p_.RotateStrips, p_.TypeNamePolotna == 1);
    const bool fromRight = (p_.TypeRaskroy == 0 && !src_.Inverted) || (p_.TypeRaskroy == 1 && src_.Inverted);
    PutStripsIntoFrames(polotna, {k_.Kx, k_.Ky, p_.TypeCalcUsadca, fromRight});
    if (p_.TypeNamePolotna == 1) {
      std::reverse(polotna.Entries().begin(), polotna.Entries().end());
      std::reverse(textures.begin(), textures.end());
    }
  }

  const LayoutSource& src_;
  LayoutTarget& out_;
  const CuttingParams& p_;
  const ShrinkKoefs k_;
  const double w_;
  const double rollWidth_;
  const bool multi_;                      // several textures
  const std::vector<double>& widths_;     // the entries' strip widths
  std::unique_ptr<CPointArray> named_;    // the contour with every corner
  std::string lastName_;                  // of its corners
  std::unique_ptr<CPointArray> contour_;  // the ceiling the strips are cut from
  std::unique_ptr<CPointArray> seamPoints_;
  std::unique_ptr<COptionPointArray> inner_;
  std::unique_ptr<CLampArrayArray> lamps_;
  CFloatPoint up_;
  bool payComputed_ = false;
};

bool PreconditionsHold(const LayoutSource& src) {
  return src.IsBuilt && src.ResultContour && !src.ResultContour->IsEmpty() && src.ShapesContour && src.Material &&
         src.Material->Width != 0;
}

PromptMessage Warning(const QString& text, const QString& caption) {
  PromptMessage message;
  message.text = text;
  message.caption = caption;
  message.icon = PromptIcon::Warning;
  message.buttons = PromptButton::Ok;
  return message;
}

// A strip width the layout can step by and whose strips are not all dropped as too
// narrow.
bool IsLayableStripWidth(double w, const CuttingParams& params) {
  return IsUsableStripWidth(w) && w > params.MinWidthPol;
}

// The warning for a strip width the layout cannot use: the coefficient when the roll
// is wide enough but the coefficient leaves no width, else the texture and its width.
PromptMessage UnusableWidthWarning(const CMaterial& material, double w, const LanguageTables& texts) {
  const QString text = material.Width > 0 && !IsUsableStripWidth(w)
                           ? texts.Messages.GetText(kMessageKoefTooLarge)
                           : texts.Messages.FormatText(kMessageTextureWidth, material.Name, FloatToStr(material.Width));
  return Warning(text, texts.Captions.GetText(kCaptionWarning));
}

// The narrowest strip of a layout: the texture, the width the warnings name (the
// document's roll, or an entry's working width) and the strip width.
struct NarrowestStrip {
  QString Name;
  double Width = 0;
  double StripWidth = 0;
};
NarrowestStrip NarrowestStripOf(const LayoutSource& src, double w) {
  NarrowestStrip narrowest{src.Material->Name, src.Material->Width, w};
  if (IsMultiFacturaLayout(src) && src.MultiFactura) {
    for (int i = 0; i < src.MultiFactura->GetCount(); ++i) {
      const CMaterial* m = src.MultiFactura->GetMaterial(i);
      if (m && m->Reserved < narrowest.StripWidth) narrowest = {m->Name, m->Reserved, m->Reserved};
    }
  }
  return narrowest;
}

// The warning for a ceiling that would take more strips than any room: the texture
// of the narrowest strip with its width, the document's roll or an entry's working
// width (as for an entry refused).
PromptMessage TooManyStripsWarning(const NarrowestStrip& narrowest, const LanguageTables& texts) {
  return Warning(texts.Messages.FormatText(kMessageTextureWidth, narrowest.Name, FloatToStr(narrowest.Width)),
                 texts.Captions.GetText(kCaptionWarning));
}

PromptMessage MissingSideWarning(const std::string& missing, const std::string& side, const LanguageTables& texts) {
  return Warning(texts.Messages.FormatText(kMessageSideMissing, FromCp1251(missing), FromCp1251(side)),
                 texts.Captions.GetText(kCaptionAttention));
}

// No layout: the unturned contour, no seam points and no other results.
void LeaveEmptyLayout(LayoutTarget& out, std::unique_ptr<CPointArray> contour,
                      std::unique_ptr<CPointArray> seamPoints) {
  out.ResultContour = std::move(contour);
  out.RaskroyContour = std::move(seamPoints);
  out.RaskroyPoints = std::make_unique<CFloatPointArray>();
  out.ShovLines = std::make_unique<CFloatPointArrayArray>();
  out.Cutting.ClearLayout();
}

// A refused layout leaves none, nor an area to pay: those of the layout before
// may be of another ceiling. The contour's corners are named as a layout names
// them.
void LeaveNoLayout(const LayoutSource& src, LayoutTarget& out, CalcRaskroyOutcome& outcome) {
  auto contour = LayoutInput(*src.ShapesContour);
  const std::string lastName = contour->RenameFrom(contour->GetCount() - 1);
  LeaveEmptyLayout(out, std::move(contour), std::make_unique<CPointArray>(lastName));
  out.Cutting.PayArea = 0;
  outcome.Emptied = true;
}

}  // namespace

CalcRaskroyOutcome CalcRaskroy(const LayoutSource& src, LayoutTarget& out, const CuttingParams& params,
                               const LanguageTables& texts) {
  CalcRaskroyOutcome outcome;
  // The user film sheets lay their own strips in that mode.
  if (src.Choices.MultiFacturaMode && src.Choices.UserSeams) return outcome;
  if (!PreconditionsHold(src)) return outcome;

  const ShrinkKoefs k = ReadShrinkKoefs(src.KoefRasXText, src.KoefRasYText, params.KoefType);
  const double w = StripWidthInRoom(src.Material->Width, k.Ky, params.TypeCalcUsadca);
  if (!IsLayableStripWidth(w, params)) {
    outcome.Messages.push_back(UnusableWidthWarning(*src.Material, w, texts));
    LeaveNoLayout(src, out, outcome);
    return outcome;
  }

  // The entries' strip widths; one the walk cannot step by (a working width or a
  // roll of 0 or less) is refused.
  std::vector<double> widths;
  if (IsMultiFacturaLayout(src) && src.MultiFactura)
    widths = EntryStripWidths(*src.MultiFactura, k.Ky, params.TypeCalcUsadca);
  for (size_t i = 0; i < widths.size(); ++i) {
    if (IsUsableStripWidth(widths[i])) continue;
    const CMaterial* m = src.MultiFactura->GetMaterial(static_cast<int>(i));
    outcome.Messages.push_back(Warning(
        texts.Messages.FormatText(kMessageTextureWidth, m ? m->Name : QString(), FloatToStr(m ? m->Reserved : 0)),
        texts.Captions.GetText(kCaptionWarning)));
    LeaveNoLayout(src, out, outcome);
    return outcome;
  }

  std::string side = src.Choices.LineRaskroy;
  while (true) {
    LayoutRun run(src, out, params, k, w, widths);
    std::string missing;
    const RunResult result = run.Run(side, missing);
    if (result == RunResult::Done) {
      // A layout without strips (a ceiling no strip is left of) is no layout.
      outcome.Replaced = true;
      outcome.Laid = !out.Cutting.Polotna->IsEmpty();
      outcome.Done = outcome.Laid && !outcome.SideReplaced;
      outcome.PayAreaComputed = run.PayAreaComputed();
      if (outcome.PayAreaComputed) outcome.PayAreaText = PayAreaText(out.Cutting.PayArea, texts);
      return outcome;
    }
    if (result == RunResult::TooManyStrips) {
      const NarrowestStrip narrowest = NarrowestStripOf(src, w);
      outcome.Messages.push_back(TooManyStripsWarning(narrowest, texts));
      outcome.TooNarrowWidth = narrowest.StripWidth;
      LeaveNoLayout(src, out, outcome);
      return outcome;
    }
    outcome.Messages.push_back(MissingSideWarning(missing, side, texts));
    if (side == kDefaultSide) {
      LeaveEmptyLayout(out, run.TakeContour(), run.TakeSeamPoints());
      return outcome;
    }
    side = kDefaultSide;
    out.LineRaskroy = side;
    outcome.SideReplaced = true;
  }
}

}  // namespace quodrel
