#pragma once
// Texts of the cutting and strip sheets: the film line with its stretch
// coefficients, the production comment split into lines of equal length, the film
// consumption and the curved perimeter measured on the film.

#include <QString>
#include <QStringList>

namespace quodrel {

class CeilingDocument;
struct LanguageTables;

// With a film chosen: the colour (and ", " when there is one), the film's name and
// roll width; then always ", Коэф-т по X=..., Коэф-т по Y=..." with the edits' texts.
QString ProductionMaterialText(const CeilingDocument& doc, const QString& colour, const LanguageTables& tables);

// The comment in k lines of c div k characters each, k being the lines its width
// (characters times the average width) needs in the given width; the c mod k
// characters left over end the last line, so the whole comment is printed.
QStringList CommentLines(const QString& comment, int aveCharWidth, int width);

// "16.82 кв. м;  5.61 п. м.": the film taken from the roll, its area and its length.
QString FilmConsumptionText(const CeilingDocument& doc, const LanguageTables& tables);

// The curved perimeter at film size: the curves divided by 1 + k (formula 0) or
// times 1 - k, k the mean of the layout's two coefficients.
double FilmCurvePerimeter(const CeilingDocument& doc, int formula);

}  // namespace quodrel
