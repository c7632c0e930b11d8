/*
 * Reads and writes lamp groups as line records: a lamp count, a figure index and a number offset
 * per group, then each lamp's number, X, Y and, in the tagged forms, two side names.
 * WriteLampRecords always writes the "VerLamp" tag and both names. ReadLampRecords reads only
 * after that tag, and ReadInlineLampGroups reads names only after a "Ver4" tag; both go through
 * ReadGroups. AttachLampGroups runs once the shapes are read and ties each group to a lamp shape.
 */
#include "files/lamp_records.h"

#include <deque>
#include <vector>

#include "files/shape_records.h"

namespace quodrel {

namespace {

// The per-group line size that Count checks the group count against: the count, the figure index
// and the number offset.
constexpr int kGroupLines = 3;
constexpr int kLampLines = 3;

void ReadGroups(CLampArrayArray& groups, LineSource& in, int n, bool sideNames) {
  // With side names each lamp takes five lines: number, X, Y and the two names.
  const int lampLines = kLampLines + (sideNames ? 2 : 0);
  const int count = in.Count(n, kGroupLines, false);
  for (int g = 0; g < count; ++g) {
    auto group = std::make_unique<CLampArray>();
    // The lamp count is read with no per-item size; RequireLines below checks it once the lamp
    // size is known.
    const int lamps = in.Count(n, 0, false);
    group->FigureIndex = in.Int(n);
    group->NumberOffset = in.Int(n);
    // Checks that lamps × lampLines lines remain before any lamp is read, e.g. 4 lamps with side
    // names need 20 lines.
    in.RequireLines(lamps, lampLines);
    for (int i = 0; i < lamps; ++i) {
      auto lamp = std::make_unique<CLamp>();
      lamp->Number = in.Int(n);
      lamp->X = in.Real(n);
      lamp->Y = in.Real(n);
      if (sideNames) {
        lamp->Side1 = in.Name(n);
        lamp->Side2 = in.Name(n);
      }
      group->Add(std::move(lamp));
    }
    groups.Add(std::move(group));
  }
}

}  // namespace

// Always writes the tagged form with both side names at kLampLimit, which ReadLampRecords reads
// back with sideNames set.
void WriteLampRecords(const CLampArrayArray& groups, LineSink& out) {
  out.Text(QStringLiteral("VerLamp"));
  out.Int(groups.GetCount());
  for (const CLampArray* group : groups) {
    out.Int(group->GetCount());
    out.Int(group->FigureIndex);
    out.Int(group->NumberOffset);
    for (const CLamp* lamp : *group) {
      out.Int(lamp->Number);
      out.Real(lamp->X, kLampLimit);
      out.Real(lamp->Y, kLampLimit);
      out.Name(lamp->Side1, kLampLimit);
      out.Name(lamp->Side2, kLampLimit);
    }
  }
}

void ReadLampRecords(CLampArrayArray& groups, LineSource& in) {
  // UTF-16 files read every value with kLampLimit, 8-bit ones with the general line limit.
  const int n = in.Unicode() ? kLampLimit : kLampLimitOld;
  if (!in.Probe(QStringLiteral("VerLamp"), n)) return;
  ReadGroups(groups, in, n, true);
}

void ReadInlineLampGroups(CLampArrayArray& groups, LineSource& in, int n) {
  // Only inline groups tagged "Ver4" carry side names; the others give three lines per lamp.
  const bool sideNames = in.Probe(QStringLiteral("Ver4"), n);
  ReadGroups(groups, in, n, sideNames);
}

void AttachLampGroups(CFigureArray& shapes, CLampArrayArray& groups) {
  const auto isLampShape = [&](int i) { return i >= 0 && i < shapes.GetCount() && shapes[i]->Type == kLampShapeType; };
  // Marks the lamp shapes some group names by a valid index; a group whose index is out of range
  // or names a non-lamp shape is a stray.
  std::vector<bool> named(static_cast<size_t>(shapes.GetCount()), false);
  std::vector<CLampArray*> strays;
  for (CLampArray* group : groups) {
    if (isLampShape(group->FigureIndex))
      named[static_cast<size_t>(group->FigureIndex)] = true;
    else
      strays.push_back(group);
  }
  // The unclaimed lamp shapes in list order, taken by strays first come first served, e.g. lamp
  // shapes 2 and 5, one group naming 5 and two strays: the first stray gets 2, the second gets a
  // new shape or, when empty, is removed.
  std::deque<int> free;
  for (int i = 0; i < shapes.GetCount(); ++i)
    if (isLampShape(i) && !named[static_cast<size_t>(i)]) free.push_back(i);
  for (CLampArray* group : strays) {
    if (!free.empty()) {
      group->FigureIndex = free.front();
      free.pop_front();
    } else if (group->IsEmpty()) {
      // Removing from groups is safe here because the loop runs over the separate strays vector.
      groups.Remove(group);
    } else {
      // Add returns the new shape's index, which becomes the group's figure index.
      group->FigureIndex = shapes.Add(new CFigure(std::string(), kLampShapeType, epNone, 0));
    }
  }
}

}  // namespace quodrel
