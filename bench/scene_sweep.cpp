// The scene sweep: every registered screen in turn, twice, through the real window and
// renderer on the stand-in pack (build/standin-pack beside this executable), on the
// virtual clock as fast as frames draw. For each screen: its median frame, its first frame
// shown (timed whole: the change, when it ran in that frame, included), how long after the
// change's start it was shown, the frames held before it while its pictures were made
// (how many, the longest) and the change's own work (from its start to the end of its step:
// the old screen's exit, destroy and freeing, the new one's making, the save handed over;
// not the frame's drawing); then the targets over the sweep and the resident memory after
// each pass. Waits on picture decodes count nowhere: a paced loop sleeps there.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/engine.h"
#include "engine/runtime/sdl_loop.h"
#include "game/shell/game.h"
#include "bench.h"
#include "sk_source_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPasses = 2;
constexpr int kStayMs = 1200;  // virtual time on each screen
constexpr double kChangeMedianTarget = 0.3, kChangeWorstTarget = 2.0;  // ms
constexpr double kFirstFrameTarget = 3.0;  // times the screen's median frame

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

double statusMiB(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key)) / 1024;
  return 0;
}

using bench::median;

// One stay on a screen: the change that brought it, its first frame, the frames after.
struct Stay {
  std::string scene;
  double changeMs = 0;       // the change's own work
  double firstMs = -1;       // the frame that first showed it, whole
  double shownAfterMs = -1;  // from the change's start to the end of that frame
  double firstDrawMs = 0;    // of which the draw calls
  int held = 0;              // frames before it, held back while its pictures were made
  double heldMaxMs = 0;      // the longest of those
  std::vector<double> rest;  // every later frame
};

}  // namespace

int main() {
  const std::string pack = bench::standinPack("scene_sweep");
  if (pack.empty()) return 1;
  sk::Options o;
  o.virtualClock = true;
  o.echoConsole = false;
  o.assets = pack;
  char tmpl[] = "/tmp/shardkeep-sweep-XXXXXX";
  o.dataDir = mkdtemp(tmpl) ? tmpl : fs::temp_directory_path().string();
  o.configPath = SK_SOURCE_DIR "/config/shardkeep.ini";

  sk::game::Game game(o);
  game.start();
  sk::ScriptWindow win(o, game.engine().console());
  if (!win.ok()) {
    std::fprintf(stderr, "scene_sweep: no window\n");
    return 1;
  }
  const std::vector<std::string> screens = game.screens().names();
  const std::string script = o.dataDir + "/sweep.sk";
  {
    std::ofstream out(script);
    for (const std::string& name : screens)
      out << "goto " << name << "\nsettle\nwait " << kStayMs << "\n";
  }

  sk::Engine& e = game.engine();
  std::vector<Stay> stays;
  // The change's start, and the window's drawing and decode waits summed up to then.
  Clock::time_point changeStart;
  double drawnAtChange = 0, idleAtChange = 0;
  bool changed = false;     // a change ran in the step being drawn
  bool showing = true;      // the current stay's screen has been shown
  auto drawn = [&] { return win.stats().submitMs + win.stats().presentMs; };
  e.scenes().onChanging = [&](const std::string&) {
    changeStart = Clock::now();
    drawnAtChange = drawn(), idleAtChange = win.stats().idleMs;
  };
  e.scenes().onChanged = [&, chained = e.scenes().onChanged](const std::string& name) {
    if (chained) chained(name);  // the preload starts here: part of the change
    changed = true;
  };
  double lastSubmit = 0;
  win.onFrame = [&](sk::Engine& eng, double ms) {
    const double now = msBetween(changeStart, Clock::now());
    const double submit = win.stats().submitMs - lastSubmit;
    lastSubmit = win.stats().submitMs;
    // From the change's start, without what was drawn or waited for since.
    const double sinceChange = now - (drawn() - drawnAtChange) - (win.stats().idleMs - idleAtChange);
    if (changed) {
      // The step's rest after the change is the change's too: the old screen is freed there.
      stays.push_back({eng.scenes().currentName(), sinceChange, -1, -1, 0, 0, 0, {}});
      changed = false;
      showing = false;
    }
    if (stays.empty()) return;
    Stay& s = stays.back();
    if (showing) {
      s.rest.push_back(ms);
    } else if (win.stats().lastShown) {
      s.firstMs = ms, s.firstDrawMs = submit;
      s.shownAfterMs = now - (win.stats().idleMs - idleAtChange);
      showing = true;
    } else {
      ++s.held;
      s.heldMaxMs = std::max(s.heldMaxMs, ms);
    }
  };

  std::printf("scene sweep: %zu screens, %d ms each, %d passes, through the window on %s\n",
              screens.size(), kStayMs, kPasses, pack.c_str());
  std::vector<double> rss;
  bench::Targets targets;
  for (int pass = 0; pass < kPasses; ++pass) {
    sk::ScriptResult r = pass == 0 ? win.run(game, script) : win.runAgain(game, script);
    if (!targets.check("pass " + std::to_string(pass + 1) + " played", !r.failed))
      std::printf("pass %d FAILED: %s\n", pass + 1, r.messages.empty() ? "?" : r.messages.back().c_str());
    rss.push_back(statusMiB("VmRSS:"));
  }

  // Per screen, over both passes: median frame, first frames, the change's work.
  struct Row {
    std::vector<double> frames, first, shownAfter, change, draw, heldMax;
    std::vector<int> held;
  };
  std::map<std::string, Row> rows;
  for (const Stay& s : stays) {
    Row& r = rows[s.scene];
    r.frames.insert(r.frames.end(), s.rest.begin(), s.rest.end());
    r.first.push_back(s.firstMs);
    r.shownAfter.push_back(s.shownAfterMs);
    r.change.push_back(s.changeMs);
    r.draw.push_back(s.firstDrawMs);
    r.held.push_back(s.held);
    r.heldMax.push_back(s.heldMaxMs);
  }
  std::printf("%-26s %8s %16s %16s %16s %18s %18s\n", "screen", "median", "first (1st/2nd)",
              "shown after", "change (1st/2nd)", "first's draw calls", "held: frames, max");
  std::vector<double> changes, shownAfter;
  std::vector<int> helds;
  int firstMissed = 0, heldMissed = 0, neverShown = 0;
  double worstRatio = 0, worstHeldRatio = 0;
  std::string worstRatioScene, worstHeldScene;
  for (auto& [scene, r] : rows) {
    const double med = median(r.frames);
    auto second = [](const auto& v) { return v.size() > 1 ? v[1] : 0; };
    std::printf("%-26s %8.2f %7.2f/%-8.2f %7.2f/%-8.2f %7.3f/%-8.3f %8.2f/%-8.2f %3d/%-3d %5.2f/%-5.2f\n",
                scene.c_str(), med, r.first[0], second(r.first), r.shownAfter[0], second(r.shownAfter),
                r.change[0], second(r.change), r.draw[0], second(r.draw), r.held[0], second(r.held),
                r.heldMax[0], second(r.heldMax));
    changes.insert(changes.end(), r.change.begin(), r.change.end());
    shownAfter.insert(shownAfter.end(), r.shownAfter.begin(), r.shownAfter.end());
    helds.insert(helds.end(), r.held.begin(), r.held.end());
    for (std::size_t i = 0; i < r.first.size(); ++i) {
      if (r.first[i] < 0) ++neverShown;
      const double ratio = med > 0 ? r.first[i] / med : 0;
      if (ratio > kFirstFrameTarget) ++firstMissed;
      if (ratio > worstRatio) worstRatio = ratio, worstRatioScene = scene;
      const double heldRatio = med > 0 ? r.heldMax[i] / med : 0;
      if (heldRatio > kFirstFrameTarget) ++heldMissed;
      if (heldRatio > worstHeldRatio) worstHeldRatio = heldRatio, worstHeldScene = scene;
    }
  }
  std::sort(changes.begin(), changes.end());
  const double changeMedian = median(changes), changeWorst = changes.empty() ? 0 : changes.back();
  std::printf("\nchanges: %zu\n", changes.size());
  targets.atMost("the change's own work, median ms", changeMedian, kChangeMedianTarget);
  targets.atMost("the change's own work, worst ms", changeWorst, kChangeWorstTarget);
  std::sort(shownAfter.begin(), shownAfter.end());
  std::printf("shown after the change's start, waits on decodes left out: median %.2f"
              " ms, worst %.2f ms\n",
              median(shownAfter), shownAfter.empty() ? 0 : shownAfter.back());
  std::printf("first frames shown over %.0fx their screen's median: %d of %zu (worst %.1fx, %s);"
              " never shown: %d\n",
              kFirstFrameTarget, firstMissed, stays.size(), worstRatio, worstRatioScene.c_str(),
              neverShown);
  targets.check("every first frame within " + std::to_string(int(kFirstFrameTarget)) +
                    "x its screen's median",
                firstMissed == 0 && neverShown == 0);
  std::sort(helds.begin(), helds.end());
  std::printf("frames held before the first shown: median %d, worst %d; held frames over %.0fx"
              " the median: %d (worst %.1fx, %s)\n",
              helds.empty() ? 0 : helds[helds.size() / 2], helds.empty() ? 0 : helds.back(),
              kFirstFrameTarget, heldMissed, worstHeldRatio, worstHeldScene.c_str());
  targets.check("every held frame within " + std::to_string(int(kFirstFrameTarget)) +
                    "x its screen's median",
                heldMissed == 0);
  for (int pass = 0; pass < kPasses; ++pass)
    std::printf("RSS after pass %d: %.1f MiB\n", pass + 1, rss[static_cast<std::size_t>(pass)]);
  std::error_code ec;
  fs::remove_all(o.dataDir, ec);
  return targets.finish();
}
