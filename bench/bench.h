// What the benchmarks share. Above all the line every one ends with: each target checked
// prints its own line as it is met or missed, and the last line, `targets met N of M`,
// names the ones missed, so a regression shows in the run's last line. The exit code
// tells tools/run-bench.sh the same.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A benchmark that ran and missed a target exits with this; one that could not run, 1.
constexpr int kTargetsMissed = 3;

class Targets {
 public:
  // Records `name` met or missed and returns whether it was met.
  bool check(const std::string& name, bool met) {
    ++checked_;
    if (!met) missed_.push_back(name);
    return met;
  }
  // A figure against its ceiling, printed on a line of its own with three places, so a
  // figure a hair above its target does not read as the target itself.
  bool atMost(const std::string& name, double value, double ceiling) {
    const bool met = value <= ceiling;
    std::printf("%-52s %.3f (target at most %.2f: %s)\n", name.c_str(), value, ceiling,
                met ? "met" : "MISSED");
    return check(name, met);
  }
  // The last line; returns the benchmark's exit code.
  int finish() const {
    std::printf("targets met %d of %d", checked_ - int(missed_.size()), checked_);
    for (std::size_t i = 0; i < missed_.size(); ++i)
      std::printf("%s%s", i == 0 ? "; missed: " : ", ", missed_[i].c_str());
    std::printf("\n");
    std::fflush(stdout);
    return missed_.empty() ? 0 : kTargetsMissed;
  }

 private:
  int checked_ = 0;
  std::vector<std::string> missed_;
};

template <class T>
T median(std::vector<T> v) {
  if (v.empty()) return T{};
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The stand-in pack the build writes beside the benchmark executables, or "" (with one
// line on standard error, naming the benchmark `who`) when it is not there.
inline std::string standinPack(const char* who) {
  namespace fs = std::filesystem;
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  self[n > 0 ? n : 0] = 0;
  const fs::path pack = fs::path(self).parent_path() / "standin-pack";
  if (fs::exists(pack / "standin-art.txt")) return pack.string();
  std::fprintf(stderr, "%s: no stand-in pack in %s (build the standin-pack target)\n", who,
               pack.c_str());
  return "";
}

}  // namespace bench
