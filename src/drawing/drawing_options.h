#pragma once
// The switches that the drawing views read at every repaint: the label toggles and
// the grid of the settings menu, the ruler buttons of the ribbon.

#include <QString>

namespace quodrel {

struct UserSettings;

struct DrawingOptions {
  bool NamePoint = true;                    // cxBETextNamePoint: corner squares and names
  bool LengthLine = false;                  // cxBETextLineLen: side-length labels
  bool LengthDiagon = false;                // cxBETextLenDiagonal: diagonal-length labels
  bool NamePointRask = true;                // dxBNamePointRasskroy: point names on the layout
  bool GridVisible = false;                 // dxBBShowSetka
  QString GridStep = QStringLiteral("30");  // dxBEShagSetki, whole centimetres
  bool RulersVisible = false;               // BBRulerVisible
  bool RulerTool = false;                   // dxBRuler: the ruler tool is down

  // The label and grid switches as the per-user settings keep them.
  static DrawingOptions FromUserSettings(const UserSettings& settings);
  void StoreInto(UserSettings& settings) const;
};

}  // namespace quodrel
