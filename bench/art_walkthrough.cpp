// The whole-game walkthrough with art in place: the stand-in pack (made in the build
// folder), played twice in one process through the real window on the virtual clock, as
// fast as frames draw. Prints resident memory (peak, after each pass), the longest frame
// in the first second of each scene against that scene's median, and what the console
// said was missing. Without arguments it runs itself with the pack a few times and once
// without art, sets the two side by side, and names the stays over twice in every run: a
// hitch of the game's own comes back each time, a stall of the shared machine's does not.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/sdl/sdl_audio.h"
#include "engine/display/asset_images.h"
#include "engine/display/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/sdl_loop.h"
#include "game/shell/game.h"
#include "sk_source_dir.h"

#ifndef SK_STANDIN_PACK
#define SK_STANDIN_PACK "standin-pack"
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kPasses = 2;
const char* const kWalkthrough = SK_SOURCE_DIR "/tests/scripts/walkthrough.sk";

// A line of /proc/self/status such as "VmRSS:" in MiB.
double statusMiB(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key)) / 1024;
  }
  return 0;
}

// One stay on a screen: from the frame that showed it to the last before the next.
struct Visit {
  std::string scene;
  bool firstTime = false;  // the first stay on this screen in the pass
  sk::Micros start = 0;
  std::vector<double> frames;  // ms, every frame the stay drew or held
  std::vector<double> shown;   // ms, the frames it showed
  double firstSecondMax = 0;   // the longest frame within its first second of virtual time
  std::string longest;         // which frame that was, and where its time went
  // Frames held once it had shown: the window froze on a picture not made in time.
  int heldAfterShown = 0;
  double heldAfterAt = -1;  // virtual seconds into the stay of the first of them
  // The median of the frames shown: a held frame shows nothing of the scene, and those
  // waiting on a decode cost next to nothing, so counting them would halve the measure.
  double median() const {
    std::vector<double> f = shown.empty() ? frames : shown;
    std::nth_element(f.begin(), f.begin() + f.size() / 2, f.end());
    return f[f.size() / 2];
  }
};

struct Pass {
  std::vector<Visit> visits;
  double rssAfter = 0;
  bool passed = false;
  std::string verdict;
};

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

void printPass(int n, const Pass& p) {
  std::vector<double> first, later;
  int slowFirst = 0, overTwice = 0, unseen = 0;
  for (const Visit& v : p.visits) {
    (v.firstTime ? first : later).push_back(v.firstSecondMax);
    if (v.firstTime && v.firstSecondMax > 33) ++slowFirst;
    // A stay left before any frame of it showed has no frames to compare.
    if (v.shown.empty()) ++unseen;
    else if (v.firstSecondMax > 2 * v.median()) ++overTwice;
  }
  std::printf("pass %d: %s; RSS after the pass %.1f MiB; %zu stays on screens\n", n,
              p.verdict.c_str(), p.rssAfter, p.visits.size());
  std::printf("  longest frame in a scene's first second, new screens (%zu): median %.1f  p90 %.1f"
              "  worst %.1f ms; over 33 ms: %d\n",
              first.size(), percentile(first, 0.5), percentile(first, 0.9),
              percentile(first, 1.0), slowFirst);
  std::printf("  the same on screens seen before (%zu): median %.1f  p90 %.1f  worst %.1f ms\n",
              later.size(), percentile(later, 0.5), percentile(later, 0.9), percentile(later, 1.0));
  std::printf("  stays whose first-second frame is over twice their median frame: %d"
              " (left before showing: %d)\n", overTwice, unseen);

  std::vector<const Visit*> worst, twice;
  for (const Visit& v : p.visits) {
    worst.push_back(&v);
    if (!v.shown.empty() && v.firstSecondMax > 2 * v.median()) twice.push_back(&v);
  }
  std::sort(worst.begin(), worst.end(), [](const Visit* a, const Visit* b) {
    return a->firstSecondMax > b->firstSecondMax;
  });
  std::sort(twice.begin(), twice.end(), [](const Visit* a, const Visit* b) {
    return a->firstSecondMax / a->median() > b->firstSecondMax / b->median();
  });
  auto list = [](const char* what, const std::vector<const Visit*>& vs, std::size_t n) {
    if (vs.empty()) return;
    std::printf("  %s (longest first-second frame / median frame, ms; that frame):\n", what);
    for (std::size_t i = 0; i < std::min(n, vs.size()); ++i) {
      const Visit& v = *vs[i];
      std::printf("    %-26s %7.1f / %5.1f%-7s %s\n", v.scene.c_str(), v.firstSecondMax,
                  v.median(), v.firstTime ? "  (new)" : "", v.longest.c_str());
    }
  };
  list("worst stays", worst, 5);
  list("stays over twice, by how far", twice, 20);

  int heldLater = 0, frozen = 0;
  for (const Visit& v : p.visits) heldLater += v.heldAfterShown, frozen += v.heldAfterShown > 0;
  std::printf("  frames held once a stay had shown: %d, in %d stays\n", heldLater, frozen);
  for (const Visit& v : p.visits)
    if (v.heldAfterShown > 0)
      std::printf("    %-26s %3d held from %.2f s in\n", v.scene.c_str(), v.heldAfterShown,
                  v.heldAfterAt);
}

// The median frame of every screen over all its stays in the pass.
void printMedians(const Pass& p) {
  std::map<std::string, std::vector<double>> byScene;
  for (const Visit& v : p.visits)
    byScene[v.scene].insert(byScene[v.scene].end(), v.shown.begin(), v.shown.end());
  std::printf("  median frame per screen (ms):");
  int col = 0;
  for (const auto& [scene, frames] : byScene) {
    if (col++ % 4 == 0) std::printf("\n   ");
    std::printf(" %-24s %5.2f", scene.c_str(), percentile(frames, 0.5));
  }
  std::printf("\n");
}

// Files decoded, decodes in all, the most of one file, and the files decoded more than once.
struct Decodes {
  int files = 0, total = 0, most = 0, again = 0;
  std::string mostFile;
};
Decodes tally(const std::map<std::string, int>& counts) {
  Decodes d;
  for (const auto& [file, n] : counts) {
    ++d.files, d.total += n, d.again += n > 1;
    if (n > d.most) d.most = n, d.mostFile = file;
  }
  return d;
}

// Textures held at the end (in use and released into the cache), decodes per picture and
// per sound file over both passes.
void printRendererFigures(sk::ScriptWindow& win, sk::Engine& engine) {
  if (sk::SdlRenderer* r = win.renderer()) {
    std::printf("  renderer: %d draw calls in the last frame\n", r->drawCalls());
    sk::SdlRenderer::TextureStats t = r->textureStats();
    std::printf("  textures held: %d in use (%.1f MiB), %d released in the cache (%.1f MiB)\n",
                t.live, t.liveBytes / 1048576.0, t.cached, t.cachedBytes / 1048576.0);
  }
  Decodes p = tally(engine.images().decodeCounts());
  std::printf("  pictures: %d files, %d decodes, %d only for a size; %d decoded again after the"
              " cache let them go (most: %d, %s)\n",
              p.files, p.total, engine.images().sizeDecodes(), p.again, p.most, p.mostFile.c_str());
  if (auto* a = dynamic_cast<sk::SdlAudio*>(&engine.audio())) {
    Decodes s = tally(a->decodeCounts());
    std::printf("  sounds: %d files, %d decodes (most: %d, %s); %.1f MiB held, %.1f MiB cached\n",
                s.files, s.total, s.most, s.mostFile.c_str(), a->heldBytes() / 1048576.0,
                a->cachedBytes() / 1048576.0);
  }
}

// Lines naming a file the game asked for and the assets folder lacks.
std::set<std::string> missingFiles(const sk::Console& console) {
  std::set<std::string> out;
  for (const std::string& l : console.lines())
    if (l.rfind("missing ", 0) == 0 || l.rfind("unreadable ", 0) == 0) out.insert(l);
  return out;
}

// Every stay of every pass, one a line, for the run that started this one to compare:
// pass, stay, screen, whether new, longest first-second frame, median frame, that frame.
void writeStays(const std::string& path, const std::vector<Pass>& passes) {
  std::ofstream out(path);
  for (std::size_t i = 0; i < passes.size(); ++i)
    for (std::size_t k = 0; k < passes[i].visits.size(); ++k) {
      const Visit& v = passes[i].visits[k];
      if (v.shown.empty()) continue;
      out << i << '\t' << k << '\t' << v.scene << '\t' << v.firstTime << '\t' << v.firstSecondMax
          << '\t' << v.median() << '\t' << v.longest << '\n';
    }
}

int play(const std::string& assets, const std::string& staysFile) {
  const bool art = !assets.empty();
  sk::Options o;
  o.virtualClock = true;
  o.echoConsole = false;
  o.assets = art ? assets : (fs::temp_directory_path() / "shardkeep-no-art").string();
  fs::create_directories(o.assets);
  char tmpl[] = "/tmp/shardkeep-bench-XXXXXX";
  o.dataDir = mkdtemp(tmpl) ? tmpl : fs::temp_directory_path().string();
  o.configPath = SK_SOURCE_DIR "/config/shardkeep.ini";

  std::printf("walkthrough through the window, %s\n",
              art ? ("with the stand-in pack " + assets).c_str() : "without art");
  sk::game::Game game(o);
  game.start();
  sk::ScriptWindow win(o, game.engine().console());
  if (!win.ok()) {
    std::fprintf(stderr, "art_walkthrough: no window (%s)\n",
                 game.engine().console().lines().empty() ? "?" : game.engine().console().lines().back().c_str());
    return 1;
  }

  std::vector<Pass> passes(kPasses);
  Pass* pass = nullptr;
  std::set<std::string> seen;
  int changes = -1;
  double lastSubmit = 0, lastPresent = 0;
  win.onFrame = [&](sk::Engine& e, double ms) {
    const sk::Micros now = e.time().now();
    if (e.scenes().changes() != changes || pass->visits.empty()) {
      changes = e.scenes().changes();
      const std::string name = e.scenes().currentName();
      pass->visits.push_back({name, seen.insert(name).second, now});
    }
    Visit& v = pass->visits.back();
    v.frames.push_back(ms);
    const sk::FrameStats& st = win.stats();
    if (st.lastShown) {
      v.shown.push_back(ms);
    } else if (!v.shown.empty()) {
      if (v.heldAfterShown++ == 0) v.heldAfterAt = double(now - v.start) / 1e6;
    }
    const double submit = st.submitMs - lastSubmit, present = st.presentMs - lastPresent;
    lastSubmit = st.submitMs, lastPresent = st.presentMs;
    if (now - v.start < sk::ms(1000) && ms > v.firstSecondMax) {
      v.firstSecondMax = ms;
      char b[160];
      std::snprintf(b, sizeof b, "frame %zu, %s: draw calls %.1f, present %.1f", v.frames.size() - 1,
                    st.lastShown ? "shown" : "held", submit, present);
      v.longest = b;
    }
  };

  std::set<std::string> missing;
  int status = 0;
  for (int i = 0; i < kPasses; ++i) {
    pass = &passes[i];
    seen.clear();
    changes = -1;
    // The credits reset all progress; the second pass starts again from the splash on the
    // same engine, so whatever the first left held is still held.
    if (i > 0) game.gotoScreen("titlestart");
    sk::ScriptResult r = i == 0 ? win.run(game, kWalkthrough) : win.runAgain(game, kWalkthrough);
    pass->passed = r.failed == 0;
    pass->verdict = pass->passed ? std::to_string(r.passed) + " checks passed"
                                 : "FAILED " + (r.messages.empty() ? "" : r.messages.back());
    if (!pass->passed) status = 1;
    pass->rssAfter = statusMiB("VmRSS:");
    auto m = missingFiles(game.engine().console());
    missing.insert(m.begin(), m.end());
  }

  std::printf("peak RSS %.1f MiB\n", statusMiB("VmHWM:"));
  for (int i = 0; i < kPasses; ++i) {
    printPass(i + 1, passes[i]);
    if (i == kPasses - 1) printMedians(passes[i]);
  }
  printRendererFigures(win, game.engine());
  if (!staysFile.empty()) writeStays(staysFile, passes);
  if (art) {
    std::printf("files the pack lacks (names missing from the tables): %zu\n", missing.size());
    for (const std::string& l : missing) std::printf("  %s\n", l.c_str());
  }
  std::error_code ec;
  fs::remove_all(o.dataDir, ec);
  return status;
}

// Runs this benchmark again as a child, its output shown or not; its peak RSS in MiB, or -1
// when it failed.
double child(const char* self, const std::vector<std::string>& args, bool quiet) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    if (quiet && !std::freopen("/dev/null", "w", stdout)) _exit(127);
    std::vector<char*> argv{const_cast<char*>(self)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  int st = 0;
  rusage use{};
  if (pid < 0 || wait4(pid, &st, 0, &use) < 0) return -1;
  if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) return -1;
  return double(use.ru_maxrss) / 1024;
}

// A stay as a run wrote it.
struct Stay {
  int pass = 0;
  std::string scene, longest;
  bool firstTime = false;
  double max = 0, median = 0;
  bool overTwice() const { return max > 2 * median; }
};

std::map<std::pair<int, int>, Stay> readStays(const std::string& path) {
  std::map<std::pair<int, int>, Stay> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::size_t at = 0;
    for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
      f.push_back(line.substr(at, tab - at));
    f.push_back(line.substr(at));
    if (f.size() != 7) continue;
    Stay s{std::atoi(f[0].c_str()), f[2], f[6], f[3] == "1", std::atof(f[4].c_str()),
           std::atof(f[5].c_str())};
    out[{s.pass, std::atoi(f[1].c_str())}] = s;
  }
  return out;
}

// The stays over twice in every run, the same stay of the same pass each time; a stay the
// runs did not all have (they play the same script on the same clock, so none should) is
// counted apart.
void printEveryRun(const std::vector<std::map<std::pair<int, int>, Stay>>& runs) {
  for (std::size_t r = 0; r < runs.size(); ++r) {
    int over[kPasses] = {};
    for (const auto& [key, s] : runs[r]) over[key.first] += s.overTwice();
    std::printf("run %zu: stays over twice their median frame:", r + 1);
    for (int i = 0; i < kPasses; ++i) std::printf(" pass %d: %d;", i + 1, over[i]);
    std::printf(" %zu stays\n", runs[r].size());
  }
  int every[kPasses] = {}, unmatched = 0;
  std::vector<std::pair<std::pair<int, int>, const Stay*>> listed;
  for (const auto& [key, s] : runs.front()) {
    bool all = true, matched = true;
    for (const auto& run : runs) {
      auto it = run.find(key);
      if (it == run.end() || it->second.scene != s.scene) matched = false;
      else all = all && it->second.overTwice();
    }
    if (!matched) ++unmatched;
    else if (all) ++every[key.first], listed.push_back({key, &s});
  }
  std::printf("stays over twice in every one of the %zu runs:", runs.size());
  for (int i = 0; i < kPasses; ++i) std::printf(" pass %d: %d;", i + 1, every[i]);
  std::printf(" stays the runs did not share: %d\n", unmatched);
  for (const auto& [key, s] : listed) {
    std::printf("  pass %d, stay %3d: %-26s%s", key.first + 1, key.second, s->scene.c_str(),
                s->firstTime ? " (new)" : "");
    for (const auto& run : runs) {
      const Stay& o = run.at(key);
      std::printf("  %.1f / %.1f", o.max, o.median);
    }
    std::printf("\n    first run's longest: %s\n", s->longest.c_str());
  }
}

void usage(const char* self) {
  std::fprintf(stderr, "usage: %s [--runs N] | --assets DIR [--stays FILE] | --no-art [--stays FILE]\n",
               self);
}

}  // namespace

int main(int argc, char** argv) {
  std::string assets, stays;
  bool noArt = false;
  int runs = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool value = i + 1 < argc;
    if (a == "--assets" && value) assets = argv[++i];
    else if (a == "--stays" && value) stays = argv[++i];
    else if (a == "--no-art") noArt = true;
    else if (a == "--runs" && value) runs = std::atoi(argv[++i]);
    else return usage(argv[0]), 2;
  }
  if (!assets.empty() || noArt) {
    if (!assets.empty() && noArt) return usage(argv[0]), 2;
    return play(assets, stays);
  }
  if (!stays.empty() || runs < 1 || runs > 20) {
    std::fprintf(stderr, "art_walkthrough: --runs takes 1 to 20\n");
    return usage(argv[0]), 2;
  }
  const std::string pack = SK_STANDIN_PACK;
  if (!fs::exists(fs::path(pack) / "standin-art.txt")) {
    std::fprintf(stderr, "art_walkthrough: no stand-in pack in %s (build the standin-pack target)\n",
                 pack.c_str());
    return 1;
  }
  // The first run's figures in full, the others' stays only.
  char tmpl[] = "/tmp/shardkeep-stays-XXXXXX";
  const std::string dir = mkdtemp(tmpl) ? tmpl : "";
  if (dir.empty()) return std::perror("art_walkthrough: mkdtemp"), 1;
  double with = 0;
  std::vector<std::map<std::pair<int, int>, Stay>> byRun;
  for (int r = 0; r < runs && with >= 0; ++r) {
    const std::string file = dir + "/run" + std::to_string(r);
    const double peak = child(argv[0], {"--assets", pack, "--stays", file}, r > 0);
    with = peak < 0 ? -1 : std::max(with, peak);
    if (r == 0) std::printf("\n");
    byRun.push_back(readStays(file));
  }
  if (with >= 0) printEveryRun(byRun);
  std::error_code ec;
  fs::remove_all(dir, ec);
  std::printf("\n");
  const double without = child(argv[0], {"--no-art"}, false);
  std::printf("\npeak RSS over the whole game: %.1f MiB with the pack (the most of %d runs),"
              " %.1f MiB without art (%+.1f MiB)\n", with, runs, without, with - without);
  return with < 0 || without < 0 ? 1 : 0;
}
