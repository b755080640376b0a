// `make soak`: random play on as many seeds as the time allows (SOAK_SECONDS, default
// 60; SOAK_SEED, the first seed, default 1; SOAK_STEPS, steps a seed, default 20000),
// then SOAK_KILLS killed runs (default 300). Prints steps per second, the first broken
// invariant with the seed and step that reproduce it, and the count of killed runs that
// lost saved progress. Exit 1 when anything broke.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "tests/soak/kill_run.h"
#include "tests/soak/random_play.h"

namespace {

long long env(const char* name, long long def) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoll(v) : def;
}

std::string freshFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "sk-soak-XXXXXX").string();
  return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;
  const long long seconds = env("SOAK_SECONDS", 60), stepsPerSeed = env("SOAK_STEPS", 20000);
  const long long kills = env("SOAK_KILLS", 300);
  auto seed = static_cast<std::uint64_t>(env("SOAK_SEED", 1));
  const auto start = Clock::now(), end = start + std::chrono::seconds(seconds);
  long long steps = 0, seeds = 0;
  std::set<std::string> screens;
  std::string firstBroken;
  while (Clock::now() < end && firstBroken.empty()) {
    std::string dir = freshFolder();
    {
      sk::soak::RandomPlay play(seed, dir, seed % 2 == 1);
      for (long long i = 0; i < stepsPerSeed && firstBroken.empty(); ++i) {
        if (auto broken = play.step()) firstBroken = *broken;
        ++steps;
        if (i % 256 == 0 && Clock::now() >= end) break;
      }
      screens.insert(play.screens().begin(), play.screens().end());
    }
    std::filesystem::remove_all(dir);
    ++seeds, ++seed;
  }
  double took = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("soak: %lld steps on %lld seeds in %.1f s, %.0f steps per second, %zu screens seen\n", steps,
              seeds, took, static_cast<double>(steps) / took, screens.size());
  std::printf("soak: %s\n", firstBroken.empty() ? "no invariant broken" : ("first broken invariant: " + firstBroken).c_str());

  std::string dir = freshFolder();
  auto k0 = Clock::now();
  sk::soak::KillStats k = sk::soak::killRuns(seed, static_cast<int>(kills), dir);
  std::filesystem::remove_all(dir);
  for (const std::string& f : k.faults) std::printf("kill: %s\n", f.c_str());
  std::printf("kill: %d runs killed (%d inside a save) in %.1f s: %d lost saved progress, %d damaged stores, "
              "%d start-ups that repaired\n",
              k.runs, k.inSave, std::chrono::duration<double>(Clock::now() - k0).count(), k.lost, k.damaged,
              k.repaired);
  return firstBroken.empty() && k.faults.empty() ? 0 : 1;
}
