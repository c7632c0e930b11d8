// Writing and reading a large project: 100 corners with their sides and diagonals,
// 40 shapes, lamps and two 40 kB logos.
#include <benchmark/benchmark.h>

#include <cmath>

#include "files/project_file.h"
#include "project_samples.h"

namespace {

std::unique_ptr<quodrel::CeilingDocument> LargeDocument() {
  using namespace quodrel;
  auto doc = std::make_unique<CeilingDocument>();
  const int n = 100;
  doc->PointCount = n;
  doc->Points = std::make_unique<CPointArray>(n, 0);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    doc->Points->SetCoords(i, 500 + 480.123456789 * std::cos(a), 500 + 480.987654321 * std::sin(a));
  }
  doc->IsBuilt = true;
  for (int i = 0; i < n; ++i) {
    const CPoint* p = doc->Points->GetItem(i);
    const CPoint* q = doc->Points->GetItem((i + 1) % n);
    doc->Lines->AddLine(p->Name + q->Name, std::hypot(q->X - p->X, q->Y - p->Y), false);
  }
  for (int i = 2; i < n - 1; ++i) {
    const CPoint* p = doc->Points->GetItem(0);
    const CPoint* q = doc->Points->GetItem(i);
    doc->Lines->AddLine(p->Name + q->Name, std::hypot(q->X - p->X, q->Y - p->Y), false);
  }
  for (int i = 0; i < 40; ++i) {
    auto shape = std::make_unique<CFigure>();
    shape->Type = i % 18;
    shape->Name = "A";
    shape->Name2 = "B";
    shape->Params = {12.5 + i, 30, 0, 45, 0, 0};
    if (shape->Type == 15) {
      shape->Points = std::make_unique<CPointArray>();
      for (int k = 0; k < 8; ++k) shape->Points->AddAutoNamedXY(100 + k * 10.1234, 200 - k * 7.5, false);
    }
    doc->DopForms->Add(std::move(shape));
  }
  auto group = std::make_unique<CLampArray>();
  for (int k = 0; k < 12; ++k) {
    auto lamp = std::make_unique<CLamp>();
    lamp->Number = k + 1;
    lamp->X = 100 + k / 3.0;
    lamp->Y = 200 - k / 7.0;
    lamp->Side1 = "AB";
    lamp->Side2 = "BC";
    group->Add(std::move(lamp));
  }
  doc->LampGroups->Add(std::move(group));
  doc->Executor = {"Исполнитель", "И", "Адрес", "1", true, true, test::SampleBmp(115, 115, false)};
  doc->Dealer = {"Дилер", "Д", "Адрес", "2", true, true, test::SampleBmp(116, 116, false)};
  return doc;
}

void BM_WriteProjectFile(benchmark::State& state) {
  const auto doc = LargeDocument();
  for (auto _ : state) benchmark::DoNotOptimize(quodrel::WriteProjectFile(*doc));
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMillisecond);

void BM_ReadProjectFile(benchmark::State& state) {
  const QByteArray bytes = quodrel::WriteProjectFile(*LargeDocument());
  state.counters["bytes"] = static_cast<double>(bytes.size());
  for (auto _ : state) {
    const auto result = quodrel::ReadProjectBytes(bytes, {}, {});
    if (!result.Ok()) state.SkipWithError("the file was refused");
    benchmark::DoNotOptimize(result.Document.get());
  }
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
