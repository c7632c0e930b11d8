-- The textures catalogue (DataBase.db). The program creates a missing database
-- from these statements and then fills it from default_catalogue.json.
-- Only CREATE statements belong here; each ends with a semicolon.

-- One row per film texture. Visible = 0 marks a deleted texture; NumberPP is its
-- position in every list (ascending, not unique).
CREATE TABLE Factura (
  IDFactura INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  Width REAL NOT NULL DEFAULT 0,
  KoefX REAL NOT NULL DEFAULT 0,
  KoefY REAL NOT NULL DEFAULT 0,
  Visible INTEGER NOT NULL DEFAULT 1,
  NumberPP INTEGER NOT NULL DEFAULT 0
);

-- One row per colour of a texture. Color is a Windows colour value (red in the
-- low byte, then green, then blue) and may be empty, which reads as white.
CREATE TABLE FacturaColor (
  IDFacCol INTEGER PRIMARY KEY AUTOINCREMENT,
  IDFactura INTEGER NOT NULL,
  Name TEXT,
  Color INTEGER,
  ART INTEGER NOT NULL DEFAULT 0,
  Visible INTEGER NOT NULL DEFAULT 1,
  NumberPP INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX FacturaColorOfFactura ON FacturaColor (IDFactura);
