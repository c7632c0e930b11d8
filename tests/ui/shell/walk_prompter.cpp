/*
 * Answers the program's prompts during a random window walk. Each Prompter override hands the
 * question to the scripted prompter until StartWalk sets walking_; after that it counts the
 * question, draws an answer from the shared mt19937 and logs it through Log. Buttons lean to the
 * message's default, choices may be -1, and texts come from RandomFieldText or from the request's
 * own value. File answers are built under folder_: OpenAnswer picks from the files found there,
 * and SaveAnswer makes names under folder_/saved, numbered by names_. Every draw comes from the
 * one generator, so the same seed and the same order of questions give the same answers.
 */
#include "walk_prompter.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace quodrel::test {

namespace {

// Uniform in 0..bound-1. A bound of 1, 0 or less gives 0 without drawing, so an empty list never
// builds an invalid distribution and the generator is not advanced.
int BelowOf(std::mt19937& random, int bound) {
  return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(random);
}

// The name patterns of a dialog's filter ("Projects (*.qdr *.QDR);;All (*)").
QStringList FilterPatterns(const QString& filter) {
  QStringList patterns;
  static const QRegularExpression inBrackets(QStringLiteral("\\(([^)]*)\\)"));
  // Each ;;-separated part gives the space-separated words inside its brackets, e.g. *.qdr, *.QDR
  // and * for the example above; a part without brackets adds nothing.
  for (const QString& part : filter.split(QStringLiteral(";;"))) {
    const QRegularExpressionMatch match = inBrackets.match(part);
    if (match.hasMatch()) patterns += match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  }
  return patterns;
}

// A name fits when any pattern matches it as a wildcard; with no patterns at all, every name fits.
bool Fits(const QString& name, const QStringList& patterns) {
  for (const QString& pattern : patterns)
    if (QDir::match(pattern, name)) return true;
  return patterns.isEmpty();
}

// Keeps a log entry on one line: newlines become spaces, and a text over 90 characters is cut to
// 90 plus "...".
QString Short(QString text) {
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.size() > 90 ? text.left(90) + QStringLiteral("...") : text;
}

// The logged form of a text answer: the text in quotes, or (cancelled) for nullopt.
QString Shown(const std::optional<QString>& answer) {
  return answer ? QLatin1Char('"') + *answer + QLatin1Char('"') : QStringLiteral("(cancelled)");
}

}  // namespace

// Picks one of 16 cases with equal odds. Cases 0-2 give the plain number 1..2000 (3 in 16), and
// the default (case 15) gives 1..90. Each table is indexed with its own length, so a table and its
// bound must change together.
QString RandomFieldText(std::mt19937& random) {
  const auto below = [&random](int bound) { return BelowOf(random, bound); };
  // number is drawn before the case, so that draw is used up even by the cases that ignore it.
  const QString number = QString::number(below(2000) + 1);
  switch (below(16)) {
    case 0:
    case 1:
    case 2: return number;
    case 3: return number + QLatin1Char('.') + QString::number(below(100));
    case 4: return number + QLatin1Char(',') + QString::number(below(100));
    case 5: return QLatin1Char('-') + number;
    case 6: {
      static const char* const huge[] = {"99999999999", "1e308",   "1E400", "123456789012345678901234567890",
                                         "1e-320",      "0.000001"};
      return QString::fromLatin1(huge[below(6)]);
    }
    case 7: {
      static const char* const zeros[] = {"0", "0.0", "-0", "00", "0,5"};
      return QString::fromLatin1(zeros[below(5)]);
    }
    case 8: return QString();
    case 9: {
      static const char* const words[] = {"abc", "ABC", "x", " ", "inf", "nan", "NaN", "0x10", "12abc"};
      return QString::fromLatin1(words[below(9)]);
    }
    case 10: {
      static const char* const junk[] = {"1.2.3", "--5", ",", ".", " 12 ", "1,2,3", "+7", "5-", "1 000"};
      return QString::fromLatin1(junk[below(9)]);
    }
    case 11: {
      // A corner or a line name.
      QString name(QChar(QLatin1Char('A' + below(8))));
      if (below(2)) name += QChar(QLatin1Char('A' + below(8)));
      return name;
    }
    case 12: return QStringLiteral("кв") + number;
    case 13: return QString::number(below(20) + 1);
    // 50..549 plus a half: a draw of 0 gives "50.5".
    case 14: return QString::number(below(500) + 50) + QStringLiteral(".5");
    default: return QString::number(below(90) + 1);
  }
}

WalkPrompter::WalkPrompter(Prompter& script, std::mt19937& random, QString folder,
                           std::function<void(const QString&)> log)
    : script_(script), random_(random), folder_(std::move(folder)), log_(std::move(log)) {}

// Draws from the walk's own generator, so the answers repeat for a seed.
int WalkPrompter::Below(int bound) { return BelowOf(random_, bound); }

void WalkPrompter::Log(const QString& line) const {
  if (log_) log_(QStringLiteral("  asked: ") + line);
}

// Before StartWalk the script answers. After it, the answer is the default button half the time,
// or whenever no button is offered; otherwise it is an offered button picked at random.
PromptButton WalkPrompter::Ask(const PromptMessage& message) {
  if (!walking_) return script_.Ask(message);
  ++questions_;
  std::vector<PromptButton> offered;
  // The fixed order keeps the index drawn below pointing at the same button for a seed.
  for (PromptButton button : {PromptButton::Ok, PromptButton::Cancel, PromptButton::Yes, PromptButton::No,
                              PromptButton::Abort, PromptButton::Retry, PromptButton::Ignore})
    if (message.buttons.testFlag(button)) offered.push_back(button);
  // Mostly what a hurried user takes: the default.
  const PromptButton answer = offered.empty() || Chance(50) ? DefaultButtonOf(message)
                                                            : offered[static_cast<size_t>(Below(int(offered.size())))];
  Log(QStringLiteral("message \"%1\" -> button %2").arg(Short(message.text)).arg(int(answer)));
  return answer;
}

int WalkPrompter::Choose(const ChoiceRequest& request) {
  if (!walking_) return script_.Choose(request);
  ++questions_;
  // Cancels outright 15% of the time; otherwise draws -1..size-1, so -1 can also come from the
  // second draw. With 3 items, Below(4) gives 0..3 and the answer -1..2. An empty list always
  // gives -1.
  const int answer = Chance(15) ? -1 : Below(int(request.items.size()) + 1) - 1;
  Log(QStringLiteral("choice \"%1\" of %2 -> %3").arg(Short(request.caption)).arg(request.items.size()).arg(answer));
  return answer;
}

int WalkPrompter::ChoosePiece(const PieceChoiceRequest& request) {
  if (!walking_) return script_.ChoosePiece(request);
  ++questions_;
  // Same rule as Choose, for the piece list.
  const int answer = Chance(15) ? -1 : Below(int(request.items.size()) + 1) - 1;
  Log(QStringLiteral("piece of %1 -> %2").arg(request.items.size()).arg(answer));
  return answer;
}

std::optional<QString> WalkPrompter::AskText(const TextRequest& request) {
  if (!walking_) return script_.AskText(request);
  ++questions_;
  std::optional<QString> answer;
  // 20% cancelled; of the rest, 20% keep the request's initial text and the others get a random
  // field text.
  if (!Chance(20)) answer = Chance(20) ? request.initial : RandomFieldText(random_);
  Log(QStringLiteral("text \"%1\" -> %2").arg(Short(request.label), Shown(answer)));
  return answer;
}

std::optional<QString> WalkPrompter::AskCornerCount(const CornerCountRequest& request) {
  if (!walking_) return script_.AskCornerCount(request);
  ++questions_;
  std::optional<QString> answer;
  // 15% cancelled. Otherwise 80% get a single letter; of the remainder, half get the request's own
  // name and half a random field text.
  if (!Chance(15)) {
    if (Chance(80))
      answer = QString(QChar(QLatin1Char('C' + Below(10))));  // a room of 3 to 12 corners
    else if (Chance(50))
      answer = request.name;
    else
      answer = RandomFieldText(random_);
  }
  Log(QStringLiteral("corner count (%1) -> %2").arg(request.name, Shown(answer)));
  return answer;
}

std::optional<QString> WalkPrompter::AskFile(const FileRequest& request) {
  if (!walking_) return script_.AskFile(request);
  ++questions_;
  std::optional<QString> answer;
  // 10% cancelled; a directory request is answered with folder_ itself.
  if (!Chance(10)) {
    switch (request.mode) {
      case FileRequest::Mode::Open: answer = OpenAnswer(request); break;
      case FileRequest::Mode::Save: answer = SaveAnswer(request); break;
      case FileRequest::Mode::Directory: answer = folder_; break;
    }
  }
  Log(QStringLiteral("file (%1, %2) -> %3")
          .arg(int(request.mode))
          .arg(request.filter.left(40),
               answer ? QDir(folder_).relativeFilePath(*answer) : QStringLiteral("(cancelled)")));
  return answer;
}

std::optional<QString> WalkPrompter::OpenAnswer(const FileRequest& request) {
  QStringList fitting;
  QStringList any;
  // Walks every file under folder_ and its subfolders: any keeps all of them, fitting keeps those
  // whose name matches the dialog's filter.
  QDirIterator files(folder_, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    any << path;
    if (Fits(QFileInfo(path).fileName(), FilterPatterns(request.filter))) fitting << path;
  }
  // Sorting drops the iterator's order, so the index drawn picks the same file for a seed.
  fitting.sort();
  any.sort();
  // In this order: 5% a path that does not exist, 3% the folder itself, then a file that may not
  // fit the filter (when none fits, or 5% of the time). The answer is nullopt only when the folder
  // holds no files.
  if (Chance(5)) return folder_ + QStringLiteral("/missing.qdr");
  if (Chance(3)) return folder_;
  if (!any.isEmpty() && (fitting.isEmpty() || Chance(5))) return any[Below(int(any.size()))];
  if (fitting.isEmpty()) return std::nullopt;
  return fitting[Below(int(fitting.size()))];
}

std::optional<QString> WalkPrompter::SaveAnswer(const FileRequest& request) {
  QString suffix = request.defaultSuffix;
  const QStringList patterns = FilterPatterns(request.filter);
  // Without a default suffix, the suffix of the first filter pattern is used: *.qdr gives qdr.
  if (suffix.isEmpty() && !patterns.isEmpty()) suffix = QFileInfo(patterns.first()).suffix();
  QString name;
  // Cases 3-5 share the default, so half the names are walkN. names_ only counts up, so numbered
  // names do not repeat for one prompter.
  switch (Below(6)) {
    case 0: name = request.fileName; break;                           // the name proposed
    case 1: name = QStringLiteral("walk"); break;                     // without its extension
    case 2: name = QStringLiteral("проект %1").arg(++names_); break;  // spaces, Cyrillic
    default: name = QStringLiteral("walk%1").arg(++names_); break;
  }
  // An empty proposed name falls back to walk.
  if (name.isEmpty()) name = QStringLiteral("walk");
  // The suffix is added only when the name has none, and then 85% of the time, so some saves go
  // without an extension.
  if (!suffix.isEmpty() && QFileInfo(name).suffix().isEmpty() && !Chance(15)) name += QLatin1Char('.') + suffix;
  QString path = folder_ + QStringLiteral("/saved/") + name;
  // The saved folder is made before the path is offered to canClose.
  QDir().mkpath(folder_ + QStringLiteral("/saved"));
  // The dialog stays open while the program refuses the name: the user then
  // picks a plain one, or gives up.
  if (request.canClose && !request.canClose(path)) {
    // The second try is walkN with the suffix, or with qdr; if that is refused too, the save is
    // cancelled.
    path = folder_ + QStringLiteral("/saved/walk%1.%2").arg(++names_).arg(suffix.isEmpty() ? "qdr" : suffix);
    if (!request.canClose(path)) return std::nullopt;
  }
  return path;
}

}  // namespace quodrel::test
