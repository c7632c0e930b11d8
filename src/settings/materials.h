#pragma once
// Film textures and colours.

#include <QString>
#include <memory>

namespace quodrel {

// A film texture of the catalogue.
class CMaterial {
 public:
  QString ID;  // catalogue identifier as text
  QString Name;
  double Width = 0;  // roll width, cm
  double KoefX = 0;  // stretch coefficient along X, a fraction
  double KoefY = 0;
  double Reserved = 0;

  // Name, then in brackets the width and/or the coefficients:
  // "Satin (320, X=0.07, Y=0.07)", "Satin (320)", "Satin (, X=0.07, Y=0.07)", "Satin".
  QString Description(bool withWidth, bool withKoef) const;
  // "(ID) Name(Width, X=KoefX, Y=KoefY)" (no blank before the second bracket).
  QString FullDescription() const;
  // "Name, caption=Width".
  QString WidthText(const QString& caption) const;
};

// A colour of a texture.
class CColorFactura {
 public:
  QString ID;  // "-1" for a colour typed by hand
  QString Name;
  int Color = 0xFFFFFF;  // RGB value used to fill the film in the drawings
  bool Art = false;      // may be used for art print
};

// A texture and colour pair: one film of a multi-texture ceiling or of a user
// film sheet. Owns its two parts.
class CMultiFactura {
 public:
  std::unique_ptr<CMaterial> Material;
  std::unique_ptr<CColorFactura> Color;

  CMultiFactura() : Material(std::make_unique<CMaterial>()), Color(std::make_unique<CColorFactura>()) {}
  CMultiFactura(const CMaterial& material, const CColorFactura& color) : CMultiFactura() { Assign(material, color); }
  CMultiFactura(const CMultiFactura& other) : CMultiFactura(*other.Material, *other.Color) {}
  CMultiFactura& operator=(const CMultiFactura& other) {
    if (this != &other) Assign(*other.Material, *other.Color);
    return *this;
  }

  // Copies the texture's ID, Name, Width, KoefX, KoefY, Reserved and the colour's
  // ID, Name, Color, Art into the pair's own objects.
  void Assign(const CMaterial& material, const CColorFactura& color) {
    *Material = material;
    *Color = color;
  }
};

}  // namespace quodrel
