#pragma once
// The building driver as it stood before the search was made cheaper, kept word
// for word (own namespace) over the reference solver and circle builders.

#include "geometry/float_point_array.h"
#include "geometry/point_array.h"
#include "measure/building_driver.h"

namespace quodrel {
struct Measurements;
}

namespace quodrel::reference {

using quodrel::BuildCandidate;
using quodrel::BuildReport;

BuildReport BuildContour(Measurements& m, const ProgramSettings& program, const LanguageTables& texts,
                         ProgressSink& progress);
BuildCandidate ConstructContour(CLineArray& lines, int n, int errorType, ProgressSink& progress = ProgressSink::Null(),
                                const QString& caption = QString(), const QString& comment = QString());
bool SequentialReplaces(const BuildCandidate& solver, const BuildCandidate& sequential);
bool ABReplaces(const BuildCandidate& current, const BuildCandidate& ab);
bool ContourSelfIntersects(const CPointArray& contour);
// The crossings of a segment with a contour's edges.
CFloatPointArray SegmentIntersections(const CPointArray& contour, const CFloatPoint& s1, const CFloatPoint& s2,
                                      bool clip, bool dropEnds, bool skipOwnEdge, bool dropSimilarSpans);

}  // namespace quodrel::reference
