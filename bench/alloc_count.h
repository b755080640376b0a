// Counts heap allocations where they happen: malloc, calloc, realloc and C++ new are
// replaced in the benchmark binary (everything it loads, SDL and the driver included,
// comes here), counted per thread while counting is on, and each counted one on the main
// thread is put down to whoever asked for it. Include it in one file of a benchmark only.
#pragma once

#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}

namespace alloc {

// Who asked: the first frame of the binary's own code (the game and the engine) on the
// way out from the allocation decides, by what it called. Calling the allocator (or the
// C++ library) itself is the code's own; calling SDL's core is the driver's, as is an
// allocation with no frame of the binary at all (a driver's thread of work, X11 replies);
// calling any other library (fonts, images, sounds, SQLite) is the code's through it.
enum Source { kOwn, kThrough, kDriver, kSources };
inline const char* sourceName(int s) {
  static const char* const names[] = {"the game and engine", "libraries they call",
                                      "SDL and the driver"};
  return names[s];
}

struct Tally {
  long calls = 0;  // malloc, calloc, realloc and new
  long news = 0;   // of which C++ new
};

constexpr int kDepth = 40;
constexpr int kKept = 12;  // frames kept of a recorded stack, from the caller out
constexpr int kStacks = 256;

struct Stack {
  std::uint64_t hash = 0;
  long count = 0;
  int source = 0;
  int depth = 0;
  void* pcs[kKept] = {};
};

// One loaded object's code: the binary itself, the C and C++ runtimes, SDL's core, or other.
enum ObjectKind { kBinary, kRuntime, kSdl, kOther };
struct Object {
  std::uintptr_t lo = 0, hi = 0;
  ObjectKind kind = kOther;
  char name[96] = {};
};
constexpr int kObjects = 256;

// Plain static state: the allocator runs before and after any object's lifetime.
struct State {
  std::atomic<bool> counting{false};
  pthread_t main{};
  Tally bySource[kSources];
  Stack stacks[kStacks];
  int dropped = 0;  // stacks past the table
  Object objects[kObjects];
  int objectCount = 0;
};
inline State gState;
inline thread_local Tally tTally;
inline thread_local bool tInside = false;

inline const Object* objectOf(std::uintptr_t pc) {
  for (int i = 0; i < gState.objectCount; ++i)
    if (pc >= gState.objects[i].lo && pc < gState.objects[i].hi) return &gState.objects[i];
  return nullptr;
}

inline int classify(void* const* pcs, int n) {
  for (int i = 0; i < n; ++i) {
    const Object* o = objectOf(reinterpret_cast<std::uintptr_t>(pcs[i]));
    if (!o || o->kind != kBinary) continue;
    if (i == 0) return kOwn;
    const Object* callee = objectOf(reinterpret_cast<std::uintptr_t>(pcs[i - 1]));
    if (!callee || callee->kind == kRuntime) return kOwn;
    return callee->kind == kSdl ? kDriver : kThrough;
  }
  return kDriver;
}

inline void keep(void* const* pcs, int n, int source) {
  std::uint64_t h = 1469598103934665603ull ^ std::uint64_t(source);
  const int kept = n < kKept ? n : kKept;
  for (int i = 0; i < kept; ++i) h = (h ^ reinterpret_cast<std::uintptr_t>(pcs[i])) * 1099511628211ull;
  for (int probe = 0; probe < kStacks; ++probe) {
    Stack& s = gState.stacks[(h + std::uint64_t(probe)) % kStacks];
    if (s.count == 0) {
      s.hash = h, s.source = source, s.depth = kept;
      std::memcpy(s.pcs, pcs, sizeof(void*) * std::size_t(kept));
    }
    if (s.hash == h) {
      ++s.count;
      return;
    }
  }
  ++gState.dropped;
}

// Frames 0 and 1 are this and the replaced allocator; the caller is frame 2.
[[gnu::noinline]] inline void note(bool isNew) {
  if (!gState.counting.load(std::memory_order_relaxed) || tInside) return;
  ++tTally.calls;
  tTally.news += isNew;
  if (!pthread_equal(pthread_self(), gState.main)) return;
  tInside = true;
  void* pcs[kDepth];
  const int n = backtrace(pcs, kDepth);
  const int source = n > 2 ? classify(pcs + 2, n - 2) : kDriver;
  ++gState.bySource[source].calls;
  gState.bySource[source].news += isNew;
  keep(pcs + 2, n > 2 ? n - 2 : 0, source);
  tInside = false;
}

inline int addObject(dl_phdr_info* info, std::size_t, void*) {
  const char* path = info->dlpi_name && *info->dlpi_name ? info->dlpi_name : "";
  const char* base = std::strrchr(path, '/');
  base = base ? base + 1 : path;
  ObjectKind kind = kOther;
  if (!*path) kind = kBinary;
  else if (!std::strncmp(base, "libc.so", 7) || !std::strncmp(base, "libstdc++", 9) ||
           !std::strncmp(base, "libgcc_s", 8) || !std::strncmp(base, "libm.so", 7))
    kind = kRuntime;
  else if (!std::strncmp(base, "libSDL2-2.0", 11))
    kind = kSdl;
  for (int i = 0; i < info->dlpi_phnum && gState.objectCount < kObjects; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
    Object& o = gState.objects[gState.objectCount++];
    o.lo = info->dlpi_addr + ph.p_vaddr, o.hi = o.lo + ph.p_memsz, o.kind = kind;
    std::snprintf(o.name, sizeof o.name, "%s", *path ? base : "(this binary)");
  }
  return 0;
}

// Starts counting on this thread as the main one; every library that will be asked must
// be loaded by now (the window open), so that callers can be told apart.
inline void start() {
  gState.objectCount = 0;
  dl_iterate_phdr(addObject, nullptr);
  void* warm[4];
  backtrace(warm, 4);  // loads the unwinder now, not inside a counted allocation
  gState.main = pthread_self();
  for (Tally& t : gState.bySource) t = {};
  for (Stack& s : gState.stacks) s = {};
  gState.dropped = 0;
  tTally = {};
  gState.counting = true;
}
inline void stop() { gState.counting = false; }
inline bool counting() { return gState.counting.load(std::memory_order_relaxed); }
// This thread's calls while counting was on.
inline Tally mine() { return tTally; }
inline Tally bySource(int s) { return gState.bySource[s]; }

// One frame of a recorded stack as "function (file:line)" or "object+offset".
inline std::string describe(void* pc) {
  const auto at = reinterpret_cast<std::uintptr_t>(pc);
  const Object* o = objectOf(at);
  if (o && o->kind == kBinary) {
    Dl_info info{};
    dladdr(pc, &info);
    const auto offset = at - 1 - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    char cmd[128];
    std::snprintf(cmd, sizeof cmd, "addr2line -f -C -s -e /proc/%d/exe 0x%lx", int(getpid()),
                  static_cast<unsigned long>(offset));
    std::string out;
    if (FILE* p = popen(cmd, "r")) {
      char line[512];
      while (std::fgets(line, sizeof line, p)) {
        line[std::strcspn(line, "\n")] = 0;
        out += out.empty() ? line : std::string(" (") + line + ")";
      }
      pclose(p);
    }
    if (!out.empty()) return out;
  }
  Dl_info info{};
  if (dladdr(pc, &info) && info.dli_sname) return info.dli_sname;
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s+0x%lx", o ? o->name : "?",
                static_cast<unsigned long>(o ? at - o->lo : at));
  return buf;
}

// Every recorded stack from `source`, most frequent first, `frames` frames of each.
inline void printStacks(int source, double perFrames, int frames, int atMost) {
  for (int shown = 0; shown < atMost; ++shown) {
    Stack* best = nullptr;
    for (Stack& s : gState.stacks)
      if (s.count > 0 && s.source == source && (!best || s.count > best->count)) best = &s;
    if (!best) return;
    std::printf("    %.3f a frame (%ld):\n", double(best->count) / perFrames, best->count);
    for (int i = 0; i < best->depth && i < frames; ++i)
      std::printf("      %s\n", describe(best->pcs[i]).c_str());
    best->count = -best->count;  // shown; kept apart from the unshown
  }
}

}  // namespace alloc

// GCC cannot see that these replacements pair the C allocator with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
extern "C" {
void* malloc(std::size_t n) {
  alloc::note(false);
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
  alloc::note(false);
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
  alloc::note(false);
  return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}
// Inlined into each operator, so that frame 1 is the operator and frame 2 its caller.
[[gnu::always_inline]] inline void* countedNew(std::size_t n) {
  alloc::note(true);
  if (void* p = __libc_malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n) { return countedNew(n); }
void* operator new[](std::size_t n) { return countedNew(n); }
// The no-throw forms too: the library's own would pair its allocator with our free.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  alloc::note(true);
  return __libc_malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  alloc::note(true);
  return __libc_malloc(n ? n : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t) noexcept { __libc_free(p); }
#pragma GCC diagnostic pop
