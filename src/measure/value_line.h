#pragma once
// One record of the undo and redo stacks of measurement edits.

#include <memory>
#include <string>

#include "geometry/float_point.h"
#include "platform/numbers.h"

namespace quodrel {

class CValueLine {
 public:
  std::string Name;          // the edited line or the moved corner
  double NewValue = kUnset;  // length after the edit; -1 = the edit deleted the line
  double OldValue = kUnset;  // length before the edit; -1 = the edit added the line
  CFloatPoint NewPoint;      // corner position after a move
  CFloatPoint OldPoint;      // corner position before a move
  bool IsPointMove = false;
  int Turns = 0;  // a corner move: the quarter turns the drawing had had (its positions are in that drawing)
  // What the document's editor keeps with the step to give back when it is undone
  // or redone (the film sheets as they lay); opaque here.
  std::shared_ptr<const void> Kept;
};

}  // namespace quodrel

#include "geometry/object_array.h"

namespace quodrel {

// The undo and redo stacks of measurement edits.
class CValueLineArray : public CObectArray<CValueLine> {
 public:
  int AddLineRecord(const std::string& name, double oldValue, double newValue) {
    auto* r = new CValueLine;
    r->Name = name;
    r->OldValue = oldValue;
    r->NewValue = newValue;
    return Add(r);
  }
  int AddPointRecord(const std::string& name, const CFloatPoint& oldPoint, const CFloatPoint& newPoint, int turns = 0) {
    auto* r = new CValueLine;
    r->Name = name;
    r->OldPoint = oldPoint;
    r->NewPoint = newPoint;
    r->IsPointMove = true;
    r->Turns = turns;
    return Add(r);
  }
};

}  // namespace quodrel
