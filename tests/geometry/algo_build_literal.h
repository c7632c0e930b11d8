/*
 * Places the corners of a polygon in the plane from the lengths the caller sets between pairs of
 * corners, both sides and diagonals. Place lays a base side, then adds corners one at a time by
 * the law of cosines against two corners already placed. It picks between the two mirror positions
 * by percentage misfit against every known length and rejects positions that make sides cross.
 * Three corners are solved directly. The best attempt is turned, mirrored if needed and shifted to
 * non-negative coordinates, which X and Y then read.
 */
#pragma once
// A plain transcription of the trilateration solver's rules on full matrices, with
// none of the shortcuts of the production solver (known-distance lists, cached
// misfit terms, the end of an attempt after an idle round). The tests run both on
// the same input and expect bit-identical coordinates and result codes.

#include <cmath>
#include <vector>

#include "platform/numbers.h"

namespace quodrel::test {

class LiteralSolver {
 public:
  explicit LiteralSolver(int n) : n_(n), dist_(n, std::vector<double>(n, 0.0)) {}

  // Out-of-range indices are ignored; each length is stored both ways, so the matrix stays
  // symmetric.
  void SetDistance(int i, int j, double d) {
    if (i < 0 || j < 0 || i >= n_ || j >= n_) return;
    dist_[i][j] = d;
    dist_[j][i] = d;
  }

  // Returns 0, or 2 once any triple of lengths broke the triangle inequality, even if a later
  // attempt succeeded. Coordinates are normalised only when a solution was found. Fewer than three
  // corners never get past Structure.
  int Place() {
    result_ = 0;
    success_ = false;
    x_.assign(n_, kUnset);
    y_.assign(n_, kUnset);
    if (n_ == 0) return 0;
    x_[0] = y_[0] = 0;
    placed_.assign(n_, 0);
    wx_.assign(n_, kUnset);
    wy_.assign(n_, kUnset);
    work_ = WorkStart();
    // A diagonal is a known length between non-neighbouring corners. The pair 0 and n−1 is the
    // closing side, not a diagonal. Attempts start only from corners that have one.
    diagonals_.assign(n_, 0);
    for (int i = 0; i < n_; ++i)
      for (int j = i + 2; j < n_; ++j)
        if (!(i == 0 && j == n_ - 1) && !Unknown(dist_[i][j])) {
          ++diagonals_[i];
          ++diagonals_[j];
        }
    if (n_ == 3)
      Triangle();
    else if (Structure())
      Passes();
    if (success_) Normalise();
    return result_;
  }

  const std::vector<double>& X() const { return x_; }
  const std::vector<double>& Y() const { return y_; }

 private:
  // Zero, negative, NaN and the kUnset marker all count as no length given.
  static bool Unknown(double d) { return !(d > 0) || std::isnan(d) || d == kUnset; }

  // Missing lengths become kUnset so Step can later write measured lengths into those slots.
  std::vector<std::vector<double>> WorkStart() const {
    std::vector<std::vector<double>> w = dist_;
    for (auto& row : w)
      for (double& d : row)
        if (Unknown(d)) d = kUnset;
    return w;
  }

  // Corner 1 goes on the y axis at (0, a), and corner 2 follows from the angle at corner 1.
  // Example: 0–1 = 3, 1–2 = 4, 0–2 = 5 give cos 0, alpha π/2, so corner 2 lands at (4, 3).
  void Triangle() {
    if (Unknown(dist_[0][1])) return;
    const double a = work_[0][1];
    x_[1] = 0;
    y_[1] = a;
    const double b = work_[1][2];
    const double c = work_[0][2];
    if (Unknown(b) || Unknown(c)) return;
    const double cs = (a * a + b * b - c * c) / (2 * a * b);
    if (std::fabs(cs) > 1) {
      result_ = 2;
      return;
    }
    const double alpha = std::acos(cs);
    x_[2] = x_[1] + b * std::sin(alpha);
    y_[2] = y_[1] - b * std::cos(alpha);
    success_ = true;
  }

  // Solvable only if the closing side is known and at most one corner without diagonals also lacks
  // the length between its two neighbours.
  bool Structure() const {
    if (n_ < 3) return false;
    if (Unknown(dist_[n_ - 1][0])) return false;
    int open = 0;
    for (int k = 0; k < n_; ++k) {
      if (diagonals_[k] != 0) continue;
      const int prev = (k + n_ - 1) % n_;
      const int next = (k + 1) % n_;
      if (Unknown(dist_[prev][next])) ++open;
    }
    return open <= 1;
  }

  // Forward attempts take each corner with a diagonal plus the next corner as base, until one fits
  // within 0.001 %. If the best misfit still exceeds 0.01, backward attempts run from the last
  // such corner downwards, paired with its predecessor.
  void Passes() {
    total_ = kUnset;
    int c = 0;
    int s = -1;
    while (true) {
      if (s >= n_ - 3) break;
      ++s;
      if (n_ > 20) ++c;
      while (s < n_ && diagonals_[s] < 1) ++s;
      if (s >= n_ - 1) break;
      if (Attempt(true, s)) break;
    }
    if (total_ > 0.01) {
      int m = n_;
      while (m > 1) {
        --m;
        if (n_ > 10) ++c;
        while (m >= 1 && diagonals_[m] < 1) --m;
        if (m == 0) break;
        if (Attempt(false, m)) break;
      }
    }
  }

  bool AllPlaced() const {
    for (int k = 0; k < n_; ++k)
      if (!placed_[k]) return false;
    return true;
  }

  double Len(int i, int j) const {
    const double dx = wx_[i] - wx_[j];
    const double dy = wy_[i] - wy_[j];
    return std::sqrt(dx * dx + dy * dy);
  }

  // Visits the corners round the polygon for at most n² steps, so a corner skipped for lack of two
  // usable placed corners is retried later. ta sums percentage errors over every known length. A
  // non-crossing result below 0.001 ends the search; one lower than any before is kept.
  bool Attempt(bool forward, int base) {
    placed_.assign(n_, 0);
    work_ = WorkStart();
    wx_.assign(n_, kUnset);
    wy_.assign(n_, kUnset);
    int pos;
    if (forward) {
      wx_[base] = 0;
      wy_[base] = 0;
      wx_[base + 1] = 0;
      wy_[base + 1] = work_[base][base + 1];
      placed_[base] = placed_[base + 1] = 1;
      pos = base + 2 >= n_ ? 0 : base + 2;
    } else {
      wx_[base] = 0;
      wy_[base] = 0;
      wx_[base - 1] = 0;
      wy_[base - 1] = work_[base - 1][base];
      placed_[base] = placed_[base - 1] = 1;
      pos = base - 2 < 0 ? n_ - 1 : base - 2;
    }
    for (int step = 0; step < n_ * n_; ++step) {
      Step(forward, pos);
      pos = forward ? (pos + 1) % n_ : (pos + n_ - 1) % n_;
      if (AllPlaced()) break;
    }
    if (!AllPlaced()) return false;
    double ta = 0;
    for (int i = 0; i < n_; ++i)
      for (int j = i + 1; j < n_; ++j)
        if (!Unknown(dist_[i][j])) ta += std::fabs(dist_[i][j] - Len(i, j)) * 100 / dist_[i][j];
    if (ta < 0.001 && !Crossing()) {
      x_ = wx_;
      y_ = wy_;
      success_ = true;
      total_ = ta;
      return true;
    }
    if (ta < total_ && !Crossing()) {
      x_ = wx_;
      y_ = wy_;
      success_ = true;
      total_ = ta;
    }
    return false;
  }

  // Percentage errors over placed pairs, with pos counted as placed; going forward j runs over all
  // corners, so each pair enters twice.
  double Misfit(bool forward, int pos) {
    const unsigned char was = placed_[pos];
    placed_[pos] = 1;
    double sum = 0;
    for (int i = 0; i < n_; ++i)
      for (int j = forward ? 0 : i + 1; j < n_; ++j)
        if (placed_[i] && placed_[j] && !Unknown(dist_[i][j]))
          sum += std::fabs(dist_[i][j] - Len(i, j)) * 100 / dist_[i][j];
    placed_[pos] = was;
    return sum;
  }

  // Tries every ordered pair t, o of placed corners with known lengths between them and to pos.
  // The angle at o from the law of cosines sets pos either side of the direction from o to t.
  void Step(bool forward, int pos) {
    if (placed_[pos]) return;
    double bestErr = kUnset;
    double bx = 0;
    double by = 0;
    bool early = false;
    for (int oi = 0; oi < n_ && !early; ++oi) {
      const int o = forward ? oi : n_ - 1 - oi;
      for (int ti = 0; ti < n_ && !early; ++ti) {
        const int t = forward ? ti : n_ - 1 - ti;
        if (t == o || t == pos || o == pos) continue;
        if (!placed_[t] || !placed_[o] || placed_[pos]) continue;
        if (Unknown(work_[t][o]) || Unknown(work_[o][pos]) || Unknown(work_[t][pos])) continue;
        const double a = work_[t][o];
        const double b = work_[o][pos];
        const double c = work_[t][pos];
        const double cs = (a * a + b * b - c * c) / (2 * a * b);
        if (std::fabs(cs) > 1 || std::isnan(cs)) {
          result_ = 2;
          continue;
        }
        const double alpha = std::acos(cs);
        const double h = wx_[t] == wx_[o] && wy_[t] == wy_[o] ? M_PI / 2 : std::atan2(wx_[t] - wx_[o], wy_[t] - wy_[o]);
        const double f1 = alpha - h;
        const double f2 = -alpha - h;
        const double x1 = wx_[o] - b * std::sin(f1);
        const double y1 = wy_[o] + b * std::cos(f1);
        const double x2 = wx_[o] - b * std::sin(f2);
        const double y2 = wy_[o] + b * std::cos(f2);
        wx_[pos] = x1;
        wy_[pos] = y1;
        const double m1 = Misfit(forward, pos);
        wx_[pos] = x2;
        wy_[pos] = y2;
        const double m2 = Misfit(forward, pos);
        bool first;
        // Truncated misfits decide; on a tie the cyclic order of t, o and pos picks the position.
        if (std::trunc(m1) < std::trunc(m2))
          first = true;
        else if (std::trunc(m2) < std::trunc(m1))
          first = false;
        else if (forward)
          first = (t < o && o < pos) || (o < pos && pos < t);
        else
          first = (t < pos && pos < o) || (pos < o && o < t) || (o < t && t < pos);
        wx_[pos] = first ? x1 : x2;
        wy_[pos] = first ? y1 : y2;
        const double e = m2;
        if (std::trunc(e) < std::trunc(bestErr) && !CrossAt(pos)) {
          bestErr = e;
          bx = wx_[pos];
          by = wy_[pos];
        }
        if (e < 0.01) {
          early = true;
          placed_[pos] = 1;
        }
      }
    }
    // After a candidate was kept, pos takes it, and missing lengths from placed corners to pos are
    // filled with measured ones so pos can serve as a triangle corner in later steps. Forward
    // writes the [t][pos] slot, backward writes [pos][t].
    if (bestErr < 100000) {
      wx_[pos] = bx;
      wy_[pos] = by;
      placed_[pos] = 1;
      for (int t = 0; t < n_; ++t) {
        if (t == pos || !placed_[t] || !Unknown(work_[t][pos])) continue;
        if (forward)
          work_[t][pos] = Len(t, pos);
        else
          work_[pos][t] = Len(t, pos);
      }
    }
  }

  static bool Between(double v, double a, double b) { return (v >= a && v <= b) || (v >= b && v <= a); }

  // A side counts as vertical when its x agrees to 0.001. The crossing's y must lie within both
  // sides' y ranges; two vertical or two parallel sides never count.
  bool Cross(int a, int b) const {
    const double x1 = wx_[a], y1 = wy_[a], x2 = wx_[(a + 1) % n_], y2 = wy_[(a + 1) % n_];
    const double x3 = wx_[b], y3 = wy_[b], x4 = wx_[(b + 1) % n_], y4 = wy_[(b + 1) % n_];
    const bool av = std::trunc(1000 * x1) == std::trunc(1000 * x2);
    const bool bv = std::trunc(1000 * x3) == std::trunc(1000 * x4);
    double y;
    if (av && bv) return false;
    if (av) {
      y = y3 + (y4 - y3) * (x1 - x3) / (x4 - x3);
    } else if (bv) {
      y = y1 + (y2 - y1) * (x3 - x1) / (x2 - x1);
    } else {
      const double k1 = (y2 - y1) / (x2 - x1);
      const double k2 = (y4 - y3) / (x4 - x3);
      if (k1 == k2) return false;
      y = (k2 * (k1 * x1 - y1) - k1 * (k2 * x3 - y3)) / (k1 - k2);
    }
    return Between(y, y1, y2) && Between(y, y3, y4);
  }

  // Pairs 0 and n−1 are skipped because the closing side makes them adjacent.
  bool Crossing() const {
    if (n_ <= 3) return false;
    for (int i = 0; i <= n_ - 2; ++i)
      for (int j = i + 2; j <= n_ - 1; ++j)
        if (!(i == 0 && j == n_ - 1) && Cross(i, j)) return true;
    return false;
  }

  // Tests the two sides meeting at pos, with pos taken as placed, against every side with both
  // ends placed that shares no corner with them.
  bool CrossAt(int pos) {
    const unsigned char was = placed_[pos];
    placed_[pos] = 1;
    bool found = false;
    const auto corners = [&](int s) { return std::pair<int, int>(s, (s + 1) % n_); };
    for (int side : {(pos + n_ - 1) % n_, pos}) {
      const auto [a1, a2] = corners(side);
      if (!placed_[a1] || !placed_[a2]) continue;
      for (int other = 0; other < n_; ++other) {
        const auto [b1, b2] = corners(other);
        if (a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2) continue;
        if (!placed_[b1] || !placed_[b2]) continue;
        if (Cross(side, other)) found = true;
      }
    }
    placed_[pos] = was;
    return found;
  }

  // Turns about corner 0 so corner 1 lies straight above it. Example: corner 1 at (1,1) from
  // corner 0 gives theta −π/4 and lands at (0, √2).
  void Normalise() {
    const double theta = x_[1] == x_[0] && y_[1] == y_[0] ? 0 : -std::atan2(x_[1] - x_[0], y_[1] - y_[0]);
    if (theta != 0) {
      const double x0 = x_[0];
      const double y0 = y_[0];
      for (int k = 0; k < n_; ++k) {
        const double x = x_[k] - x0;
        const double y = y_[k] - y0;
        x_[k] = x * std::cos(theta) + y * std::sin(theta);
        y_[k] = y * std::cos(theta) - x * std::sin(theta);
      }
    }
    // Sums the turning angles between consecutive sides, each wrapped into −π..π. A positive,
    // counter-clockwise sum mirrors corner 2 onward about the vertical through corner 0.
    if (n_ > 3) {
      std::vector<double> a(n_, 0.0);
      for (int k = 1; k < n_; ++k) {
        const double dx = x_[k] - x_[k - 1];
        const double dy = y_[k] - y_[k - 1];
        a[k] = dx == 0 && dy == 0 ? 0 : std::atan2(dy, dx);
      }
      double sum = 0;
      for (int k = 2; k < n_; ++k) {
        double d = a[k] - a[k - 1];
        if (d > M_PI) d -= 2 * M_PI;
        if (d < -M_PI) d += 2 * M_PI;
        sum += d;
      }
      if (sum > 0)
        for (int k = 2; k < n_; ++k) x_[k] = 2 * x_[0] - x_[k];
    }
    double mx = x_[0];
    double my = y_[0];
    for (int k = 0; k < n_; ++k) {
      if (x_[k] < mx) mx = x_[k];
      if (y_[k] < my) my = y_[k];
    }
    for (int k = 0; k < n_; ++k) {
      x_[k] -= mx;
      y_[k] -= my;
    }
  }

  int n_;
  std::vector<std::vector<double>> dist_;
  // dist_ with gaps marked kUnset, filled in as an attempt places corners.
  std::vector<std::vector<double>> work_;
  std::vector<double> x_, y_, wx_, wy_;
  std::vector<unsigned char> placed_;
  std::vector<int> diagonals_;
  int result_ = 0;
  bool success_ = false;
  // Best summed percentage misfit among kept attempts, kUnset until one is kept.
  double total_ = kUnset;
};

}  // namespace quodrel::test
