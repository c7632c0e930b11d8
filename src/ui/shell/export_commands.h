#pragma once
// The exports of the application menu: the SVG drawing and the summary line.

namespace quodrel {

class TfmMain;

// "Экспорт в SVG файл...": the choice of the drawing, then ExportSvgDrawing.
void ChooseSvgExport(TfmMain& window);
// Asks for the SVG file and writes the drawing (0 base, 1 with the shapes, 2 and
// 3 the cutting layout without and with seams). The cutting drawings need a
// computed layout: without one the user is told and no file is written. True
// when the file was written; a failure to write is reported.
bool ExportSvgDrawing(TfmMain& window, int drawing);
// "Экспорт данных": asks for the text file and writes the summary line.
bool ExportSummary(TfmMain& window);

}  // namespace quodrel
