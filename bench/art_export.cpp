// Memory and time of a very large art picture leaving the program: exporting a
// 10,000 x 10,000 JPEG placed on the ceiling at the picture's own resolution,
// opening a project that holds it and saving that project unchanged. Peak memory
// (ru_maxrss) belongs to a whole process, so every case runs in a process of its
// own: the program starts itself once per case and checks the figures.
//
//   bench_art_export                 make the picture and the project, run the cases
//   bench_art_export export F OUT    place picture F and export it to OUT
//   bench_art_export open P          open project P
//   bench_art_export save P OUT      open project P, then save it to OUT

#include <QImage>
#include <QTemporaryDir>

#include <cstring>
#include <ctime>

#include "process_case.h"

#include "files/project_file.h"
#include "model/ceiling_document.h"
#include "platform/byte_stream.h"
#include "platform/scripted_prompter.h"
#include "print/art_export.h"
#include "settings/program_settings.h"

namespace {

using namespace quodrel;
using bench::Check;
using bench::Clock;
using bench::Figure;
using bench::Ms;
using bench::PeakMb;
using bench::RunCase;

constexpr int kSide = 10000;
constexpr double kRoom = 400;  // cm, a square room the picture covers

// Processor time of this process, ms: on shared processors the wall clock measures
// the other programs too.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int MakePicture(const char* path) {
  QImage picture(kSide, kSide, QImage::Format_RGB32);
  for (int y = 0; y < kSide; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < kSide; ++x) row[x] = qRgb(x * 255 / kSide, y * 255 / kSide, (x ^ y) & 255);
  }
  return picture.save(QString::fromLocal8Bit(path), "JPEG", 90) ? 0 : 1;
}

// A measured square room with the picture over all of it.
std::unique_ptr<CeilingDocument> Room(const char* picture) {
  auto doc = std::make_unique<CeilingDocument>();
  doc->ResultContour = std::make_unique<CPointArray>();
  doc->ResultContour->AddPoint("A", 0, 0);
  doc->ResultContour->AddPoint("B", 0, kRoom);
  doc->ResultContour->AddPoint("C", kRoom, kRoom);
  doc->ResultContour->AddPoint("D", kRoom, 0);
  doc->Points = std::make_unique<CPointArray>(doc->ResultContour.get());
  doc->Lines = std::make_unique<CLineArray>();
  for (const char* side : {"AB", "BC", "CD", "AD"}) doc->Lines->AddLine(side, kRoom, false);
  auto* image = new CImageEdit;
  if (!image->SetupFromFile(QString::fromLocal8Bit(picture), kRoom, kRoom, kSide, kSide)) {
    delete image;
    return nullptr;
  }
  image->MoveTo(0, kRoom, false, true);
  image->SetAngle(0, true);
  doc->Images->Add(image);
  return doc;
}

int MakeProject(const char* picture, const char* project) {
  auto doc = Room(picture);
  return doc && SaveProjectFile(*doc, QString::fromLocal8Bit(project)) ? 0 : 1;
}

int ExportCase(const char* picture, const char* out) {
  auto doc = Room(picture);
  if (!doc) return 1;
  ProgramSettings program;
  program.OregResolution = true;
  ScriptedPrompter prompter;
  prompter.QueueFile(QString::fromLocal8Bit(out));
  const auto start = Clock::now();
  const ArtExportOutcome outcome = SaveArtRaster(*doc, program, prompter, true);
  if (outcome.Written.size() != 1) return 1;
  std::printf("export: peak %.0f MB, %.0f ms\n", PeakMb(), Ms(start));
  return 0;
}

int OpenCase(const char* project) {
  const auto start = Clock::now();
  const double cpu = CpuMs();
  const ProjectReadResult read = ReadProjectPath(QString::fromLocal8Bit(project), {}, {});
  if (!read.Ok() || read.Document->Images->GetCount() != 1) return 1;
  std::printf("open: peak %.0f MB, %.0f ms, processor %.0f ms\n", PeakMb(), Ms(start), CpuMs() - cpu);
  return 0;
}

int SaveCase(const char* project, const char* out) {
  ProjectReadResult read = ReadProjectPath(QString::fromLocal8Bit(project), {}, {});
  if (!read.Ok()) return 1;
  const auto start = Clock::now();
  const double cpu = CpuMs();
  if (!SaveProjectFile(*read.Document, QString::fromLocal8Bit(out))) return 1;
  std::printf("save: peak %.0f MB, %.0f ms, processor %.0f ms\n", PeakMb(), Ms(start), CpuMs() - cpu);
  return 0;
}

int RunAll() {
  QTemporaryDir dir;
  const QString picture = dir.filePath(QStringLiteral("photo.jpg"));
  const QString project = dir.filePath(QStringLiteral("room.qdr"));
  std::printf("making a %d x %d JPEG and a project holding it ...\n", kSide, kSide);
  if (!RunCase({QStringLiteral("make"), picture}) || !RunCase({QStringLiteral("project"), picture, project})) return 1;
  const QString exported =
      RunCase({QStringLiteral("export"), picture, dir.filePath(QStringLiteral("art.jpg"))}).value_or(QString());
  const QString opened = RunCase({QStringLiteral("open"), project}).value_or(QString());
  const QString saved =
      RunCase({QStringLiteral("save"), project, dir.filePath(QStringLiteral("again.qdr"))}).value_or(QString());
  std::printf("%s%s%s", qPrintable(exported), qPrintable(opened), qPrintable(saved));
  if (exported.isEmpty() || opened.isEmpty() || saved.isEmpty()) return 1;
  bool ok = Check("export: peak MB", Figure(exported, QStringLiteral("peak ")), 1200);
  ok &= Check("open: peak MB", Figure(opened, QStringLiteral("peak ")), 800);
  // Time as processor time: on shared processors the wall clock measures the others.
  ok &= Check("open: processor ms", Figure(opened, QStringLiteral("processor ")), 3000);
  ok &= Check("save unchanged: processor ms", Figure(saved, QStringLiteral("processor ")), 500);
  return ok ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "make") == 0) return MakePicture(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "project") == 0) return MakeProject(argv[2], argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "export") == 0) return ExportCase(argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "open") == 0) return OpenCase(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "save") == 0) return SaveCase(argv[2], argv[3]);
  if (argc == 1) return RunAll();
  std::fprintf(stderr, "usage: %s [export F OUT|open P|save P OUT]\n", argv[0]);
  return 1;
}
