// The clipper when memory runs out: it reports the failure, returns an empty
// result, and leaves the operands (also one that is the result record) as they were.
// The clipper keeps its working storage per thread from call to call, so a call on
// a fresh thread allocates everything it uses, and a call on a thread that has
// clipped before allocates little more than the result.
//
// The allocation functions of this test program are replaced by counting ones that
// can be told to fail from the n-th allocation on; every other test runs with them
// passing straight through to malloc.

#include "clipper_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <thread>

namespace {
thread_local long g_allocationsLeft = -1;  // -1: no limit

void* Allocate(std::size_t size) noexcept {
  if (g_allocationsLeft == 0) return nullptr;
  if (g_allocationsLeft > 0) --g_allocationsLeft;
  return std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

// Every unaligned form, so that all of them pair with the frees below.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace quodrel {
namespace {

using cliptest::MakePolygon;
using cliptest::SameContours;

// A pair that needs every structure of the sweep: holes, crossings, joins, several
// result contours.
ClipPolygon Subject() { return MakePolygon({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}}); }
ClipPolygon Clip() { return MakePolygon({{{5, -2}, {12, 5}, {5, 12}, {-2, 5}}, {{20, 20}, {21, 20}, {21, 21}}}); }

enum class Aliasing { None, Subject, Clip };

enum class Storage { Fresh, Kept };

// Runs the operation with allocations failing from the n-th on, on a thread of its
// own for fresh storage; true when it succeeded.
bool RunWithLimit(ClipOperation op, Aliasing aliasing, Storage storage, long limit, ClipPolygon& subject,
                  ClipPolygon& clip, ClipPolygon& result) {
  ClipPolygon& out = aliasing == Aliasing::Subject ? subject : aliasing == Aliasing::Clip ? clip : result;
  bool ok = false;
  const auto run = [&] {
    g_allocationsLeft = limit;
    ok = ClipPolygons(op, subject, clip, out);
    g_allocationsLeft = -1;
  };
  if (storage == Storage::Fresh) {
    std::thread(run).join();
  } else {
    run();
  }
  return ok;
}

// Fails each allocation of the call in turn until the call succeeds; returns how
// many calls failed.
long FailEachAllocation(ClipOperation op, Aliasing aliasing, Storage storage, const ClipPolygon& expected) {
  long failures = 0;
  for (long limit = 0;; ++limit) {
    if (limit == 10000) {
      ADD_FAILURE() << "the operation never succeeds";
      return failures;
    }
    ClipPolygon subject = Subject(), clip = Clip();
    ClipPolygon result = MakePolygon({{{1, 1}, {2, 1}, {2, 2}}});
    if (RunWithLimit(op, aliasing, storage, limit, subject, clip, result)) {
      const ClipPolygon& out = aliasing == Aliasing::Subject ? subject : aliasing == Aliasing::Clip ? clip : result;
      EXPECT_TRUE(SameContours(out, expected)) << "op " << op << " limit " << limit;
      return failures;
    }
    ++failures;
    EXPECT_TRUE(SameContours(subject, Subject())) << "op " << op << " limit " << limit;
    EXPECT_TRUE(SameContours(clip, Clip())) << "op " << op << " limit " << limit;
    if (aliasing == Aliasing::None) {
      EXPECT_EQ(result.ContourCount, 0) << "op " << op << " limit " << limit;
    }
  }
}

TEST(ClipperFailure, OutOfMemoryGivesAnEmptyResultAndKeepsTheOperands) {
  for (ClipOperation op : {ClipDifference, ClipIntersection, ClipUnion}) {
    ClipPolygon expected;
    ASSERT_TRUE(ClipPolygons(op, Subject(), Clip(), expected));
    ASSERT_GT(expected.ContourCount, 1);
    for (Aliasing aliasing : {Aliasing::None, Aliasing::Subject, Aliasing::Clip}) {
      // On a fresh thread every allocation of the sweep is made to fail once.
      EXPECT_GT(FailEachAllocation(op, aliasing, Storage::Fresh, expected), 5) << "op " << op;
      // With the storage of earlier calls kept, only the result's are left to fail.
      FailEachAllocation(op, aliasing, Storage::Kept, expected);
    }
  }
}

}  // namespace
}  // namespace quodrel
