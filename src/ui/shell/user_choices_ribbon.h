#pragma once
// The per-user view choices that live on the ribbon as check buttons and edits:
// shown from the per-user settings at start-up and taken back before they are
// written at close.

namespace quodrel {

class RibbonWidget;
struct UserSettings;

void ShowUserChoices(RibbonWidget& ribbon, const UserSettings& user);
void TakeUserChoices(const RibbonWidget& ribbon, UserSettings& user);

}  // namespace quodrel
