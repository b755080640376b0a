// The kill test of kill_run.h. The child tells the parent through a pipe, before each
// save, the digest of what it is about to write and, once durable, that it is; so the
// parent knows what the file may hold when the kill lands.
#include "tests/soak/kill_run.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include "tests/soak/random_play.h"

namespace sk::soak {

namespace {

using Clock = std::chrono::steady_clock;

void writeLine(int fd, char tag, std::uint64_t d) {
  char buf[32];
  int n = std::snprintf(buf, sizeof buf, "%c %016llx\n", tag, static_cast<unsigned long long>(d));
  [[maybe_unused]] ssize_t w = ::write(fd, buf, static_cast<std::size_t>(n));
}

[[noreturn]] void child(std::uint64_t seed, const std::string& dir, int fd) {
  {
    RandomPlay play(seed, dir, false);
    play.onSave([fd](bool begin, std::uint64_t d) { writeLine(fd, begin ? 'B' : 'C', d); });
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < end) play.step();
  }
  ::_exit(3);  // never reached in a kill run: the parent kills long before
}

// What the file may hold: the last completed save and the one under way.
struct Saves {
  std::optional<std::uint64_t> done, pending;
  int begun = 0;
  std::string buffer;
  void feed(const char* data, std::size_t n) {
    buffer.append(data, n);
    for (std::size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
      std::uint64_t d = std::stoull(buffer.substr(2, 16), nullptr, 16);
      if (buffer[0] == 'B') {
        pending = d;
        ++begun;
      } else {
        done = d;
        pending.reset();
      }
    }
  }
};

// Starts the game on the folder in-process: true when nothing needed repair; `held` is
// the digest of what it then holds.
bool startsClean(const std::string& dir, std::uint64_t& held, std::string& why) {
  RandomPlay play(0, dir, false);
  held = digest(play.game().box().all());
  for (const std::string& line : play.game().engine().console().lines()) {
    if (line.starts_with("settings:") || line.starts_with("store:")) {
      why = line;
      return false;
    }
  }
  return true;
}

}  // namespace

KillStats killRuns(std::uint64_t seed, int runs, const std::string& dataDir) {
  KillStats stats;
  std::mt19937_64 rng(seed);
  std::uint64_t last = 0;
  {
    // The first run starts on saved progress in some area.
    RandomPlay first(seed, dataDir, true);
    last = digest(first.game().box().all());
  }
  const std::string file = dataDir + "/settings.db";
  for (int r = 0; r < runs; ++r) {
    int fds[2];
    if (::pipe(fds) != 0) {
      stats.faults.push_back("pipe failed");
      return stats;
    }
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      child(seed * 1000003 + static_cast<std::uint64_t>(r), dataDir, fds[1]);
    }
    ::close(fds[1]);
    Saves saves;
    saves.done = last;
    // Half the kills come as the n-th save begins, the others after a random time.
    const bool atSave = rng() % 2 == 0;
    const int nthSave = 1 + static_cast<int>(rng() % 4);
    const auto deadline = Clock::now() + std::chrono::milliseconds(atSave ? 3000 : 5 + rng() % 300);
    char buf[512];
    while (Clock::now() < deadline && !(atSave && saves.pending && saves.begun >= nthSave)) {
      pollfd p{fds[0], POLLIN, 0};
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (::poll(&p, 1, static_cast<int>(std::max<long long>(0, left))) <= 0) continue;
      ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      saves.feed(buf, static_cast<std::size_t>(n));
    }
    if (atSave && saves.pending) std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) saves.feed(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    ++stats.runs;
    if (saves.pending) ++stats.inSave;

    const std::string tag = "run " + std::to_string(r) + " (seed " + std::to_string(seed) + "): ";
    std::string verdict = integrity(file);
    if (!verdict.empty()) {
      ++stats.damaged;
      stats.faults.push_back(tag + "integrity check: " + verdict);
    }
    const std::uint64_t onDisk = digest(Store::readFile(file));
    if (onDisk != saves.done && onDisk != saves.pending) {
      ++stats.lost;
      stats.faults.push_back(tag + "the store holds neither the last completed save nor the one under way");
    }
    std::string why;
    if (!startsClean(dataDir, last, why)) {
      ++stats.repaired;
      stats.faults.push_back(tag + "the next start repaired: " + why);
    }
  }
  return stats;
}

}  // namespace sk::soak
