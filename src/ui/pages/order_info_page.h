#pragma once
// The order page of the first ribbon tab: the order (number, date, dealer, film,
// colour, harpoon type), the client's details and a note. The widgets carry the
// component names as object names. The page mirrors the document and the texture
// selectors, and runs every edit as a command of the document's editor.

#include <QWidget>
#include <memory>

#include "model/document_change.h"

namespace quodrel {

class CeilingDocument;
class DocumentEditor;
class PageHost;
class Prompter;
class TDMFactura;
struct FacturaSources;
struct FacturaState;
struct LanguageTables;

class OrderInfoPage : public QWidget {
  Q_OBJECT
 public:
  OrderInfoPage(DocumentEditor& editor, FacturaState& state, Prompter& prompter, const LanguageTables& texts,
                QWidget* parent = nullptr);
  ~OrderInfoPage() override;

  // The catalogue the texture choice refreshes from; none reads no rows.
  void SetDatabase(TDMFactura* database) { database_ = database; }
  // The window the page stands in: the piece selected in its sheet tree takes the
  // coefficients a harpoon or film choice changes, and the layout is made for the
  // page it shows. None: a page on its own, with no sheets to reach.
  void SetHost(PageHost* host) { host_ = host; }

  // Shows the document's header and the order page's selectors again; call after
  // code changed them (reset, open, a catalogue reload). Runs no handler.
  void Refresh();

 private:
  struct Widgets;
  void Build();
  void Connect();
  // What the texture commands work with.
  FacturaSources Sources() const;

  DocumentEditor& editor_;
  FacturaState& state_;
  Prompter& prompter_;
  const LanguageTables& texts_;
  TDMFactura* database_ = nullptr;
  PageHost* host_ = nullptr;
  std::unique_ptr<Widgets> w_;
};

}  // namespace quodrel
