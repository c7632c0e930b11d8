#pragma once
// The main window's texts in the active language, built anew at start-up and after
// every confirmation of the settings dialog: the caption table and the message
// table of the message boxes, the shape-name table, the 108 interface texts and
// the texts the main window sets on its own components.

#include <QList>
#include <QString>
#include <array>

#include "settings/message_text.h"

namespace quodrel {

class LanguageScope;

// The scope of the main window's keys.
inline constexpr char kMainWindowScope[] = "fmMain";

inline constexpr int kCaptionCount = 9;         // IDS_3, IDS_168..IDS_175
inline constexpr int kMessageCount = 140;       // IDS_176..IDS_284, six more keys, one fixed text, the program's own
inline constexpr int kFormTextCount = 27;       // IDS_285..IDS_310, IDS_UserCutDopForm
inline constexpr int kLangTextCount = 108;      // the interface texts
inline constexpr int kSlotNewDocumentName = 4;  // IDS_315 + ".qdr": the name of a new document

// The program's own messages of the art exports and of reading the art block.
inline constexpr int kMessageArtReplaceFile = 118;   // "%s" exists: replace?
inline constexpr int kMessageArtReplaceFiles = 119;  // "%s" and %s more exist: replace?
inline constexpr int kMessageArtNotWritten = 120;    // "%s" could not be written
inline constexpr int kMessageArtReduced = 121;       // the picture was scaled down to %s × %s pixels
inline constexpr int kMessagePictureLeftOut = 122;   // the picture "%s" does not decode and is left out
// The program's own message of the art page.
inline constexpr int kMessagePictureUnreadable = 126;  // the chosen picture "%s" cannot be read
// The program's own messages of the shapes left without effect.
inline constexpr int kMessageShapeOutside = 127;        // "%s" lies outside the ceiling
inline constexpr int kMessageShapeThroughRoom = 128;    // "%s" moves a wall through the room
inline constexpr int kMessageShapeTooFar = 129;         // "%s" reaches further than 10 km
inline constexpr int kMessageShapeTooManyPoints = 130;  // "%s" has more than 1000 points
inline constexpr int kMessageShapesLeftOut = 131;       // these shapes are left without effect: %s
// The program's own messages of the user film sheets.
inline constexpr int kMessageSheetCrossesItself = 132;  // the drawn sheet crosses or touches itself: not added
inline constexpr int kMessageSheetOutlineKept = 133;    // sheet %s keeps its outline: the new one crosses itself
// The program's own message of a moved wall that cannot be built.
inline constexpr int kMessageShapeWallNotMoved = 134;  // "%s" cannot be built: its walls cannot be moved
// The program's own messages of a strip width typed on the several-textures panel.
inline constexpr int kMessageWidthOverRoll = 135;  // the width %s cm is over the roll's limit of %s cm: %s cm is set
inline constexpr int kMessageWidthNotSet = 136;    // a width of %s cm is not set: the width stays %s cm
// The program's own message of a shape its builder cannot take on the ceiling.
inline constexpr int kMessageShapeNotApplied = 138;  // "%s" cannot be built: no corner of it or no room for it
// The program's own message of a strip width left empty or no number.
inline constexpr int kMessageWidthMissing = 139;  // no width is set: the width stays %s cm

// Message 115, the same in every language (it has no key).
inline constexpr char kClearTexturesQuestion[] = "Вы действительно хотите очистить весь список выбранных фактур?";

// The key behind each position; empty outside the table and for message 115.
QString CaptionKey(int position);
QString MessageKey(int position);
QString FormTextKey(int position);
QString LangTextKey(int slot);

// A text that the main window puts on one of its components (found by object name).
struct ComponentText {
  QString objectName;
  QString text;
};

struct LanguageTables {
  CMessageTextArray Captions;   // entries 0..8
  CMessageTextArray Messages;   // entries 0..115
  CMessageTextArray FormTexts;  // entries 0..26, the words that name additional shapes
  std::array<QString, kLangTextCount> LangTexts;

  // Copies of interface texts that other windows use.
  QString MailSubject;        // 16, IDS_327
  QString NoLogoText;         // 12, IDS_323
  QString AboutCaption;       // 38, IDS_338
  QString OptionInfoCaption;  // 39, IDS_405, the additional-information dialog
  QString OptionInfoCancel;   // 40, IDS_406
  QString OptionInfoProizv;   // 36, IDS_407
  QString OptionInfoClient;   // 37, IDS_408
  // The word before a user film sheet's number in the sheet tree.
  QString UserSheetWord;

  // Set after every change of language so that they win over the component
  // translations. The header of the lines grid (interface texts 7, 8, 9) and the
  // article labels, which copy another label, are left to the window.
  QList<ComponentText> ComponentTexts;
};

// Builds the tables from the main window's keys in the active language. Every
// table entry carries its position as ID; a key without text gives an empty entry.
LanguageTables LoadLanguageTexts(const LanguageScope& mainWindow);

// The interface text of a key; empty for a key outside the table.
QString LangText(const LanguageTables& tables, const char* key);

}  // namespace quodrel
