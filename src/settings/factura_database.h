#pragma once
// The textures catalogue: an SQLite database "DataBase.db" with the tables Factura
// (one row per film texture) and FacturaColor (one row per colour of a texture).
// Every statement binds its values as parameters; no statement text is ever put
// together from names, identifiers or file contents.

#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quodrel {

// A failure of the catalogue database (opening, creating, a statement). The text
// says what failed and carries the driver's own message.
class EFacturaDatabase : public std::runtime_error {
 public:
  // Unreadable: the file opens but holds no readable catalogue (damaged, cut short,
  // not a database, or without the catalogue's tables). Failure: anything else (the
  // file or folder cannot be reached, it is locked, a statement fails).
  enum class Kind { Failure, Unreadable };
  explicit EFacturaDatabase(const QString& text, Kind kind = Kind::Failure)
      : std::runtime_error(text.toStdString()), text_(text), kind_(kind) {}
  const QString& Text() const { return text_; }
  bool Unreadable() const { return kind_ == Kind::Unreadable; }

 private:
  QString text_;
  Kind kind_;
};

// A visible texture as the lists read it. A null number reads 0.
struct FacturaRow {
  QString ID;  // IDFactura as text
  QString Name;
  double Width = 0;
  double KoefX = 0;
  double KoefY = 0;
  // Empty when Width, KoefX and KoefY are numbers; else the error text naming the
  // texture, the column and the value that is not a number (which reads 0). The
  // loaders show it and stop at this row.
  QString Fault;
};

// A visible colour as the lists read it. Color is the stored value as it is: null,
// a number or (from a foreign writer) text; the loaders turn it into a colour.
struct FacturaColorRow {
  QString ID;  // IDFacCol as text
  QString Name;
  QVariant Color;
  bool Art = false;
};

// Roll width and stretch coefficients of one texture.
struct FacturaValues {
  double Width = 0;
  double KoefX = 0;
  double KoefY = 0;
};

// The data module of the catalogue: one connection, open from construction to
// destruction.
class TDMFactura {
 public:
  static constexpr char kFileName[] = "DataBase.db";

  // Opens folder/DataBase.db. When the file is missing it is created (the folder
  // too) from templateDir's schema.sql and filled from its default_catalogue.json;
  // a creation that fails removes the half-made file. An existing file is read
  // through once (its pages and both tables with their columns). Throws
  // EFacturaDatabase when the database cannot be opened or created, marked
  // Unreadable when the file is there but is no readable catalogue; the file is
  // left as it was.
  explicit TDMFactura(const QString& folder, const QString& templateDir = DefaultTemplateDir());
  ~TDMFactura();
  TDMFactura(const TDMFactura&) = delete;
  TDMFactura& operator=(const TDMFactura&) = delete;

  // The "catalogue" folder of the program folder.
  static QString DefaultTemplateDir();

  QString FileName() const { return fileName_; }
  QString ConnectionName() const { return connection_; }

  // The visible textures in NumberPP order (equal positions in insertion order).
  std::vector<FacturaRow> VisibleTextures() const;
  // The visible colours of a texture in NumberPP order. An ID that is not a whole
  // number names no texture: no rows.
  std::vector<FacturaColorRow> VisibleColors(const QString& idFactura) const;
  // Width and coefficients of a texture, visible or not; nothing when no row has
  // that ID. Throws EFacturaDatabase when one of them is not a number.
  std::optional<FacturaValues> TextureValues(const QString& idFactura) const;

  // Appends a visible texture; returns its new ID.
  QString AddTexture(const QString& name, double width, double koefX, double koefY, int numberPP);
  // Appends a visible colour to a texture; an empty colour value stores null.
  // Returns its new ID.
  QString AddColor(const QString& idFactura, const QString& name, std::optional<int> color, bool art, int numberPP);

 private:
  void CreateFromTemplate(const QString& templateDir);
  void CheckReadable() const;

  QString fileName_;
  QString connection_;
};

}  // namespace quodrel
