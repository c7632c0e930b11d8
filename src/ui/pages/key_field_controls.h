#pragma once
// The window's input fields that follow typing rules (platform/key_filters.h): the
// object name of each field and the field it is, and the names of the shape tools'
// inputs in the order Enter walks through them.

#include <QString>
#include <array>
#include <optional>

#include "ui/pages/shapes_page_controls.h"
#include "ui/pages/cutting_page_controls.h"
#include "platform/key_filters.h"
#include "ui/pages/measure_page_controls.h"

namespace quodrel {

struct KeyFieldControl {
  const char* Name;
  KeyField Field;
};

// The shape tools' inputs, in the order of kEnterChain.
inline constexpr std::array<const char*, kEnterChain.size()> kEnterChainNames = {
    shapes_controls::kCorner,  shapes_controls::kSecondCorner, shapes_controls::kPointCount,
    shapes_controls::kOffset1, shapes_controls::kOffset2,      shapes_controls::kOffset3,
    shapes_controls::kSideA,   shapes_controls::kSideB,        shapes_controls::kSideC};

inline constexpr std::array<KeyFieldControl, 16> kKeyFieldControls{{
    {measure_controls::kLineLength, KeyField::LineLength},
    {measure_controls::kLineName, KeyField::LineName},
    {cutting_controls::kReferenceSide, KeyField::ReferenceSide},
    {measure_controls::kLastCorner, KeyField::LastCorner},
    {measure_controls::kEllipseRadius1, KeyField::EllipseRadius1},
    {measure_controls::kEllipseRadius2, KeyField::EllipseRadius2},
    {kEnterChainNames[0], kEnterChain[0]},
    {kEnterChainNames[1], kEnterChain[1]},
    {kEnterChainNames[2], kEnterChain[2]},
    {kEnterChainNames[3], kEnterChain[3]},
    {kEnterChainNames[4], kEnterChain[4]},
    {kEnterChainNames[5], kEnterChain[5]},
    {kEnterChainNames[6], kEnterChain[6]},
    {kEnterChainNames[7], kEnterChain[7]},
    {kEnterChainNames[8], kEnterChain[8]},
    {measure_controls::kCornerAngle, KeyField::CornerAngle},
}};

// The field with that object name; none for a field without typing rules.
std::optional<KeyField> KeyFieldNamed(const QString& objectName);
// The rules of the field with that object name; null for a field without any.
const FieldKeys* FieldKeysNamed(const QString& objectName);
// The object name of a field.
const char* KeyFieldName(KeyField field);
// Position of the input with that object name in the Enter chain; -1 when it is not in it.
int EnterChainIndexNamed(const QString& objectName);

}  // namespace quodrel
