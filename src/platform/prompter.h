#pragma once
// Every message box, question, modal choice and file dialog of the program goes
// through this interface, so that tests can answer them and record what was
// asked. The texts arrive already looked up and formatted.

#include <QFlags>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace quodrel {

enum class PromptIcon { None, Information, Warning, Error, Question };

enum class PromptButton {
  None = 0,
  Ok = 0x1,
  Cancel = 0x2,
  Yes = 0x4,
  No = 0x8,
  Abort = 0x10,
  Retry = 0x20,
  Ignore = 0x40,
};
Q_DECLARE_FLAGS(PromptButtons, PromptButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(PromptButtons)

struct PromptMessage {
  QString text;
  QString caption;
  PromptIcon icon = PromptIcon::None;
  PromptButtons buttons = PromptButton::Ok;
  // None: the first of the buttons in the order Ok, Yes, No, Cancel, ...
  PromptButton defaultButton = PromptButton::None;
};

// A modal choice of one item out of a list.
struct ChoiceRequest {
  QString caption;
  QString text;
  QStringList items;
  int current = 0;
};

// The choice of one of the pieces a ceiling fell into, each shown by its outline.
struct PieceChoiceRequest {
  QStringList items;             // one name per piece
  QList<QList<QPointF>> pieces;  // the corners of each piece, centimetres, x to the right and y up
};

struct FileRequest {
  enum class Mode { Open, Save, Directory };
  Mode mode = Mode::Open;
  QString caption;
  QString directory;
  QString fileName;       // proposed name (save) or preselected file
  QString filter;         // "Projects (*.qdr *.tvr);;All files (*)"
  QString defaultSuffix;  // without the dot
  bool confirmOverwrite = true;
  // Save: the dialog stays open while this refuses the chosen path (none: any).
  std::function<bool(const QString& path)> canClose;
};

struct TextRequest {
  QString caption;
  QString label;
  QString initial;
};

// The number of corners of a room, given as the name of its last corner.
struct CornerCountRequest {
  QString caption;
  QString label;
  QString name;   // the last corner's name shown first
  int count = 3;  // the count it stands for
};

class Prompter {
 public:
  virtual ~Prompter() = default;

  // A message box; returns the button pressed (Cancel or No when closed otherwise).
  virtual PromptButton Ask(const PromptMessage& message) = 0;
  // Index of the chosen item, or -1 when cancelled.
  virtual int Choose(const ChoiceRequest& request) = 0;
  // The chosen path, or nothing when cancelled.
  virtual std::optional<QString> AskFile(const FileRequest& request) = 0;
  // Typed text, or nothing when cancelled.
  virtual std::optional<QString> AskText(const TextRequest& request) = 0;
  // Index of the chosen piece, or -1 when none was chosen. By default a choice
  // among the items.
  virtual int ChoosePiece(const PieceChoiceRequest& request);
  // The last corner's name confirmed in the corner-count dialog, or nothing when it
  // was closed otherwise. By default a text request with the name.
  virtual std::optional<QString> AskCornerCount(const CornerCountRequest& request);

  // Conveniences over Ask.
  void Warning(const QString& text, const QString& caption);
  void Error(const QString& text, const QString& caption);
  void Information(const QString& text, const QString& caption);
  // Each message asked in turn.
  void AskEach(const std::vector<PromptMessage>& messages);
  PromptButton Question(const QString& text, const QString& caption,
                        PromptButtons buttons = PromptButton::Yes | PromptButton::No);
};

// The button a message box gives when its default is taken.
PromptButton DefaultButtonOf(const PromptMessage& message);

}  // namespace quodrel
