#pragma once
// Project files cut short, as a copy broken off or a disk filled up leaves them:
// where the tests cut them and the few cut files the fuzzer starts from.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace quodrel::test {

// Where a file is cut, in ascending order, none at its start or end: at the end of
// every line, UTF-16 or 8-bit, whatever its byte parity; in the middle of every
// tag line (a marker such as "</AutoMultiFact>", a version tag, the seam mode, the
// draw line) and of every line of the corner block, at a whole character and one
// byte further; after every byte of the corner block's closing line; and after
// every byte of the last line that holds a value.
std::vector<qsizetype> CutPlaces(const QByteArray& bytes);

// The start, middle and end (after its line feed) of the first line whose text is
// line, UTF-16 or 8-bit, at any byte offset but the file's first line; -1 for all
// when there is none.
struct LinePlace {
  qsizetype Start = -1;
  qsizetype Middle = -1;
  qsizetype End = -1;
};
LinePlace FindLine(const QByteArray& bytes, const QString& line);

// A few cut files of each sample of the tests, named by sample and place: inside
// and right after the closing line of the texture list, after the user sheets,
// inside the user sheets and inside the draw line; for the 8-bit sample before the
// seam mode and inside a lamp group's tag.
std::vector<std::pair<QString, QByteArray>> SampleCutFiles();

}  // namespace quodrel::test
