// Writing and reading a large project: 100 corners with their sides and diagonals,
// 40 shapes, lamps and two 40 kB logos.
//
// Projects with photographs: a rectangle with one or four 2000 x 1500 JPEG art
// images, read from its bytes and opened (read from disk and taken by the
// document's editor), each against decoding its pictures once with QImageReader in
// the same iteration, from a cold and from a warm start: the "ratio" column is the
// median time of the reading or opening over the median time of the bare decode.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "art/image_edit.h"
#include "files/open_project.h"
#include "files/project_file.h"
#include "model/document_editor.h"
#include "settings/language_tables.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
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

// A photograph-like picture: smooth light with fine texture, so that the JPEG
// holds what a camera's does (some 400 kB at the encoder's default quality).
QByteArray Photograph(int w, int h, int seed) {
  QImage picture(w, h, QImage::Format_RGB32);
  quint32 noise = 2463534242u + seed;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < w; ++x) {
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      const int grain = static_cast<int>(noise % 24) - 12;
      const double light = 0.5 + 0.5 * std::sin(x / 170.0 + seed) * std::cos(y / 130.0);
      const int r = std::clamp(static_cast<int>(60 + 150 * light) + grain, 0, 255);
      const int g = std::clamp(static_cast<int>(40 + 120 * light + 40 * std::sin(y / 23.0)) + grain, 0, 255);
      const int b = std::clamp(static_cast<int>(200 - 120 * light) + grain, 0, 255);
      row[x] = qRgb(r, g, b);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "jpeg").write(picture);
  return bytes;
}

struct PhotoProject {
  std::vector<QByteArray> Pictures;
  QByteArray Bytes;  // the project file
};

PhotoProject MakePhotoProject(int pictures) {
  using namespace quodrel;
  PhotoProject project;
  ProjectReadResult base = ReadProjectBytes(test::Utf16File(test::MinimalRectangleLines()), {}, {});
  CeilingDocument& doc = *base.Document;
  doc.Images = std::make_unique<CImageArray>();
  for (int i = 0; i < pictures; ++i) {
    project.Pictures.push_back(Photograph(2000, 1500, i));
    auto* image = new CImageEdit;
    image->SetupFromBytes(project.Pictures.back(), true);
    image->FileName = QStringLiteral("photo%1").arg(i);
    image->Width = 200;
    image->Height = 150;
    image->MoveTo(20 + 40 * i, 280 - 30 * i, false, true);
    image->SetAngle(10 * i, true);
    doc.Images->Add(image);
  }
  project.Bytes = WriteProjectFile(doc);
  return project;
}

// The pictures decoded once, each kept until all are there, as a viewer showing
// them all keeps them.
double DecodeMs(const std::vector<QByteArray>& pictures) {
  QElapsedTimer timer;
  timer.start();
  std::vector<QImage> decoded;
  for (const QByteArray& bytes : pictures) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    decoded.emplace_back();
    if (!reader.read(&decoded.back())) return -1;
  }
  return timer.nsecsElapsed() / 1e6;
}

// The pages the process has taken from the system so far (its minor page faults).
double FreshPages() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_minflt);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each iteration decodes the pictures once and then reads (or opens) the project;
// the iteration's time is that of the reading. Like the decoded pictures, what the
// reading made is let go of after its time is taken; an opening lets go of the
// document it replaces, as the program does. Most of what a large picture costs
// is writing its pixels into pages the program has not used before, so the two
// are timed from the same start: cold, each begins with the memory freed before
// it given back to the system (a program that has not held such pictures yet);
// warm, the memory stays with the allocator, and whichever side finds its pages
// already there is cheaper. The "pages" columns count the fresh pages each side
// took per iteration.
template <class Step>
void RunAgainstDecode(benchmark::State& state, const PhotoProject& project, Step step) {
  const bool cold = state.range(1) != 0;
  std::vector<double> decode, taken;
  double decodePages = 0, takenPages = 0;
  for (auto _ : state) {
    if (cold) malloc_trim(0);
    const double before = FreshPages();
    decode.push_back(DecodeMs(project.Pictures));
    const double between = FreshPages();
    decodePages += between - before;
    if (cold) malloc_trim(0);
    QElapsedTimer timer;
    timer.start();
    std::shared_ptr<void> made;
    if (!step(made)) {
      state.SkipWithError("the project was refused");
      return;
    }
    taken.push_back(timer.nsecsElapsed() / 1e6);
    made.reset();
    state.SetIterationTime(taken.back() / 1e3);
    takenPages += FreshPages() - between;
  }
  state.counters["decode_ms"] = Median(decode);
  state.counters["median_ms"] = Median(taken);
  state.counters["ratio"] = Median(taken) / Median(decode);
  state.counters["file_MB"] = project.Bytes.size() / 1e6;
  state.counters["decode_pages"] = decodePages / static_cast<double>(taken.size());
  state.counters["pages"] = takenPages / static_cast<double>(taken.size());
}

void PhotoCases(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{1, 4}, {1, 0}})->ArgNames({"pictures", "cold"})->UseManualTime()->Unit(benchmark::kMillisecond);
}

void BM_ReadPhotoProject(benchmark::State& state) {
  const PhotoProject project = MakePhotoProject(static_cast<int>(state.range(0)));
  RunAgainstDecode(state, project, [&](std::shared_ptr<void>& made) {
    auto result = std::make_shared<quodrel::ProjectReadResult>(quodrel::ReadProjectBytes(project.Bytes, {}, {}));
    benchmark::DoNotOptimize(result->Document.get());
    made = result;
    return result->Ok();
  });
}
BENCHMARK(BM_ReadPhotoProject)->Apply(PhotoCases);

void BM_OpenPhotoProject(benchmark::State& state) {
  using namespace quodrel;
  const PhotoProject project = MakePhotoProject(static_cast<int>(state.range(0)));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("photos.qdr"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(project.Bytes) != project.Bytes.size()) {
      state.SkipWithError("cannot write the project");
      return;
    }
  }
  ProgramSettings program;
  UserSettings user;
  LanguageTables texts;
  DocumentEditor editor{EditorEnvironment{program, user, texts}};
  RunAgainstDecode(state, project, [&](std::shared_ptr<void>&) {
    OpenOutcome outcome = OpenProjectFile(path, {}, {});
    if (!outcome.Read.Ok()) return false;
    editor.OpenDocument(std::move(outcome.Read.Document));
    return editor.Document().Images && editor.Document().Images->GetCount() == state.range(0);
  });
}
BENCHMARK(BM_OpenPhotoProject)->Apply(PhotoCases);

}  // namespace

BENCHMARK_MAIN();
