#pragma once
// What the memory benchmarks share: each case runs in a process of its own (peak
// memory belongs to a whole process), reports figures on one line, and the parent
// reads them back and checks them against their limits.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

inline double Ms(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Runs this program on one case; its report, or nothing when it failed.
inline std::optional<QString> RunCase(const QStringList& arguments) {
  char self[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return std::nullopt;
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QString::fromLocal8Bit(self, static_cast<int>(n)), arguments);
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return std::nullopt;
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The number after label in a report line; -1 when missing.
inline double Figure(const QString& report, const QString& label) {
  const int at = report.indexOf(label);
  if (at < 0) return -1;
  return report.mid(at + label.size()).section(QLatin1Char(' '), 0, 0).toDouble();
}

inline bool Check(const char* what, double value, double limit) {
  const bool ok = value >= 0 && value < limit;
  std::printf("  %-32s %8.1f  (limit %g)  %s\n", what, value, limit, ok ? "ok" : "OVER");
  return ok;
}

}  // namespace bench
