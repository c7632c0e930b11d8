#pragma once
// The texts of the installers' sheet that need more than a label: the note cut
// into lines of equal length, the film line and the profile length.

#include <QString>
#include <QStringList>

namespace quodrel {

class CMaterial;
struct LanguageTables;

// The note in n lines of equal length, n the lines its estimated width
// (characters × aveCharWidth) needs at lineWidth; the last line takes the rest.
QStringList SplitNote(const QString& note, int aveCharWidth, int lineWidth);

// "colour, film, Ширина полотна=320, Коэф-т по X=7, Коэф-т по Y=7" (the colour and
// its comma only when there is one).
QString InstallerFilmText(const QString& colour, const CMaterial& film, const QString& koefX, const QString& koefY,
                          const LanguageTables& tables);

// "12.34 п. м. (5 шт.)" for a profile of cm centimetres in pieces of lenBaget
// metres; without the pieces when their length is not above 0.
QString InstallerProfileText(double cm, double lenBaget, const LanguageTables& tables);

}  // namespace quodrel
