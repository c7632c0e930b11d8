// Memory and time of a very large art picture: placing a 10,000 x 10,000 JPEG and
// rendering it into a 1600 x 1000 view. Peak memory (ru_maxrss) is a property of a
// whole process, so every case runs in a process of its own: the program starts
// itself once to make the picture, once per case, and checks the figures.
//
//   bench_art_images            make the picture, run both cases, check the limits
//   bench_art_images place F    place picture F and report
//   bench_art_images render F   place picture F, then render it and report

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

#include "art/art_renderer.h"
#include "art/image_edit.h"
#include "geometry/point_array.h"
#include "process_case.h"

namespace {

using namespace quodrel;
using bench::Check;
using bench::Clock;
using bench::Figure;
using bench::Ms;
using bench::PeakMb;
using bench::RunCase;

constexpr int kSide = 10000;
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;
constexpr int kRenders = 20;

double CurrentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Minor page faults so far: each costs the time to map a fresh page.
long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The peak from here on starts at the present size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Processor time of this process, ms: what a case costs when other programs
// share the processors.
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

// The picture placed as the art page's loader places it on a 400 x 250 cm ceiling
// shown at 4 pixels per centimetre: shrunk to fit the ceiling's box on screen.
bool Place(const char* path, CImageEdit& image) {
  const double side = 250;  // cm: 1000 pixels of the view
  if (!image.SetupFromFile(QString::fromLocal8Bit(path), side, side, kSide, kSide)) return false;
  image.Points[0] = CFloatPoint(0, 50);
  image.MoveTo(200 - side / 2, 125 + side / 2, false, false);
  image.Mirror();
  return true;
}

int PlaceCase(const char* path) {
  const double before = CurrentMb();
  const auto start = Clock::now();
  const double cpuStart = CpuMs();
  CImageEdit image;
  if (!Place(path, image)) return 1;
  const double ms = Ms(start);
  std::printf("place: start %.0f MB, peak %.0f MB, after %.0f MB, %.0f ms, processor %.0f ms\n", before, PeakMb(),
              CurrentMb(), ms, CpuMs() - cpuStart);
  return 0;
}

int RenderCase(const char* path) {
  CImageArray images;
  auto* image = new CImageEdit;
  images.Add(image);
  if (!Place(path, *image)) return 1;
  CPointArray room;
  room.AddPoint("A", 0, 0);
  room.AddPoint("B", 0, 250);
  room.AddPoint("C", 400, 250);
  room.AddPoint("D", 400, 0);
  const ArtScene scene{&room, &images, 0xC0C0C0, CFloatPoint(0, 50)};

  // The view's bitmap is there before the images are drawn into it.
  QImage view(kViewWidth, kViewHeight, QImage::Format_ARGB32_Premultiplied);
  view.fill(Qt::transparent);
  for (double angle : {0.0, 30.0}) {
    image->SetAngle(angle, true);
    ResetPeak();
    const double before = PeakMb();
    double total = 0, slowest = 0;
    const double cpuStart = CpuMs();
    const long faultsStart = PageFaults();
    for (int i = 0; i < kRenders; ++i) {
      const auto start = Clock::now();
      view.fill(Qt::transparent);
      QPainter painter(&view);
      DrawArtImages(painter, CFloatPoint(0, 0), CFloatPoint(400, 250), scene);
      painter.end();
      const double ms = Ms(start);
      total += ms;
      slowest = ms > slowest ? ms : slowest;
    }
    std::printf(
        "render at %g degrees: adds %.1f MB, mean %.1f ms, slowest %.1f ms, processor %.1f ms, "
        "page faults %ld\n",
        angle, PeakMb() - before, total / kRenders, slowest, (CpuMs() - cpuStart) / kRenders,
        (PageFaults() - faultsStart) / kRenders);
  }
  return 0;
}

int RunAll() {
  QTemporaryDir dir;
  const QString picture = dir.filePath(QStringLiteral("photo.jpg"));
  std::printf("making a %d x %d JPEG ...\n", kSide, kSide);
  if (!RunCase({QStringLiteral("make"), picture})) return 1;
  const QString place = RunCase({QStringLiteral("place"), picture}).value_or(QString());
  const QString render = RunCase({QStringLiteral("render"), picture}).value_or(QString());
  std::printf("%s%s", qPrintable(place), qPrintable(render));
  if (place.isEmpty() || render.isEmpty()) return 1;
  bool ok = Check("placing: peak MB", Figure(place, QStringLiteral("peak ")), 600);
  ok &= Check("placing: left MB", Figure(place, QStringLiteral("after ")), 350);
  const QString straight = render.section(QLatin1Char('\n'), 0, 0);
  const QString turned = render.section(QLatin1Char('\n'), 1, 1);
  ok &= Check("rendering: adds MB", Figure(straight, QStringLiteral("adds ")), 50);
  // Time as processor time: on shared processors the wall clock measures the others.
  ok &= Check("rendering: processor ms", Figure(straight, QStringLiteral("processor ")), 20);
  ok &= Check("rendering turned: adds MB", Figure(turned, QStringLiteral("adds ")), 50);
  ok &= Check("rendering turned: processor ms", Figure(turned, QStringLiteral("processor ")), 20);
  return ok ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "make") == 0) return MakePicture(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "place") == 0) return PlaceCase(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "render") == 0) return RenderCase(argv[2]);
  if (argc == 1) return RunAll();
  std::fprintf(stderr, "usage: %s [make|place|render FILE]\n", argv[0]);
  return 1;
}
