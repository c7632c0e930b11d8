#pragma once
// The order block (the ribbon's order header with the film texture and colour) and
// the order-card block (the order page), with their lookups in the catalogue.

#include <QDate>

#include "files/read_context.h"

namespace quodrel {

inline constexpr int kTextureMissingMessage = 91;  // "Фактура, %s не найдена в БД программы!..."
inline constexpr int kColorMissingMessage = 110;  // "Цвет %s не найден в БД!..."

void WriteOrderBlock(const CeilingDocument& doc, LineSink& out);
void ReadOrderBlock(ReadContext& ctx);
void ReadOrderBlockOld(ReadContext& ctx);

void WriteOrderCardBlock(const CeilingDocument& doc, LineSink& out);
void ReadOrderCardBlock(ReadContext& ctx);
void ReadOrderCardBlockOld(ReadContext& ctx);

// The date a date line holds (day, month and year as 05.06.2026); invalid when the
// line holds none.
QDate DateOfLine(const QString& line);

// The order date of the ribbon and of the order page as they are written.
QString OrderDateLine(const CeilingDocument& doc);
QString CardDateLine(const CeilingDocument& doc);

// The texture description of an 8-bit project with its two decimal commas of the
// coefficients made points: "MSD (320, X=0,07, Y=0,07)" -> "MSD (320, X=0.07, Y=0.07)".
QString RepairDescriptionCommas(QString text);

}  // namespace quodrel
