#pragma once
// The clipper's result under construction: polygons whose vertex chains grow at
// both ends and are joined as the sweep closes them.

#include "geometry/clip_polygon.h"

#include <cstddef>
#include <vector>

namespace quodrel::clip_detail {

constexpr int kNoPolygon = -1;

// The two ends of a polygon's vertex chain.
enum class ChainEnd { kLeft, kRight };

class OutputPolygons {
 public:
  // Forgets every polygon; the storage stays for the next result.
  void Clear();
  // A new polygon with a one-vertex chain; returns its number.
  int Start(double x, double y);
  // A vertex at one end of the chain that polygon n uses. Nothing happens for
  // kNoPolygon.
  void Add(int n, ChainEnd end, double x, double y);
  // A closing join. At the left end it marks m's polygon as a hole and puts n's chain
  // in front of m's; at the right end it marks m's polygon external and puts n's
  // chain after m's. Afterwards n and every polygon that used n's chain use m's.
  // Nothing happens for kNoPolygon.
  void Join(int n, int m, ChainEnd end);

  // The live polygons of at least three vertices, the most recently started first;
  // each chain is written from its right end to its left end. The result's earlier
  // contours are overwritten, so that their storage is used again.
  void Emit(ClipPolygon& result) const;

  // The bytes of storage held.
  std::size_t StorageBytes() const {
    return polygons_.capacity() * sizeof(Polygon) + vertices_.capacity() * sizeof(Vertex);
  }

 private:
  struct Polygon {
    int left, right;  // ends of the vertex chain
    int proxy;        // the polygon whose chain this one uses (itself while live)
    bool hole;
  };
  struct Vertex {
    double x, y;
    int next;
  };

  int Proxy(int n);

  std::vector<Polygon> polygons_;
  std::vector<Vertex> vertices_;
};

}  // namespace quodrel::clip_detail
