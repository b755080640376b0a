// The scheduler's completion call: kept in place or on the heap by its captures' size, it
// copies, moves and lets go of its captures as std::function does.
#include "engine/time/callback.h"

#include <gtest/gtest.h>

#include <memory>

namespace sk {
namespace {

// A call counting its runs through a shared counter: the counter's use count shows how
// many copies of the captures are alive.
struct Small {
  std::shared_ptr<int> runs;
  void operator()() const { ++*runs; }
};
struct Large {
  std::shared_ptr<int> runs;
  char past[64] = {};  // more than the call keeps in place
  void operator()() const { ++*runs; }
};

template <class F>
class CallbackCaptures : public ::testing::Test {};
using Kinds = ::testing::Types<Small, Large>;
TYPED_TEST_SUITE(CallbackCaptures, Kinds);

TYPED_TEST(CallbackCaptures, RunCopyMoveAndLetGoAsTheCallWould) {
  auto runs = std::make_shared<int>(0);
  {
    Callback a = TypeParam{runs};
    ASSERT_TRUE(a);
    a();
    Callback b = a;  // a copy runs the same call and holds its own captures
    EXPECT_EQ(runs.use_count(), 3);
    b();
    Callback c = std::move(a);  // a move takes them over and leaves nothing behind
    EXPECT_FALSE(a);
    EXPECT_EQ(runs.use_count(), 3);
    c();
    b = nullptr;
    EXPECT_FALSE(b);
    EXPECT_EQ(runs.use_count(), 2);
    b = std::move(c);
    b();
    c = b;
    c = std::move(c);  // onto itself: unchanged
    c();
  }
  EXPECT_EQ(*runs, 5);
  EXPECT_EQ(runs.use_count(), 1);  // every copy let go of its captures
}

TEST(Callback, AnEmptyStdFunctionOrPointerGivesAnEmptyCall) {
  EXPECT_FALSE(Callback(std::function<void()>{}));
  void (*none)() = nullptr;
  EXPECT_FALSE(Callback(none));
  EXPECT_FALSE(Callback());
  int runs = 0;
  Callback wrapped(std::function<void()>([&runs] { ++runs; }));
  ASSERT_TRUE(wrapped);
  wrapped();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace sk
