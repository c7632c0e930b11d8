#pragma once
// The commands of the help menu: the help file, the letter to the developer, the
// program's and the maker's sites, and the About window.

namespace quodrel {

class TfmMain;

void ShowHelp(TfmMain& window);
void MailDeveloper(TfmMain& window);
void OpenProductSite();
// The maker's site from the settings; only a web address is opened, never a file
// or a program.
void OpenMakersSite(TfmMain& window);
// The About window with the program's version; its first-start page on the first start.
void ShowAbout(TfmMain& window);

}  // namespace quodrel
