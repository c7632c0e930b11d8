#include "ui/shell/startup_warm_up.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/folders.h"
#include "platform/registry.h"
#include "settings/factura_database.h"
#include "settings/startup_steps.h"

namespace quodrel {

namespace {

// Asking whether any reader takes PNG data loads every image format plugin, as the
// style's first picture would on the window's thread.
void LoadImagePlugins() {
  QBuffer nothing;
  nothing.open(QIODevice::ReadOnly);
  QImageReader(&nothing, "png").canRead();
}

// The catalogue the window will open (the folder as the window's steps find it):
// opening it makes it from the template when it is missing.
void PrepareCatalogue() {
  try {
    TDMFactura catalogue(ResolveFacturaDir(ReadInstallPaths(Registry()), PerUserDataDir()));
  } catch (...) {
    // The window's own opening meets the same failure: it reports it, or puts an
    // unreadable file aside for a new catalogue.
  }
}

StartUpWarmUp::Texts ReadTexts(const QString& folder) {
  StartUpWarmUp::Texts texts;
  texts.Tables.LoadFolder(folder, &texts.Problems);
  return texts;
}

}  // namespace

// Without a thread to spare, each job runs when it is waited for.
StartUpWarmUp::StartUpWarmUp(const QString& textsFolder)
    : images_(std::async(std::launch::async | std::launch::deferred, LoadImagePlugins)),
      texts_(std::async(std::launch::async | std::launch::deferred, ReadTexts, textsFolder)),
      catalogue_(std::async(std::launch::async | std::launch::deferred, PrepareCatalogue)) {}

StartUpWarmUp::~StartUpWarmUp() {
  WaitForCatalogue();
  if (texts_.valid()) texts_.wait();
  images_.wait();
}

StartUpWarmUp::Texts StartUpWarmUp::TakeTexts() { return texts_.get(); }

void StartUpWarmUp::WaitForCatalogue() {
  if (catalogue_.valid()) catalogue_.wait();
}

}  // namespace quodrel
