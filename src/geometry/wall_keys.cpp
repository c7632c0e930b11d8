/*
 * Builds 64-bit wall keys: the top two bits name the kind, and the low 62 hold either a drawing
 * index plus one or a hash of the wall's two end keys, made with KeyHash's FNV-1a steps.
 */
#include "geometry/wall_keys.h"

#include <algorithm>

namespace quodrel {

namespace {

constexpr int kKindShift = 62;
constexpr std::uint64_t kValueMask = (std::uint64_t{1} << kKindShift) - 1;

std::uint64_t Of(WallKind kind, std::uint64_t value) {
  // Only the low 62 bits of the value survive.
  const std::uint64_t named = (static_cast<std::uint64_t>(kind) << kKindShift) | (value & kValueMask);
  return named;
}

std::uint64_t PairOf(std::uint64_t from, std::uint64_t to) {
  // Ordering the ends gives from -> to and to -> from the same key.
  return KeyHash().Add(std::min(from, to)).Add(std::max(from, to)).Value();
}

}  // namespace

WallKind KindOfWall(std::uint64_t wall) { return static_cast<WallKind>(wall >> kKindShift); }

std::uint64_t DrawingWall(int index) { return Of(WallKind::Drawing, static_cast<std::uint64_t>(index) + 1); }

std::uint64_t MadeWall(std::uint64_t from, std::uint64_t to) { return Of(WallKind::Made, PairOf(from, to)); }

std::uint64_t CutOutWall(std::uint64_t from, std::uint64_t to) { return Of(WallKind::CutOut, PairOf(from, to)); }

KeyHash& KeyHash::Add(std::uint64_t value) {
  for (int byte = 0; byte < 8; ++byte) {
    value_ ^= (value >> (8 * byte)) & 0xff;
    value_ *= 1099511628211ull;
  }
  return *this;
}

KeyHash& KeyHash::Add(const std::string& text) {
  // The length goes first, so text split differently between calls hashes differently.
  Add(static_cast<std::uint64_t>(text.size()));
  for (const char c : text) {
    value_ ^= static_cast<unsigned char>(c);
    value_ *= 1099511628211ull;
  }
  return *this;
}

}  // namespace quodrel
