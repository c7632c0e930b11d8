#pragma once
// What the user is told of a shape left without effect: the refusal when it is
// entered, and the one report after a design that holds such shapes is opened.

#include <vector>

#include "platform/prompter.h"
#include "shapes/apply_figures.h"

namespace quodrel {

class CFigure;
class CFigureArray;
struct LanguageTables;

// "The shape ... lies outside the ceiling": the reason, the shape named by its
// description, under the warning caption.
PromptMessage InertShapeMessage(const CFigure& shape, InertReason reason, const LanguageTables& texts);

// One warning listing every inert shape with its number in the list and its reason.
PromptMessage InertShapesReport(const CFigureArray& shapes, const std::vector<InertShape>& inert,
                                const LanguageTables& texts);

}  // namespace quodrel
