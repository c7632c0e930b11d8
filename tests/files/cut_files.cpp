#include "cut_files.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "platform/text_codec.h"
#include "project_samples.h"

namespace quodrel::test {

namespace {

// A line of the file's structure rather than of its values: a marker, a version tag,
// the seam mode, the draw line.
bool IsTagLine(const QString& text) {
  static const QRegularExpression tag(QStringLiteral("^(</?[A-Za-z]+>|Ver\\w*|MF[012]|draw=\\w+|Unicode)$"));
  return tag.match(text).hasMatch();
}

}  // namespace

std::vector<qsizetype> CutPlaces(const QByteArray& bytes) {
  const qsizetype size = bytes.size();
  // Line ends: after a UTF-16 line feed, and after a byte 0x0A that is not the
  // first half of one.
  std::vector<qsizetype> ends;
  for (qsizetype p = 1; p < size; ++p) {
    const bool utf16 = p >= 2 && bytes[p - 2] == '\n' && bytes[p - 1] == '\0';
    if (utf16 || (bytes[p - 1] == '\n' && bytes[p] != '\0')) ends.push_back(p);
  }
  std::set<qsizetype> places(ends.begin(), ends.end());
  const qsizetype block = FindLine(bytes, QStringLiteral("<XY>")).Start;
  // The last line that holds a value: the corner block's last coordinate, or the
  // last line before the closing line of the file.
  qsizetype lastValueLine = -1;
  qsizetype start = 0;
  for (const qsizetype end : ends) {
    const QByteArray line = bytes.mid(start, end - start - 1);
    const bool utf16 = line.endsWith('\n') && line.size() % 2 == 1;
    const QString text = utf16 ? FromUtf16Le(line.chopped(1)) : FromCp1251(line);
    const bool inBlock = block >= 0 && start >= block;
    if (IsTagLine(text) || inBlock) {
      const qsizetype middle = start + (end - start) / 4 * 2;
      places.insert(middle);
      places.insert(middle + 1);
    }
    if (!IsTagLine(text)) lastValueLine = start;
    start = end;
  }
  // Inside the corner block's closing line, after every byte: the last line of a
  // design, which an 8-bit file may lack in part.
  const LinePlace closing = FindLine(bytes, QStringLiteral("</XY>"));
  for (qsizetype p = closing.Start + 1; closing.Start >= 0 && p < closing.End; ++p) places.insert(p);
  // Inside the last value line, after every byte: every digit a cut can leave.
  if (lastValueLine >= 0) {
    const auto next = std::upper_bound(ends.begin(), ends.end(), lastValueLine);
    const qsizetype end = next == ends.end() ? size : *next;
    for (qsizetype p = lastValueLine + 1; p < end; ++p) places.insert(p);
  }
  return {places.begin(), places.end()};
}

LinePlace FindLine(const QByteArray& bytes, const QString& line) {
  const std::string ansi = ToCp1251(line);
  const QByteArray eightBit = '\n' + QByteArray(ansi.data(), static_cast<qsizetype>(ansi.size())) + '\n';
  const QByteArray utf16 = ToUtf16Le(QLatin1Char('\n') + line + QLatin1Char('\n'));
  for (const auto& [pattern, unit] : {std::pair{utf16, 2}, std::pair{eightBit, 1}}) {
    const qsizetype at = bytes.indexOf(pattern);
    if (at < 0) continue;
    LinePlace place;
    place.Start = at + unit;
    place.End = at + pattern.size();
    place.Middle = place.Start + (place.End - place.Start) / (2 * unit) * unit;
    return place;
  }
  return {};
}

std::vector<std::pair<QString, QByteArray>> SampleCutFiles() {
  std::vector<std::pair<QString, QByteArray>> files;
  const std::vector<QByteArray> samples = SampleFiles();
  for (size_t i = 0; i < samples.size(); ++i) {
    const QByteArray& bytes = samples[i];
    const auto add = [&](const char* where, qsizetype at) {
      if (at > 0 && at < bytes.size())
        files.emplace_back(QStringLiteral("cut_sample%1_%2.qdr").arg(i + 1).arg(QLatin1String(where)), bytes.left(at));
    };
    const LinePlace textures = FindLine(bytes, QStringLiteral("</AutoMultiFact>"));
    add("inside_texture_list_end", textures.Middle);
    add("after_texture_list", textures.End);
    const LinePlace sheets = FindLine(bytes, QStringLiteral("<UserMultiFact>"));
    const LinePlace sheetsEnd = FindLine(bytes, QStringLiteral("</UserMultiFact>"));
    add("after_user_sheets", sheetsEnd.End);
    if (sheetsEnd.End - sheets.End > 40) add("inside_user_sheets", (sheets.End + sheetsEnd.End) / 2);
    LinePlace draw = FindLine(bytes, QStringLiteral("draw=true"));
    if (draw.End < 0) draw = FindLine(bytes, QStringLiteral("draw=false"));
    add("inside_draw_line", draw.Middle);
    const LinePlace seam = FindLine(bytes, QStringLiteral("MF0"));
    if (textures.End < 0 && seam.End > 0) add("before_seam_mode", seam.End - 4);
    if (textures.End < 0) add("inside_lamp_tag", FindLine(bytes, QStringLiteral("Ver4")).Middle);
  }
  return files;
}

}  // namespace quodrel::test
