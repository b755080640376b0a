// The whole-game walkthrough with art in place: the stand-in pack and its heavier variant
// (both made in the build folder), played twice in one process through the real window on
// the virtual clock, as fast as frames draw. Prints resident memory (peak, what was
// resident at the frame with the most, after each pass), the longest frame in the first second of each scene against that scene's median,
// the frames held before a new screen first showed, and what the console said was missing.
// The first part of the walkthrough is also played paced on real time, as a player sees
// it: how long a change takes to its first frame shown, and the longest frame of a new
// screen's first second. Without arguments it runs itself on both packs and without art,
// sets them side by side and ends with the targets met. With --runs N the virtual-clock
// runs are repeated and the stays over twice in every run named: a hitch of the game's own
// comes back each time, a stall of the shared machine's does not.
#include <malloc.h>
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
#include "bench/paced_window.h"
#include "game/shell/game.h"
#include "sk_source_dir.h"

#ifndef SK_STANDIN_PACK
#define SK_STANDIN_PACK "standin-pack"
#endif
#ifndef SK_STANDIN_HEAVY_PACK
#define SK_STANDIN_HEAVY_PACK "standin-pack-heavy"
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

// Resident memory now, in MiB, from /proc/self/statm (cheaper to read every frame).
double residentMiB() {
  static const double pageMiB = double(sysconf(_SC_PAGESIZE)) / 1048576.0;
  std::ifstream in("/proc/self/statm");
  long size = 0, resident = 0;
  in >> size >> resident;
  return double(resident) * pageMiB;
}

// What was resident at the frame with the most resident memory: the screen, the textures
// in use, released into the cache, kept as spares and waiting to be freed, the pictures
// decoded ahead and waiting for a texture, and the heap's own figures.
struct Peak {
  double rss = 0;
  std::string scene;
  int pass = 0;
  sk::Residency::TextureStats textures;
  std::size_t decoded = 0, pending = 0;
  std::size_t heapInUse = 0, heapFree = 0, mapped = 0;
};

void printPeak(const Peak& p) {
  auto mib = [](std::size_t b) { return double(b) / 1048576.0; };
  std::printf("the frame with the most resident memory: %.1f MiB, pass %d, %s\n", p.rss, p.pass,
              p.scene.c_str());
  std::printf("  textures: %d in use %.1f MiB (made ahead %.1f), %d cached %.1f MiB, spares %.1f MiB,"
              " to free %.1f MiB\n",
              p.textures.live, mib(p.textures.liveBytes), mib(p.textures.aheadBytes), p.textures.cached,
              mib(p.textures.cachedBytes), mib(p.textures.spareBytes), mib(p.textures.doomedBytes));
  std::printf("  decoded ahead, waiting for a texture: %.1f MiB (%zu pictures pending)\n",
              mib(p.decoded), p.pending);
  std::printf("  heap: %.1f MiB in use in arenas, %.1f MiB free in them, %.1f MiB mapped blocks\n",
              mib(p.heapInUse), mib(p.heapFree), mib(p.mapped));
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
  int heldBefore = 0;  // frames held before its first shown (all of them if none showed)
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
  double peakAfter = 0;  // the process's peak resident memory once the pass ended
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

// A game's options for a run on assets ("" for none), sounds on the virtual clock so the
// script's checks on them hold, and a fresh data folder.
sk::Options runOptions(const std::string& assets) {
  sk::Options o;
  o.virtualClock = true;
  o.echoConsole = false;
  o.assets = !assets.empty() ? assets : (fs::temp_directory_path() / "shardkeep-no-art").string();
  fs::create_directories(o.assets);
  char tmpl[] = "/tmp/shardkeep-bench-XXXXXX";
  o.dataDir = mkdtemp(tmpl) ? tmpl : fs::temp_directory_path().string();
  o.configPath = SK_SOURCE_DIR "/config/shardkeep.ini";
  return o;
}

template <class Window>
bool windowOpened(const Window& win, sk::game::Game& game) {
  if (win.ok()) return true;
  const auto& lines = game.engine().console().lines();
  std::fprintf(stderr, "art_walkthrough: no window (%s)\n", lines.empty() ? "?" : lines.back().c_str());
  return false;
}

// What a run hands the run that started it, one figure a line: "KEY VALUE" or
// "KEY SCENE VALUE".
struct Figures {
  double peak1 = 0, peak2 = 0;           // MiB, the peak once each pass had ended
  std::vector<double> heldBefore;        // new screens: frames held before the first shown
  std::vector<std::string> neverDrawn;   // new screens left before any frame showed
  // Paced on real time, per new screen: ms from the change to its first frame shown (-1:
  // none), and its longest frame within the first second after the change. The first
  // screen comes with no change, at launch (bench_launch times that): its first frame is
  // counted from the start of the run, apart.
  std::vector<std::pair<std::string, double>> toShown, firstSecond;
  std::vector<double> launchShown;
  bool read = false;
};

void writeFigures(const std::string& path, const Figures& f) {
  std::ofstream out(path);
  out << "peak1 " << f.peak1 << "\npeak2 " << f.peak2 << "\n";
  for (double h : f.heldBefore) out << "held " << h << "\n";
  for (const std::string& s : f.neverDrawn) out << "never " << s << "\n";
  for (const auto& [s, v] : f.toShown) out << "shown " << s << " " << v << "\n";
  for (const auto& [s, v] : f.firstSecond) out << "second " << s << " " << v << "\n";
  for (double v : f.launchShown) out << "launch " << v << "\n";
}

Figures readFigures(const std::string& path) {
  Figures f;
  std::ifstream in(path);
  f.read = bool(in);
  std::string key, scene;
  double v = 0;
  while (in >> key) {
    if (key == "peak1") in >> f.peak1;
    else if (key == "peak2") in >> f.peak2;
    else if (key == "held" && in >> v) f.heldBefore.push_back(v);
    else if (key == "never" && in >> scene) f.neverDrawn.push_back(scene);
    else if (key == "shown" && in >> scene >> v) f.toShown.push_back({scene, v});
    else if (key == "second" && in >> scene >> v) f.firstSecond.push_back({scene, v});
    else if (key == "launch" && in >> v) f.launchShown.push_back(v);
  }
  return f;
}

int play(const std::string& assets, const std::string& staysFile, const std::string& figuresFile) {
  const bool art = !assets.empty();
  sk::Options o = runOptions(assets);
  std::printf("walkthrough through the window on the virtual clock, %s\n",
              art ? ("with the art in " + assets).c_str() : "without art");
  sk::game::Game game(o);
  game.start();
  sk::ScriptWindow win(o, game.engine().console());
  if (!windowOpened(win, game)) return 1;

  std::vector<Pass> passes(kPasses);
  Pass* pass = nullptr;
  std::set<std::string> seen;
  int changes = -1;
  double lastSubmit = 0, lastPresent = 0;
  Peak peak;
  win.onFrame = [&](sk::Engine& e, double ms) {
    const sk::Micros now = e.time().now();
    if (const double rss = residentMiB(); rss > peak.rss) {
      peak.rss = rss;
      peak.scene = e.scenes().currentName();
      peak.pass = int(pass - passes.data()) + 1;
      if (sk::SdlRenderer* r = win.renderer()) {
        peak.textures = r->textureStats();
        peak.pending = r->residency().pendingCount();
      }
      peak.decoded = e.images().decodedBytes();
      const struct mallinfo2 mi = mallinfo2();
      peak.heapInUse = mi.uordblks, peak.heapFree = mi.fordblks, peak.mapped = mi.hblkhd;
    }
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
    } else if (v.shown.empty()) {
      ++v.heldBefore;
    } else {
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
    pass->peakAfter = statusMiB("VmHWM:");
    auto m = missingFiles(game.engine().console());
    missing.insert(m.begin(), m.end());
  }

  std::printf("peak RSS %.1f MiB\n", statusMiB("VmHWM:"));
  printPeak(peak);
  for (int i = 0; i < kPasses; ++i) {
    printPass(i + 1, passes[i]);
    if (i == kPasses - 1) printMedians(passes[i]);
  }
  printRendererFigures(win, game.engine());
  if (!staysFile.empty()) writeStays(staysFile, passes);
  if (!figuresFile.empty()) {
    Figures f;
    f.peak1 = passes.front().peakAfter;
    f.peak2 = passes.back().peakAfter;
    for (const Pass& p : passes)
      for (const Visit& v : p.visits) {
        if (!v.firstTime) continue;
        f.heldBefore.push_back(v.heldBefore);
        if (v.shown.empty()) f.neverDrawn.push_back(v.scene);
      }
    writeFigures(figuresFile, f);
  }
  if (art) {
    std::printf("files the pack lacks (names missing from the tables): %zu\n", missing.size());
    for (const std::string& l : missing) std::printf("  %s\n", l.c_str());
  }
  std::error_code ec;
  fs::remove_all(o.dataDir, ec);
  return status;
}

// The first `lines` lines of the walkthrough (all of it for 0) played once, paced on real
// time as the window loop plays; for every new screen, the change to its first frame
// shown and the longest frame in the first second after the change.
int pace(const std::string& assets, int lines, const std::string& figuresFile) {
  sk::Options o = runOptions(assets);
  const std::string script = o.dataDir + "/paced.sk";
  {
    std::ifstream in(kWalkthrough);
    std::ofstream out(script);
    std::string line;
    for (int n = 0; std::getline(in, line) && (lines == 0 || n < lines); ++n) out << line << "\n";
  }
  std::printf("the walkthrough's first %s lines paced on real time, %s\n",
              lines ? std::to_string(lines).c_str() : "all", assets.empty() ? "without art" : assets.c_str());
  sk::game::Game game(o);
  game.start();
  sk::bench::PacedWindow win(o, game.engine().console());
  if (!windowOpened(win, game)) return 1;

  struct NewScreen {
    std::string scene;
    double changeAt = 0, toShown = -1, firstSecond = 0;
  };
  std::vector<NewScreen> screens;
  std::set<std::string> seen;
  int changes = -1;
  int frames = 0, late = 0;
  win.onFrame = [&](sk::Engine& e, const sk::bench::PacedFrame& f) {
    ++frames;
    late += f.steps > 1;
    if (e.scenes().changes() != changes) {
      changes = e.scenes().changes();
      const std::string name = e.scenes().currentName();
      // The change ran in one of this frame's steps: counted from the first of them.
      if (seen.insert(name).second) screens.push_back({name, f.start});
      else if (!screens.empty()) screens.back().changeAt = -1;  // that stay is over
    }
    if (screens.empty() || screens.back().changeAt < 0) return;
    NewScreen& s = screens.back();
    if (f.start - s.changeAt < 1000) s.firstSecond = std::max(s.firstSecond, f.end - f.start);
    if (s.toShown < 0 && f.shown) s.toShown = f.end - s.changeAt;
  };
  sk::ScriptResult r = win.run(game, script);
  std::printf("  %s; %d frames, %d of them catching up; %zu new screens\n",
              r.failed ? ("FAILED " + (r.messages.empty() ? "" : r.messages.back())).c_str()
                       : (std::to_string(r.passed) + " checks passed").c_str(),
              frames, late, screens.size());
  Figures fig;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const NewScreen& s = screens[i];
    if (i == 0) fig.launchShown.push_back(s.toShown);
    else fig.toShown.push_back({s.scene, s.toShown});
    fig.firstSecond.push_back({s.scene, s.firstSecond});
  }
  if (!figuresFile.empty()) writeFigures(figuresFile, fig);
  std::error_code ec;
  fs::remove_all(o.dataDir, ec);
  return r.failed ? 1 : 0;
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
  std::fprintf(stderr,
               "usage: %s [--runs N] [--paced-runs N] [--paced-lines N]\n"
               "       %s --assets DIR | --no-art [--stays FILE] [--figures FILE] [--paced --paced-lines N]\n",
               self, self);
}

// One way of playing: without art or on one of the packs, its runs' figures pooled.
struct Art {
  const char* name;
  std::string assets;
  double peak = 0;  // MiB, the most of its virtual-clock runs
  Figures virt, paced;
  bool failed = false;
};

void pool(Figures& into, const Figures& f) {
  into.read = into.read || f.read;
  into.peak1 = std::max(into.peak1, f.peak1);
  into.peak2 = std::max(into.peak2, f.peak2);
  into.heldBefore.insert(into.heldBefore.end(), f.heldBefore.begin(), f.heldBefore.end());
  into.neverDrawn.insert(into.neverDrawn.end(), f.neverDrawn.begin(), f.neverDrawn.end());
  into.toShown.insert(into.toShown.end(), f.toShown.begin(), f.toShown.end());
  into.firstSecond.insert(into.firstSecond.end(), f.firstSecond.begin(), f.firstSecond.end());
  into.launchShown.insert(into.launchShown.end(), f.launchShown.begin(), f.launchShown.end());
}

// A change never shown during its stay counts as the longest.
std::vector<double> shownTimes(const Figures& f) {
  std::vector<double> v;
  for (const auto& [scene, ms] : f.toShown) v.push_back(ms < 0 ? 1e9 : ms);
  return v;
}

// The screens at the top of a list of (screen, ms), the longest first.
std::string worstOf(std::vector<std::pair<std::string, double>> v, std::size_t n) {
  std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
    return (a.second < 0 ? 1e9 : a.second) > (b.second < 0 ? 1e9 : b.second);
  });
  std::string out;
  char b[96];
  for (std::size_t i = 0; i < std::min(n, v.size()); ++i) {
    if (v[i].second < 0) std::snprintf(b, sizeof b, "%s%s never", i ? ", " : "", v[i].first.c_str());
    else std::snprintf(b, sizeof b, "%s%s %.0f", i ? ", " : "", v[i].first.c_str(), v[i].second);
    out += b;
  }
  return out;
}

int overFrame(const Figures& f, std::string* names) {
  int n = 0;
  for (const auto& [scene, ms] : f.firstSecond)
    if (ms > 33) {
      if (names) *names += (n ? ", " : "") + scene;
      ++n;
    }
  return n;
}

// The three ways side by side, then the targets the heavier pack is held to.
int summarise(const std::vector<Art>& arts) {
  const Art &none = arts[0], &heavy = arts[2];
  std::printf("\n%-62s", "");
  for (const Art& a : arts) std::printf(" %14s", a.name);
  std::printf("\n");
  auto row = [&](const char* what, auto value) {
    std::printf("%-62s", what);
    for (const Art& a : arts) std::printf(" %14s", value(a).c_str());
    std::printf("\n");
  };
  auto num = [](double v, const char* fmt = "%.1f") {
    char b[32];
    std::snprintf(b, sizeof b, fmt, v);
    return std::string(b);
  };
  row("the first screen's first frame from the run's start, ms", [&](const Art& a) { return num(percentile(a.paced.launchShown, 0.5)); });
  row("new screens after a change, paced on real time", [](const Art& a) { return std::to_string(a.paced.toShown.size()); });
  row("  change to first frame shown, median ms", [&](const Art& a) { return num(percentile(shownTimes(a.paced), 0.5)); });
  row("  the same, p90 ms", [&](const Art& a) { return num(percentile(shownTimes(a.paced), 0.9)); });
  row("  the same, worst ms", [&](const Art& a) { return num(percentile(shownTimes(a.paced), 1.0)); });
  row("  with a frame over 33 ms in their first second", [&](const Art& a) { return std::to_string(overFrame(a.paced, nullptr)); });
  row("new screens on the virtual clock (both passes)", [](const Art& a) { return std::to_string(a.virt.heldBefore.size()); });
  row("  never drawn during their stay", [](const Art& a) { return std::to_string(a.virt.neverDrawn.size()); });
  row("  frames held before the first shown, median", [&](const Art& a) { return num(percentile(a.virt.heldBefore, 0.5), "%.0f"); });
  row("  the same, p90", [&](const Art& a) { return num(percentile(a.virt.heldBefore, 0.9), "%.0f"); });
  row("peak resident memory, MiB", [&](const Art& a) { return num(a.peak); });
  row("  over no art, MiB", [&](const Art& a) { return num(a.peak - none.peak, "%+.1f"); });
  row("  second pass's peak over the first's, MiB", [&](const Art& a) { return num(a.virt.peak2 - a.virt.peak1, "%+.1f"); });
  for (const Art& a : arts) {
    if (a.paced.toShown.empty()) continue;
    std::printf("slowest changes to a first frame, %s (ms): %s\n", a.name, worstOf(a.paced.toShown, 5).c_str());
    std::string names;
    if (overFrame(a.paced, &names)) std::printf("  a frame over 33 ms in the first second: %s\n", names.c_str());
    if (!a.virt.neverDrawn.empty()) {
      std::map<std::string, int> times;
      for (const std::string& s : a.virt.neverDrawn) ++times[s];
      std::printf("  never drawn on the virtual clock (passes):");
      for (const auto& [s, n] : times) std::printf(" %s (%d)", s.c_str(), n);
      std::printf("\n");
    }
  }

  // Targets in MB of 10^6 bytes, as they are stated; the table above is in MiB.
  constexpr double kMB = 1048576.0 / 1e6;
  const double heavyMedian = percentile(shownTimes(heavy.paced), 0.5);
  const double noneMedian = percentile(shownTimes(none.paced), 0.5);
  const double heavyWorst = percentile(shownTimes(heavy.paced), 1.0);
  int smooth = 0;
  for (const Art& a : arts) smooth += overFrame(a.paced, nullptr);
  char b[160];
  struct Target {
    const char* name;  // as the last line names it when missed
    std::string what;
    bool met;
  };
  std::vector<Target> targets;
  std::snprintf(b, sizeof b, "heavier art, change to first frame shown: median within 10 ms of no art's (%.1f against %.1f)",
                heavyMedian, noneMedian);
  targets.push_back({"change median", b, !heavy.paced.toShown.empty() && heavyMedian <= noneMedian + 10});
  std::snprintf(b, sizeof b, "heavier art, change to first frame shown: worst at most 120 ms (%.1f)", heavyWorst);
  targets.push_back({"change worst", b, !heavy.paced.toShown.empty() && heavyWorst <= 120});
  std::snprintf(b, sizeof b, "window runner, heavier art: every new screen drawn during its stay (%zu never)",
                heavy.virt.neverDrawn.size());
  targets.push_back({"every new screen drawn", b, heavy.virt.read && heavy.virt.neverDrawn.empty()});
  const double held90 = percentile(heavy.virt.heldBefore, 0.9);
  std::snprintf(b, sizeof b, "window runner, heavier art: at most 3 frames held before the first shown at p90 (%.0f)", held90);
  targets.push_back({"frames held p90", b, heavy.virt.read && held90 <= 3});
  const double over = (heavy.peak - none.peak) * kMB;
  std::snprintf(b, sizeof b, "heavier art, walkthrough twice: peak memory at most 120 MB over no art (%+.1f MB)", over);
  targets.push_back({"memory over no art", b, heavy.virt.read && none.virt.read && over <= 120});
  const double between = (heavy.virt.peak2 - heavy.virt.peak1) * kMB;
  std::snprintf(b, sizeof b, "heavier art, walkthrough twice: peak within 8 MB between the passes (%+.1f MB)", between);
  targets.push_back({"memory between passes", b, heavy.virt.read && std::abs(between) <= 8});
  std::snprintf(b, sizeof b, "real time: no frame over 33 ms in a new screen's first second, any art (%d screens)", smooth);
  bool pacedAll = true;
  for (const Art& a : arts) pacedAll = pacedAll && a.paced.read;
  targets.push_back({"smoothness", b, pacedAll && smooth == 0});

  int met = 0;
  std::printf("\n");
  for (const Target& t : targets) {
    std::printf("  %-7s %s\n", t.met ? "met" : "MISSED", t.what.c_str());
    met += t.met;
  }
  std::string missed;
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (!targets[i].met) missed += (missed.empty() ? "; missed: " : ", ") + std::string(targets[i].name);
  std::printf("targets met %d of %zu%s\n", met, targets.size(), missed.c_str());
  for (const Art& a : arts)
    if (a.failed) return 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string assets, stays, figures;
  bool noArt = false, paced = false;
  // The paced part by default: the splash to the cathedral door's clock, 19 new screens in
  // about a minute of real time on each art.
  int runs = 1, pacedRuns = 1, pacedLines = 182;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool value = i + 1 < argc;
    if (a == "--assets" && value) assets = argv[++i];
    else if (a == "--stays" && value) stays = argv[++i];
    else if (a == "--figures" && value) figures = argv[++i];
    else if (a == "--no-art") noArt = true;
    else if (a == "--paced") paced = true;
    else if (a == "--runs" && value) runs = std::atoi(argv[++i]);
    else if (a == "--paced-runs" && value) pacedRuns = std::atoi(argv[++i]);
    else if (a == "--paced-lines" && value) pacedLines = std::atoi(argv[++i]);
    else return usage(argv[0]), 2;
  }
  if (pacedLines < 0) {
    std::fprintf(stderr, "art_walkthrough: --paced-lines takes 0 (all) or more\n");
    return usage(argv[0]), 2;
  }
  if (!assets.empty() || noArt) {
    if (!assets.empty() && noArt) return usage(argv[0]), 2;
    return paced ? pace(assets, pacedLines, figures) : play(assets, stays, figures);
  }
  if (!stays.empty() || !figures.empty() || paced || runs < 1 || runs > 20 || pacedRuns < 0 ||
      pacedRuns > 20) {
    std::fprintf(stderr, "art_walkthrough: --runs takes 1 to 20, --paced-runs 0 to 20\n");
    return usage(argv[0]), 2;
  }
  std::vector<Art> arts{{"no art", ""}, {"stand-in pack", SK_STANDIN_PACK},
                        {"heavier pack", SK_STANDIN_HEAVY_PACK}};
  for (const Art& a : arts)
    if (!a.assets.empty() && !fs::exists(fs::path(a.assets) / "standin-art.txt")) {
      std::fprintf(stderr, "art_walkthrough: no stand-in pack in %s (build the standin-pack and"
                   " standin-pack-heavy targets)\n", a.assets.c_str());
      return 1;
    }
  char tmpl[] = "/tmp/shardkeep-stays-XXXXXX";
  const std::string dir = mkdtemp(tmpl) ? tmpl : "";
  if (dir.empty()) return std::perror("art_walkthrough: mkdtemp"), 1;
  auto artArgs = [](const Art& a) {
    return a.assets.empty() ? std::vector<std::string>{"--no-art"}
                            : std::vector<std::string>{"--assets", a.assets};
  };
  // The first run of each in full, the others' figures only.
  for (Art& a : arts) {
    std::vector<std::map<std::pair<int, int>, Stay>> byRun;
    for (int r = 0; r < runs && !a.failed; ++r) {
      const std::string run = dir + "/run" + std::to_string(r);
      std::vector<std::string> args = artArgs(a);
      args.insert(args.end(), {"--stays", run + ".stays", "--figures", run + ".figures"});
      const double peak = child(argv[0], args, r > 0);
      std::printf("\n");
      a.failed = peak < 0;
      a.peak = std::max(a.peak, peak);
      pool(a.virt, readFigures(run + ".figures"));
      byRun.push_back(readStays(run + ".stays"));
    }
    if (runs > 1 && !a.failed) printEveryRun(byRun), std::printf("\n");
  }
  for (int r = 0; r < pacedRuns; ++r)
    for (Art& a : arts) {
      if (a.failed) continue;
      const std::string file = dir + "/paced" + std::to_string(r) + ".figures";
      std::vector<std::string> args = artArgs(a);
      args.insert(args.end(), {"--paced", "--paced-lines", std::to_string(pacedLines), "--figures", file});
      a.failed = child(argv[0], args, false) < 0;
      pool(a.paced, readFigures(file));
    }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return summarise(arts);
}
