#pragma once
// What the client kind's sheets (the client's, the installers' and the art sheet)
// print of the window's controls: the order's header, the ribbon's choices, the
// installers' options of the print page, the template lines and the logo.

#include <QImage>

#include "print/art_sheet.h"
#include "print/client_sheet.h"
#include "print/installer_sheet.h"

namespace quodrel {

class PrintSheetButtons;
struct PageContext;
struct PrintPageForm;
struct PrintTemplates;

class PrintSheetInputs {
 public:
  PrintSheetInputs(PageContext& context, const PrintPageForm& form, const PrintSheetButtons& sheets,
                   const PrintTemplates& templates);

  ClientSheetControls Client() const;
  InstallerSheetControls Installer() const;
  ArtSheetControls Art() const;

 private:
  PageContext& ctx_;
  const PrintPageForm& form_;
  const PrintSheetButtons& sheets_;
  const PrintTemplates& templates_;
  mutable QImage logo_;  // read once, at the first client sheet
};

}  // namespace quodrel
