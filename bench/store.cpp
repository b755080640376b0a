// Store benchmark: a save after changing 20 of the game's 339 keys (the handover the frame
// pays, and the wait until it is durable, as suspend and exit pay), and a full load (open,
// check and read) of 339 keys, on this machine's disk in a fresh temporary folder.
// Prints the median and the worst of 200 runs of each. The frame pays the handover, so
// its worst is held to a tenth of a frame at 30 a second.
#include "engine/store/store.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench.h"
#include "engine/system/console.h"

namespace {

constexpr int kKeys = 339;
constexpr int kChanged = 20;
constexpr int kRuns = 200;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr double kHandoverWorstMs = 1000.0 / 30 / 10;

// Prints the median and the worst; returns the worst.
double report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-38s median %7.3f ms   worst %7.3f ms   (%d runs)\n", what, ms[ms.size() / 2],
              ms.back(), static_cast<int>(ms.size()));
  return ms.back();
}

// Keys shaped like the game's: flags, positions and slot texts.
std::string key(int i) { return "progresskey" + std::to_string(i); }

}  // namespace

int main(int argc, char** argv) {
  std::string base = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
  std::string tmpl = base + "/sk-bench-store-XXXXXX";
  if (!mkdtemp(tmpl.data())) {
    std::perror(tmpl.c_str());
    return 1;
  }
  const std::string dir = tmpl;
  sk::Console console;
  int failures = 0;
  double handoverWorst = 0;

  {
    auto store = sk::Store::open(dir, "settings", console);
    for (int i = 0; i < kKeys; ++i) {
      if (i % 30 == 29) {
        store->set(key(i), std::string("none"));
      } else {
        store->set(key(i), std::int64_t{i % 4});
      }
    }
    if (!store->saveAndWait()) ++failures;

    std::vector<double> handovers, durable;
    for (int run = 0; run < kRuns; ++run) {
      for (int k = 0; k < kChanged; ++k) {
        store->set(key((run * kChanged + k) % kKeys), std::int64_t{1000 + run});
      }
      auto start = Clock::now();
      if (!store->save()) ++failures;
      handovers.push_back(msSince(start));
      if (!store->waitSaved()) ++failures;
      durable.push_back(msSince(start));
    }
    handoverWorst = report("save handed over, 20 of 339 changed:", handovers);
    report("the same until durable:", durable);
  }

  std::vector<double> loads;
  for (int run = 0; run < kRuns; ++run) {
    auto start = Clock::now();
    auto store = sk::Store::open(dir, "settings", console);
    double ms = msSince(start);
    if (store->all().size() != kKeys) ++failures;
    loads.push_back(ms);
  }
  report("full load of 339 keys:", loads);

  std::filesystem::remove_all(dir);
  bench::Targets targets;
  targets.atMost("runs failed", failures, 0);
  targets.atMost("save handed over, worst ms", handoverWorst, kHandoverWorstMs);
  return targets.finish();
}
