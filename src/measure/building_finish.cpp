// The accuracy of a built contour and the labels of the measurement page.

#include <cmath>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/building_driver.h"
#include "measure/measure_texts.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"

namespace quodrel {

// CalcErrors also sets each line's computed length and error; the misfit is rounded to 0.01 before
// its sign is dropped, so -2.914 gives 2.91.
double BuildAccuracy(CLineArray* lines, const CPointArray* points, int errorType) {
  if (!lines || !points) return 0;
  return std::fabs(RoundTo(lines->CalcErrors(*points, errorType), -2));
}

// Only an exact 0 hides the label; a misfit of 0.01 still shows.
QString AccuracyText(double misfit, const LanguageTables& texts) {
  if (misfit == 0) return {};
  return texts.LangTexts[kSlotAccuracy] + u' ' + FloatToStr(misfit) + u'%';
}

// Strictly above: a misfit equal to ErrorMax is not over the limit.
bool AccuracyAboveLimit(double misfit, const ProgramSettings& program) { return misfit > program.ErrorMax; }

// The corner names are converted from code page 1251 before they are joined to the caption.
QString UnplacedLabelText(const std::string& names, const LanguageTables& texts) {
  return texts.LangTexts[kSlotUnplacedPoints] + u' ' + FromCp1251(names);
}

QString UnplacedStatusText(const std::string& names, const LanguageTables& texts) {
  return texts.LangTexts[kSlotUnplacedPoints] + FromCp1251(names);
}

}  // namespace quodrel
