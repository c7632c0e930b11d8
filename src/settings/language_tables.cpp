/*
 * Builds the main window's text tables by mapping each table position to a key and looking that
 * key up in the main window's scope. CaptionKey, MessageKey, FormTextKey and LangTextKey hold the
 * position-to-key rules. BuildTable walks positions 0..count-1 through one of them.
 * LoadLanguageTexts fills the caption, message and shape-name tables and the interface-text array,
 * then copies some interface texts into named fields and the component list, while LangText finds
 * an interface text from its key. Entries are added in position order, so in each table an entry's
 * position equals its ID.
 */
#include "settings/language_tables.h"

#include <cstring>

#include "settings/language_dispatcher.h"

namespace quodrel {

namespace {

// Interface texts: the key of each slot, ten to a row.
constexpr std::array<const char*, kLangTextCount> kLangTextKeys = {
    "IDS_311",  "IDS_312",     "IDS_313",      "IDS_314", "IDS_315", "IDS_316", "IDS_317", "IDS_318", "IDS_319",
    "IDS_320",  "IDS_321",     "IDS_322",      "IDS_323", "IDS_324", "IDS_325", "IDS_326", "IDS_327", "IDS_328",
    "IDS_329",  "IDS_330",     "IDS_331",      "IDS_319", "IDS_333", "IDS_334", "IDS_339", "IDS_340", "IDS_341",
    "IDS_342",  "IDS_343",     "IDS_344",      "IDS_345", "IDS_346", "IDS_347", "IDS_335", "IDS_294", "IDS_337",
    "IDS_407",  "IDS_408",     "IDS_338",      "IDS_405", "IDS_406", "IDS_348", "IDS_349", "IDS_350", "IDS_351",
    "IDS_352",  "IDS_353",     "IDS_354",      "IDS_355", "IDS_356", "IDS_1",   "IDS_358", "IDS_359", "IDS_360",
    "IDS_361",  "IDS_362",     "IDS_363",      "IDS_364", "IDS_365", "IDS_366", "IDS_367", "IDS_368", "IDS_369",
    "IDS_304",  "IDS_371",     "IDS_372",      "IDS_373", "IDS_374", "IDS_375", "IDS_376", "IDS_377", "IDS_378",
    "IDS_379",  "IDS_380",     "IDS_381",      "IDS_382", "IDS_383", "IDS_384", "IDS_385", "IDS_386", "IDS_387",
    "IDS_388",  "IDS_389",     "IDS_390",      "IDS_391", "IDS_392", "IDS_393", "IDS_394", "IDS_395", "IDS_396",
    "IDS_363",  "IDS_398",     "IDS_399",      "IDS_403", "IDS_404", "IDS_400", "IDS_401", "IDS_402", "ID_Left",
    "ID_Right", "ID_OtstLeft", "ID_OtstRight", "IDS_409", "IDS_149", "IDS_411", "IDS_412", "IDS_413", "IDS_414",
};

// The messages after the 109 numbered ones (positions 109 to 114).
constexpr std::array<const char*, 6> kLateMessageKeys = {"IDS_51", "IDS_1165", "IDS_52", "IDS_53", "IDS_67", "IDS_2"};

constexpr int kNumberedMessages = 109;  // IDS_176..IDS_284
// Position 115 has no key: MessageKey gives empty for it, and LoadLanguageTexts puts
// kClearTexturesQuestion there, between keyed messages 0..114 and 116..139.
constexpr int kFixedMessage = 115;
// The program's own messages after the fixed one (position 116 on).
// The texts of the SVG export and of the mobile import follow them.
constexpr std::array<const char*, 24> kOwnMessageKeys = {
    "IDS_Quodrel6",
    "IDS_Quodrel7",
    "IDS_QuodrelArtReplace",
    "IDS_QuodrelArtReplaceMany",
    "IDS_QuodrelArtNotSaved",
    "IDS_QuodrelArtReduced",
    "IDS_QuodrelPictureLeftOut",
    "IDS_481",
    "IDS_57",
    "IDS_62",
    "IDS_QuodrelPictureUnreadable",
    "IDS_QuodrelShapeOutside",
    "IDS_QuodrelShapeThroughRoom",
    "IDS_QuodrelShapeTooFar",
    "IDS_QuodrelShapeTooManyPoints",
    "IDS_QuodrelShapesLeftOut",
    "IDS_QuodrelSheetCrossesItself",
    "IDS_QuodrelSheetOutlineKept",
    "IDS_QuodrelShapeWallNotMoved",
    "IDS_QuodrelWidthOverRoll",
    "IDS_QuodrelWidthNotSet",
    "IDS_QuodrelLineNotFound",
    "IDS_QuodrelShapeNotApplied",
    "IDS_QuodrelWidthMissing",
};

constexpr int kSlotAreaToPay = 106;  // IDS_413 + " "

QString Key(int number) { return QStringLiteral("IDS_") + QString::number(number); }

template <class KeyOf>
CMessageTextArray BuildTable(const LanguageScope& scope, int count, KeyOf keyOf) {
  CMessageTextArray table;
  table.Reserve(count);
  // An entry is added even for an empty key, with empty text and without querying the scope, so
  // that positions and IDs stay aligned.
  for (int i = 0; i < count; ++i) {
    const QString key = keyOf(i);
    table.AddText(i, key.isEmpty() ? QString() : scope.GetTextOrDefault(key));
  }
  return table;
}

}  // namespace

QString CaptionKey(int position) {
  if (position == 0) return QStringLiteral("IDS_3");
  // Positions 1..8 give IDS_168..IDS_175, e.g. 3 gives IDS_170; negative positions and 9 on give
  // empty.
  return position > 0 && position < kCaptionCount ? Key(167 + position) : QString();
}

QString MessageKey(int position) {
  // 0..108 give IDS_176..IDS_284; 109..114 index kLateMessageKeys from 0 (112 gives IDS_53);
  // 116..139 index kOwnMessageKeys from 0 (118 gives IDS_QuodrelArtReplace). The strict test
  // leaves 115 empty.
  if (position >= 0 && position < kNumberedMessages) return Key(176 + position);
  if (position >= kNumberedMessages && position < kFixedMessage)
    return QString::fromLatin1(kLateMessageKeys[static_cast<size_t>(position - kNumberedMessages)]);
  if (position > kFixedMessage && position < kMessageCount)
    return QString::fromLatin1(kOwnMessageKeys[static_cast<size_t>(position - kFixedMessage - 1)]);
  return {};
}

QString FormTextKey(int position) {
  if (position >= 0 && position < kFormTextCount - 1) return Key(285 + position);
  return position == kFormTextCount - 1 ? QStringLiteral("IDS_UserCutDopForm") : QString();
}

QString LangTextKey(int slot) {
  return slot >= 0 && slot < kLangTextCount ? QString::fromLatin1(kLangTextKeys[static_cast<size_t>(slot)]) : QString();
}

LanguageTables LoadLanguageTexts(const LanguageScope& mainWindow) {
  LanguageTables t;
  t.Captions = BuildTable(mainWindow, kCaptionCount, CaptionKey);
  // BuildTable stops before 115 because that entry's text is not read from the scope; later
  // messages are appended after it so that positions keep matching IDs.
  t.Messages = BuildTable(mainWindow, kFixedMessage, MessageKey);
  t.Messages.AddText(kFixedMessage, QString::fromUtf8(kClearTexturesQuestion));
  for (int i = kFixedMessage + 1; i < kMessageCount; ++i)
    t.Messages.AddText(i, mainWindow.GetTextOrDefault(MessageKey(i)));
  t.FormTexts = BuildTable(mainWindow, kFormTextCount, FormTextKey);

  // Interface texts are assigned straight from the lookup, not through AddText, so backslash-n
  // pairs stay two characters here.
  for (int slot = 0; slot < kLangTextCount; ++slot)
    t.LangTexts[size_t(slot)] = mainWindow.GetTextOrDefault(LangTextKey(slot));
  // Suffixes are added before the copies below, none of which reads slot 4 or 106.
  t.LangTexts[kSlotNewDocumentName] += QStringLiteral(".qdr");
  t.LangTexts[kSlotAreaToPay] += QLatin1Char(' ');

  t.MailSubject = t.LangTexts[16];
  t.NoLogoText = t.LangTexts[12];
  t.AboutCaption = t.LangTexts[38];
  t.OptionInfoCaption = t.LangTexts[39];
  t.OptionInfoCancel = t.LangTexts[40];
  t.OptionInfoProizv = t.LangTexts[36];
  t.OptionInfoClient = t.LangTexts[37];

  const auto text = [&](const char* key) { return mainWindow.GetTextOrDefault(QString::fromLatin1(key)); };
  t.UserSheetWord = text("IDS_QuodrelUserSheet");
  // Two buttons share slot 14, two labels share slot 88, and dxBPrinterArt gets the fixed text ART
  // in every language.
  t.ComponentTexts = {
      {QStringLiteral("cxBSaveIspoln"), t.LangTexts[14]},
      {QStringLiteral("cxBSaveDialer"), t.LangTexts[14]},
      {QStringLiteral("dxRibbon1Tab4"), text("IDS_Quodrel1")},
      {QStringLiteral("dxBPrinterArt"), QStringLiteral("ART")},
      {QStringLiteral("dxBPrinterClient"), text("IDS_Quodrel2")},
      {QStringLiteral("dxBPrinterIspoln"), text("IDS_Quodrel3")},
      {QStringLiteral("dxBPrinterIspolnKord"), text("IDS_Quodrel4")},
      {QStringLiteral("dxBBPrintZakazProizv"), text("IDS_Quodrel5")},
      {QStringLiteral("cxLMFFact1"), t.LangTexts[88]},
      {QStringLiteral("cxLMFFact2"), t.LangTexts[88]},
  };
  return t;
}

// Sheets ask for a text per table row, so the keys are compared as they are stored.
QString LangText(const LanguageTables& tables, const char* key) {
  // Linear scan in slot order with strcmp, so key must be a null-terminated string; the first
  // matching slot's text is returned, suffixes included.
  for (size_t slot = 0; slot < kLangTextKeys.size(); ++slot)
    if (std::strcmp(kLangTextKeys[slot], key) == 0) return tables.LangTexts[slot];
  return {};
}

}  // namespace quodrel
