// Heap allocations through C++ new on a thread that asks for them to be counted; the
// decode workers and every other test go uncounted. The replaced operators are in
// counted_new.cpp, once for the whole test program.
#pragma once

namespace sk::test {

extern thread_local bool tCounting;
extern thread_local long tAllocations;

// The allocations `f` makes on this thread.
template <class F>
long newsDuring(F&& f) {
  tAllocations = 0;
  tCounting = true;
  f();
  tCounting = false;
  return tAllocations;
}

}  // namespace sk::test
