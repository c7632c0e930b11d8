#include "model/multi_factura_commands.h"

#include <optional>
#include <type_traits>

#include "cutting/multi_factura_widths.h"
#include "cutting/strip_width.h"
#include "model/factura_loaders.h"
#include "model/layout_commands.h"
#include "model/regeneration.h"
#include "platform/numbers.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"

namespace quodrel {

// The seam mode and the binding order are layout choices; the document must not
// hide them behind members of its own.
static_assert(std::is_same_v<decltype(&CeilingDocument::MultiFacturaBinding), int LayoutChoices::*>);
static_assert(std::is_same_v<decltype(&CeilingDocument::AutoSeams), bool LayoutChoices::*>);

namespace {

constexpr int kCaptionWarning = 0;  // "Предупреждение"

// The list's change is done: the layout is made again, the document modified.
void ListChanged(EditScope& s, int activePage) {
  s.Touch(DocumentChange::LayoutChoices);
  s.RebuildLayout(activePage);
  s.MarkModified();
}

int Formula(const EditScope& s) { return s.Program().TypeCalcUsadca; }

PromptMessage WarningOf(const QString& text, const LanguageTables& texts) {
  PromptMessage message;
  message.text = text;
  message.caption = texts.Captions.GetText(kCaptionWarning);
  message.icon = PromptIcon::Warning;
  message.buttons = PromptButton::Ok;
  return message;
}

// A width as the user typed it and as the panel takes it.
struct TypedWidth {
  QString Text;                 // as typed; empty: the width was taken without a text
  std::optional<double> Width;  // none: the text holds no number
  QString Named() const { return Text.trimmed().isEmpty() ? FloatToStr(*Width) : Text.trimmed(); }
};

// The width a text of the edit gives: none for an empty text or one that is no number.
TypedWidth WidthOfText(const QString& text) {
  double width = 0;
  return {text, TryTextToFloat(text, &width) ? std::optional(width) : std::nullopt};
}

// The working width an entry of the texture keeps for a typed width: none for a
// text that gives no width or a width of 0 or less, told with the width that
// stays (kept); a width whose film the roll does not give is cut back to the
// widest strip it gives, as a change of the Y coefficient cuts the entries back,
// and the user is told the limit and the width set.
std::optional<double> AcceptedWidth(EditScope& s, const CMaterial& texture, const TypedWidth& typed, double kept,
                                    const LanguageTables& texts) {
  if (!typed.Width) {
    s.Report(WarningOf(texts.Messages.FormatText(kMessageWidthMissing, FloatToStr(kept)), texts));
    return std::nullopt;
  }
  const double k = ReadShrinkKoefs(s.Doc.KoefRasXText, s.Doc.KoefRasYText, s.Program().KoefType).Ky;
  const double limited = LimitedStripWidth(*typed.Width, texture.Width, k, Formula(s));
  if (!IsUsableStripWidth(*typed.Width) || !IsUsableStripWidth(limited)) {
    s.Report(WarningOf(texts.Messages.FormatText(kMessageWidthNotSet, typed.Named(), FloatToStr(kept)), texts));
    return std::nullopt;
  }
  // Cut back, the width is the roll's limit.
  if (limited != *typed.Width) {
    const QString limit = FloatToStr(limited);
    s.Report(WarningOf(texts.Messages.FormatText(kMessageWidthOverRoll, typed.Named(), limit, limit), texts));
  }
  return limited;
}

// The layout made now with the width just set: whether it refused it, the
// narrowest strip of a ceiling that would take more strips than any room. Its
// message is told; the caller then takes the width back and has the layout made
// again. A width it takes leaves its layout, made with the list as it now is.
bool LayoutRefuses(EditScope& s, int activePage, double width) {
  const CalcRaskroyOutcome trial = RegenerateLayout(s, activePage);
  return trial.Emptied && trial.TooNarrowWidth == width;
}

// The list changed and the layout was made with it.
void ListChangedAndLaidOut(EditScope& s) {
  s.Touch(DocumentChange::LayoutChoices);
  s.MarkModified();
}

FacturaContext FacturaOf(MultiFacturaContext& c, EditScope& s) {
  return {s.Doc, c.State, c.Database, c.Prompt, c.Texts};
}

const CMaterial* ChosenTexture(const FacturaState& state) {
  const int k = state.CBFacturaMF.ItemIndex;
  return k >= 0 && k < state.Materials.GetCount() ? state.Materials.GetItem(k) : nullptr;
}

const CColorFactura* ChosenColour(const FacturaState& state) {
  const int j = state.CBColorFacturaMF.ItemIndex;
  return j >= 0 && j < state.MultiFacturaColors.GetCount() ? state.MultiFacturaColors.GetItem(j) : nullptr;
}

bool HasRow(const CeilingDocument& doc, int row) {
  return doc.MultiFactura && row >= 0 && row < doc.MultiFactura->GetCount();
}

// The width the edit proposes for a texture: the widest strip its roll gives with
// the document's Y coefficient.
QString ProposedWidth(const EditScope& s, const CMaterial& texture) {
  return FloatToStr(StretchedRollWidth(texture.Width, s.Doc.KoefRasY, Formula(s)));
}

// The chosen texture (when one is chosen), colour and the edit's width applied to
// the entry, as ApplyTextureEntry says.
void ApplyToEntry(MultiFacturaContext& c, EditScope& s, CMultiFactura& entry) {
  // The texture chosen replaces the entry's when it differs by name or roll;
  // without a chosen texture the entry keeps its own.
  CMaterial texture = *entry.Material;
  if (const CMaterial* chosen = ChosenTexture(c.State);
      chosen && (texture.Name != chosen->Name || texture.Width != chosen->Width)) {
    texture.ID = chosen->ID;
    texture.Name = chosen->Name;
    texture.Width = chosen->Width;
    texture.KoefX = chosen->KoefX;
    texture.KoefY = chosen->KoefY;
  }
  const TypedWidth typed = WidthOfText(c.Panel.WidthText);
  const std::optional<double> width = AcceptedWidth(s, texture, typed, entry.Material->Reserved, c.Texts);
  if (!width) return;
  texture.Reserved = *width;
  const CMaterial textureBefore = *entry.Material;
  const std::optional<CColorFactura> colourBefore = entry.Color ? std::optional(*entry.Color) : std::nullopt;
  *entry.Material = texture;
  if (const CColorFactura* colour = ChosenColour(c.State)) {
    if (!entry.Color) entry.Color = std::make_unique<CColorFactura>();
    *entry.Color = *colour;
  }
  if (LayoutRefuses(s, c.ActivePage, *width)) {
    *entry.Material = textureBefore;
    entry.Color = colourBefore ? std::make_unique<CColorFactura>(*colourBefore) : nullptr;
    s.RebuildLayout(c.ActivePage);
    return;
  }
  ListChangedAndLaidOut(s);
}

}  // namespace

double StretchedRollWidth(double width, double k, int formula) {
  return formula == 1 ? RoundTo(width / (1 - k), -2) : RoundTo(width * (1 + k), -2);
}

CommandResult SwitchMultiTextureMode(DocumentEditor& editor, int activePage, bool down) {
  return editor.Run([&](EditScope& s) {
    s.Doc.UserSeams = false;
    s.Doc.AutoSeams = down;
    s.Doc.MultiFacturaMode = down;
    ListChanged(s, activePage);
  });
}

CommandResult SetTextureBinding(DocumentEditor& editor, int activePage, int item) {
  return editor.Run([&](EditScope& s) {
    s.Doc.MultiFacturaBinding = item;
    ListChanged(s, activePage);
  });
}

QStringList MultiFacturaRowTexts(const CMultiFacturaArray& list, int r) {
  const CMultiFactura& entry = *list.GetItem(r);
  const QString texture = entry.Material ? entry.Material->Name : QString();
  const QString colour = entry.Color ? entry.Color->Name : QString();
  return {QString::number(r + 1), colour.isEmpty() ? texture : colour + QStringLiteral(", ") + texture,
          FloatToStr(entry.Material ? entry.Material->Reserved : 0)};
}

void SelectTextureRow(MultiFacturaContext& c, int row) {
  c.Editor.Run([&](EditScope& s) {
    FacturaState& state = c.State;
    MultiFacturaPanel& panel = c.Panel;
    if (!HasRow(s.Doc, row) || !s.Doc.MultiFactura->GetItem(row)->Material) {
      panel.Selected = -1;
      state.CBFacturaMF.Select(-1);
      state.CBColorFacturaMF.Select(-1);
      panel.WidthEnabled = false;
      return;
    }
    panel.Selected = row;
    const CMultiFactura& entry = *s.Doc.MultiFactura->GetItem(row);
    const CMaterial& texture = *entry.Material;
    panel.WidthEnabled = true;
    panel.WidthText = FloatToStr(texture.Reserved);
    const int i = state.Materials.IndexOfNameWidth(texture.Name, texture.Width);
    state.CBFacturaMF.Select(i);
    if (i < 0) state.CBFacturaMF.Text = texture.Name;
    FacturaContext f = FacturaOf(c, s);
    LoadFacturaColorsMF(f, texture);
    const QString colour = entry.Color ? entry.Color->Name : QString();
    const int j = state.MultiFacturaColors.IndexOfName(colour);
    state.CBColorFacturaMF.Select(j);
    if (j < 0) state.CBColorFacturaMF.Text = colour;
  });
}

void ChooseListTexture(MultiFacturaContext& c, int k) {
  if (k < 0 || k >= c.State.Materials.GetCount()) return;
  c.Editor.Run([&](EditScope& s) {
    c.State.CBFacturaMF.Select(k);
    const CMaterial& texture = *c.State.Materials.GetItem(k);
    FacturaContext f = FacturaOf(c, s);
    LoadFacturaColorsMF(f, texture);
    c.Panel.WidthText = ProposedWidth(s, texture);
    c.Panel.WidthEnabled = true;
  });
}

CommandResult AddTextureEntry(MultiFacturaContext& c) {
  return c.Editor.Run([&](EditScope& s) {
    if (!s.Doc.MultiFactura) s.Doc.MultiFactura = std::make_unique<CMultiFacturaArray>();
    const CMaterial* chosen = ChosenTexture(c.State);
    if (!chosen) return;
    // An empty edit adds the roll's own width.
    const TypedWidth typed =
        c.Panel.WidthText.isEmpty() ? TypedWidth{QString(), chosen->Width} : WidthOfText(c.Panel.WidthText);
    // A refused width leaves the edit proposing the texture's width again.
    const double proposed = StretchedRollWidth(chosen->Width, s.Doc.KoefRasY, Formula(s));
    const std::optional<double> width = AcceptedWidth(s, *chosen, typed, proposed, c.Texts);
    if (!width) {
      c.Panel.WidthText = ProposedWidth(s, *chosen);
      return;
    }
    const CColorFactura* colour = ChosenColour(c.State);
    auto entry = std::make_unique<CMultiFactura>(*chosen, colour ? *colour : CColorFactura());
    entry->Material->Reserved = *width;
    s.Doc.MultiFactura->Add(std::move(entry));
    if (LayoutRefuses(s, c.ActivePage, *width)) {
      s.Doc.MultiFactura->Delete(s.Doc.MultiFactura->GetCount() - 1);
      s.RebuildLayout(c.ActivePage);
      c.Panel.WidthText = ProposedWidth(s, *chosen);
      return;
    }
    c.Panel.WidthEnabled = c.Panel.ApplyEnabled = c.Panel.DeleteEnabled = true;
    c.Panel.Selected = s.Doc.MultiFactura->GetCount() - 1;
    ListChangedAndLaidOut(s);
  });
}

CommandResult ApplyTextureEntry(MultiFacturaContext& c) {
  return c.Editor.Run([&](EditScope& s) {
    if (!HasRow(s.Doc, c.Panel.Selected)) return;
    CMultiFactura& entry = *s.Doc.MultiFactura->GetItem(c.Panel.Selected);
    if (!entry.Material) entry.Material = std::make_unique<CMaterial>();
    ApplyToEntry(c, s, entry);
    // Taken, cut back or refused: the edit shows the width the entry has now.
    c.Panel.WidthText = FloatToStr(entry.Material->Reserved);
  });
}

CommandResult DeleteTextureEntry(MultiFacturaContext& c) {
  return c.Editor.Run([&](EditScope& s) {
    if (!HasRow(s.Doc, c.Panel.Selected)) return;
    s.Doc.MultiFactura->Delete(c.Panel.Selected);
    const int rows = s.Doc.MultiFactura->GetCount();
    MultiFacturaPanel& panel = c.Panel;
    if (rows == 0) {
      panel.WidthText.clear();
      panel.WidthEnabled = panel.ApplyEnabled = panel.DeleteEnabled = false;
    }
    panel.Selected = rows - 1;
    ListChanged(s, c.ActivePage);
  });
}

CommandResult ClearTextureList(MultiFacturaContext& c) {
  return c.Editor.Run([&](EditScope& s) {
    c.Panel.WidthEnabled = c.Panel.ApplyEnabled = c.Panel.DeleteEnabled = false;
    c.Panel.Selected = -1;
    if (s.Doc.MultiFactura) s.Doc.MultiFactura->Clear();
    ListChanged(s, c.ActivePage);
  });
}

}  // namespace quodrel
