#pragma once
// The editing commands of the textures catalogue window: add, edit and hide a
// texture or a colour, and renumber a list after a move. Every value is bound as
// a parameter, so any name (quotes, semicolons, SQL words) is stored as typed.
// A failing statement throws EFacturaDatabase.

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace quodrel {

class CMaterialArray;
class TDMFactura;
struct FacturaRow;

// What the editor window gives for a texture.
struct TextureFields {
  QString Name;
  double Width = 130;
  double KoefX = 0.08;
  double KoefY = 0.08;
};

// What the editor window gives for a colour; no Color stores an empty value.
struct ColorFields {
  QString Name;
  std::optional<int> Color = 0xFFFFFF;
  bool Art = false;
};

class FacturaCatalogue {
 public:
  explicit FacturaCatalogue(TDMFactura& db) : db_(db) {}

  // A new visible texture placed after every texture, hidden ones counted
  // (position = the largest NumberPP + 1). Returns its ID.
  QString AddTexture(const TextureFields& fields);
  void EditTexture(const QString& idFactura, const TextureFields& fields);
  // Hides the texture (Visible false); the row stays.
  void HideTexture(const QString& idFactura);
  // Renumbers the textures 1..n in the order given, in one transaction: when any
  // statement fails nothing changes and the error is thrown.
  void NumberTextures(const std::vector<QString>& idsInOrder);

  // A new visible colour after every colour of the texture, hidden ones counted.
  QString AddColor(const QString& idFactura, const ColorFields& fields);
  void EditColor(const QString& idFacCol, const ColorFields& fields);
  void HideColor(const QString& idFacCol);
  void NumberColors(const std::vector<QString>& idsInOrder);

 private:
  void Number(const char* sql, const std::vector<QString>& idsInOrder);

  TDMFactura& db_;
};

// Empties the list and appends one texture per catalogue row, up to the first row
// whose numbers did not convert; returns that row's fault, or an empty text.
QString FillMaterials(CMaterialArray& list, const std::vector<FacturaRow>& rows);

// A stored colour value: nothing when empty, else its whole number. Throws
// EFacturaDatabase for a value that is no whole number.
std::optional<int> ColorValueOf(const QVariant& stored);

// The order of a list after its entry at row moves one place up (or down); the
// list unchanged when the entry cannot move that way.
std::vector<QString> MovedOrder(std::vector<QString> ids, int row, bool up);

}  // namespace quodrel
