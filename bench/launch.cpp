// Launch to the first frame drawn: the game (on the stand-in pack, under the display) against
// a plain SDL2 program that opens a window of the same size with an accelerated renderer,
// loads the picture the game's first screen shows and presents it. Both are timed from
// process start to the first present after a textured draw, seen by a preloaded shim that
// writes the time to a pipe, so neither program is changed for it. Rounds interleave both
// programs with a warm shader cache and a cleared one (MESA_SHADER_CACHE_DIR a fresh empty
// folder each time), and it ends with the targets met. --before names another build's
// executable (the parent commit's, say) to time in the same rounds, like against like.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef SK_GAME_BINARY
#define SK_GAME_BINARY "shardkeep"
#endif
#ifndef SK_PLAIN_BINARY
#define SK_PLAIN_BINARY "launch-plain-sdl"
#endif
#ifndef SK_LAUNCH_SHIM
#define SK_LAUNCH_SHIM "liblaunch_shim.so"
#endif
#ifndef SK_STANDIN_PACK
#define SK_STANDIN_PACK "standin-pack"
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kTimeoutMs = 30000;  // a launch slower than this has failed
const char* const kFirstPicture = "images/titlescreen.jpg";  // the splash's background

double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Starts argv with the shim preloaded and the shader cache in cacheDir; ms from the fork
// to its first frame drawn, or -1 when none came. The program is then closed.
double launch(const std::vector<std::string>& argv, const std::string& cacheDir) {
  int fds[2];
  if (pipe(fds) != 0) return std::perror("launch: pipe"), -1;
  std::fflush(stdout);
  const double start = monotonicMs();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    setenv("LD_PRELOAD", SK_LAUNCH_SHIM, 1);
    setenv("SK_FIRST_FRAME_FD", std::to_string(fds[1]).c_str(), 1);
    setenv("MESA_SHADER_CACHE_DIR", cacheDir.c_str(), 1);
    // What they say (the audio driver's complaints on a machine without sound) is no figure.
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) return close(fds[0]), std::perror("launch: fork"), -1;
  double at = -1;
  pollfd p{fds[0], POLLIN, 0};
  if (poll(&p, 1, kTimeoutMs) == 1) {
    char line[64] = {};
    if (read(fds[0], line, sizeof line - 1) > 0) at = std::atof(line) / 1e6 - start;
  }
  close(fds[0]);
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {  // a closed game saves and quits; give it 5 s
    int st = 0;
    if (waitpid(pid, &st, WNOHANG) == pid) return at;
    usleep(50000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return at;
}

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 8;
  std::string before;  // another build of the game, timed in the same rounds
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rounds" && i + 1 < argc) rounds = std::atoi(argv[++i]);
    else if (a == "--before" && i + 1 < argc) before = argv[++i];
    else rounds = 0;
  }
  if (rounds < 1 || rounds > 100 || (!before.empty() && ::access(before.c_str(), X_OK) != 0)) {
    std::fprintf(stderr, "usage: %s [--rounds N] [--before GAME] (N from 1 to 100; GAME another build's"
                 " executable, timed beside this one)\n", argv[0]);
    return 2;
  }
  const fs::path pack = SK_STANDIN_PACK;
  if (!fs::exists(pack / kFirstPicture)) {
    std::fprintf(stderr, "launch: no %s in %s (build the standin-pack target)\n", kFirstPicture,
                 pack.c_str());
    return 1;
  }
  char tmpl[] = "/tmp/shardkeep-launch-XXXXXX";
  if (!mkdtemp(tmpl)) return std::perror("launch: mkdtemp"), 1;
  const fs::path dir = tmpl;
  fs::create_directories(dir / "data");
  struct Program {
    const char* name;
    std::vector<std::string> argv;
    std::vector<double> warm, cold;
  };
  std::vector<Program> programs{
      {"game", {SK_GAME_BINARY, "--assets", pack.string(), "--data-dir", (dir / "data").string()}, {}, {}},
      {"plain SDL2", {SK_PLAIN_BINARY, (pack / kFirstPicture).string()}, {}, {}}};
  if (!before.empty())
    programs.push_back({"before", {before, "--assets", pack.string(), "--data-dir", (dir / "data").string()}, {}, {}});
  // One launch of each first, unmeasured: it fills the warm cache and makes the game's store.
  bool failed = false;
  for (Program& p : programs)
    if (launch(p.argv, (dir / ("warm-" + std::string(p.name))).string()) < 0) {
      std::fprintf(stderr, "launch: %s drew no frame within %d ms\n", p.name, kTimeoutMs / 1000);
      failed = true;
    }
  if (failed) return fs::remove_all(dir), 1;

  std::printf("launch to the first frame drawn, ms (%d rounds, the order changed each round)\n", rounds);
  std::printf("%-8s %12s %12s %12s %12s%s\n", "round", "game warm", "plain warm", "game cold", "plain cold",
              before.empty() ? "" : "  before warm  before cold");
  int cold = 0;
  const int n = int(programs.size());
  for (int r = 0; r < rounds; ++r) {
    double got[3][2] = {};  // [program][warm, cold]
    for (int k = 0; k < n; ++k) {
      const int which = n == 2 ? (r % 2 ? 1 - k : k) : (r + k) % n;  // each first in turn
      Program& p = programs[which];
      const std::string warmDir = (dir / ("warm-" + std::string(p.name))).string();
      const std::string coldDir = (dir / ("cold-" + std::to_string(cold++))).string();
      got[which][0] = launch(p.argv, warmDir);
      got[which][1] = launch(p.argv, coldDir);
      fs::remove_all(coldDir);
      if (got[which][0] >= 0) p.warm.push_back(got[which][0]);
      if (got[which][1] >= 0) p.cold.push_back(got[which][1]);
    }
    std::printf("%-8d %12.1f %12.1f %12.1f %12.1f", r + 1, got[0][0], got[1][0], got[0][1], got[1][1]);
    if (n > 2) std::printf(" %12.1f %12.1f", got[2][0], got[2][1]);
    std::printf("\n");
  }
  fs::remove_all(dir);

  const Program &game = programs[0], &plain = programs[1];
  const double gw = median(game.warm), pw = median(plain.warm), gc = median(game.cold),
               pc = median(plain.cold);
  std::printf("median: game %.1f against plain SDL2 %.1f with a warm shader cache (%.2fx),"
              " %.1f against %.1f with a cleared one (%.2fx)\n",
              gw, pw, gw / pw, gc, pc, gc / pc);
  if (n > 2) {
    const Program& b = programs[2];
    std::printf("before (%s): %.1f warm (%.2fx plain SDL2), %.1f cleared (%.2fx); this build against it:"
                " %.2fx warm, %.2fx cleared\n",
                before.c_str(), median(b.warm), median(b.warm) / pw, median(b.cold), median(b.cold) / pc,
                gw / median(b.warm), gc / median(b.cold));
  }
  const bool all = int(game.warm.size() + plain.warm.size() + game.cold.size() + plain.cold.size()) == 4 * rounds;
  if (!all) std::printf("some launches drew no frame within %d s\n", kTimeoutMs / 1000);
  struct Target {
    const char* name;  // as the last line names it when missed
    const char* what;
    double ratio, limit;
  };
  const Target targets[] = {
      {"warm launch", "launch, warm shader cache: at most 1.0x plain SDL2", gw / pw, 1.0},
      {"cold launch", "launch, cleared shader cache: at most 1.3x plain SDL2", gc / pc, 1.3}};
  int met = 0;
  std::string missed;
  for (const Target& t : targets) {
    const bool ok = all && t.ratio <= t.limit;
    std::printf("  %-7s %s (%.2fx)\n", ok ? "met" : "MISSED", t.what, t.ratio);
    met += ok;
    if (!ok) missed += (missed.empty() ? "; missed: " : ", ") + std::string(t.name);
  }
  std::printf("targets met %d of %zu%s\n", met, std::size(targets), missed.c_str());
  return all ? 0 : 1;
}
