#pragma once
// The main window: it owns the document and builds the ribbon and the pages.

#include <QMainWindow>

namespace quodrel {

class TfmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfmMain(QWidget* parent = nullptr);
  ~TfmMain() override;
};

}  // namespace quodrel
