#pragma once
// The order page of the first ribbon tab: the order (number, date, dealer, film,
// colour, harpoon type), the client's details and a note. The widgets carry the
// component names as object names. The page mirrors the document and the texture
// selectors, and hands every edit to the order and texture handlers.

#include <QWidget>
#include <memory>

namespace quodrel {

class CeilingDocument;
class Prompter;
class TDMFactura;
struct FacturaState;
struct LanguageTables;

class OrderInfoPage : public QWidget {
  Q_OBJECT
 public:
  OrderInfoPage(CeilingDocument& doc, FacturaState& state, Prompter& prompter, const LanguageTables& texts,
                QWidget* parent = nullptr);
  ~OrderInfoPage() override;

  // The catalogue the texture choice refreshes from; none reads no rows.
  void SetDatabase(TDMFactura* database) { database_ = database; }

  // Shows the document's header and the order page's selectors again; call after
  // code changed them (reset, open, a catalogue reload). Runs no handler.
  void Refresh();

 signals:
  // An edit on the page was handed to the document (its modified mark, its
  // texture, colour or coefficients may have changed).
  void DocumentEdited();

 private:
  struct Widgets;
  void Build();
  void Connect();

  CeilingDocument& doc_;
  FacturaState& state_;
  Prompter& prompter_;
  const LanguageTables& texts_;
  TDMFactura* database_ = nullptr;
  std::unique_ptr<Widgets> w_;
};

}  // namespace quodrel
