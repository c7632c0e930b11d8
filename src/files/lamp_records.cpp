#include "files/lamp_records.h"

namespace quodrel {

namespace {

constexpr int kGroupLines = 3;
constexpr int kLampLines = 3;

void ReadGroups(CLampArrayArray& groups, LineSource& in, int n, bool sideNames) {
  const int lampLines = kLampLines + (sideNames ? 2 : 0);
  const int count = in.Count(n, kGroupLines, false);
  for (int g = 0; g < count; ++g) {
    auto group = std::make_unique<CLampArray>();
    const int lamps = in.Count(n, 0, false);
    group->FigureIndex = in.Int(n);
    group->NumberOffset = in.Int(n);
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
  const int n = in.Unicode() ? kLampLimit : kLampLimitOld;
  if (!in.Probe(QStringLiteral("VerLamp"), n)) return;
  ReadGroups(groups, in, n, true);
}

void ReadInlineLampGroups(CLampArrayArray& groups, LineSource& in, int n) {
  const bool sideNames = in.Probe(QStringLiteral("Ver4"), n);
  ReadGroups(groups, in, n, sideNames);
}

}  // namespace quodrel
