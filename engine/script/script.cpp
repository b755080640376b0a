// Parses and runs headless scripts line by line. A bad line or a failed expect stops
// the run with "FILE:LINE: ..." so a broken script can never pass by accident.
#include "engine/script/script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "engine/system/console.h"

namespace sk {

namespace {

// Splits on spaces, keeping "double quoted" words together.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& err) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    // A quote opens a quoted word only where a word starts: ab"c d" gives ab"c and d", with the
    // quotes kept. There is no escape, so a quoted word cannot hold a quote itself, and "" gives
    // an empty word.
    if (line[i] == '"') {
      std::size_t j = line.find('"', i + 1);
      if (j == std::string::npos) {
        err = "unclosed quote";
        return false;
      }
      out.push_back(line.substr(i + 1, j - i - 1));
      i = j + 1;
      continue;
    }
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    out.push_back(line.substr(i, j - i));
    i = j;
  }
  return true;
}

// The ranges a script's numbers must keep: far past the 480 x 320 stage for a touch
// that misses, at most an hour of game time for a wait or a drag.
struct Range {
  double lo, hi;
  const char* what;
};
constexpr Range kCoordinate{-10000, 10000, "a coordinate"};
constexpr Range kDuration{0, 3600000, "a time in ms"};
constexpr Range kChannel{1, 64, "a channel"};

// Time moves on in steps of a little more than a frame, each of them stepping exactly one,
// and a stop signal is asked for after each.
constexpr Micros kStopCheck = ms(34);

// Fifteen digits keep the range limits readable in messages: 3600000 prints as such, where the
// stream's default six digits would give 3.6e+06.
std::string plain(double v) {
  std::ostringstream os;
  os.precision(15);
  os << v;
  return os.str();
}

// The whole word must be one finite number. stod stops at the first character it cannot use, so
// the used count turns down 12px; it throws on abc or an out-of-range value, and isfinite turns
// down the nan and inf it would accept.
bool number(const std::string& s, double& v) {
  try {
    std::size_t used = 0;
    v = std::stod(s, &used);
    return used == s.size() && std::isfinite(v);
  } catch (...) {
    return false;
  }
}

// One Runner serves one run: the line count, the sound mark and the result start afresh with it.
class Runner {
 public:
  Runner(ScriptHost& host, std::string name) : host_(host), name_(std::move(name)) {}

  ScriptResult run(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
      // Counted before blank and comment lines are skipped, so the number in a message is the
      // line's place in the script.
      ++line_;
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      std::size_t first = raw.find_first_not_of(" \t");
      // A line that gets past this holds at least one non-blank character, so tokenize either
      // fails or yields a word; command() and args() rely on w[0] being there.
      if (first == std::string::npos || raw[first] == '#') continue;
      std::vector<std::string> words;
      std::string err;
      if (stopped()) break;
      if (!tokenize(raw, words, err)) {
        fail(err);
        break;
      }
      // A failed command ends the run before the signal is asked for. The second test covers a
      // command cut short by a signal, which still returns true.
      if (!command(words) || stopped()) break;
    }
    return result_;
  }

 private:
  // Asked of the host at each use and not kept, because a restart may put a new engine in place of
  // the old one.
  Engine& engine() { return host_.engine(); }

  // A message may quote the script's own bytes: it reaches the terminal as a console line.
  void say(const std::string& what) {
    result_.messages.push_back(excerptMiddle(shownPath(name_) + ":" + std::to_string(line_) + ": " + what, Console::kMaxLineLength));
  }
  void fail(const std::string& what) {
    result_.failed = 1;
    say(what);
  }
  // True once a stop signal came: the run ends there, as the game's exit would end it.
  bool stopped() {
    // The first signal is remembered, so later calls answer true at once and the message is added
    // a single time.
    if (result_.stopSignal != 0) return true;
    const int sig = host_.stopSignal();
    if (sig == 0) return false;
    result_.stopSignal = sig;
    say(std::string("stopped by ") + signalName(sig));
    return true;
  }
  // Moves time on by d as Engine::advance does, but asks for a stop signal between frames.
  void advance(Micros d) {
    // The end is fixed once and what is left is worked out again from the clock before each step.
    // With a clock that moves by just what it is given, wait 100 goes 34, 34 and then the
    // remaining 32. A stop leaves the rest unspent.
    const Micros target = engine().time().now() + d;
    while (target - engine().time().now() > kStopCheck) {
      engine().advance(kStopCheck);
      if (stopped()) return;
    }
    engine().advance(target - engine().time().now());
  }
  void pass() { ++result_.passed; }
  bool expectEq(const std::string& what, const std::string& want, const std::string& got) {
    // Values are compared as text, so 1 and 1.0 differ.
    if (want == got) {
      pass();
      return true;
    }
    fail("expected " + what + " " + want + ", got " + got);
    return false;
  }

  bool args(const std::vector<std::string>& w, std::size_t lo, std::size_t hi) {
    // The command word is not counted but an expectation's kind is: expect scene menu has two
    // arguments. w must not be empty, or the unsigned size would wrap.
    if (w.size() - 1 < lo || w.size() - 1 > hi) {
      fail("malformed line: '" + w[0] + "' takes " +
           (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) +
           " arguments");
      return false;
    }
    return true;
  }

  // Reads w[from..] as numbers within `range` (the last one within `last` when given).
  bool nums(const std::vector<std::string>& w, std::size_t from, std::vector<double>& out,
            const Range& range, const Range* last = nullptr) {
    for (std::size_t i = from; i < w.size(); ++i) {
      double v;
      if (!number(w[i], v)) {
        fail("malformed line: '" + w[i] + "' is not a number");
        return false;
      }
      // The second range applies to the final word alone, which lets a drag's duration follow its
      // coordinates.
      const Range& r = last && i + 1 == w.size() ? *last : range;
      if (v < r.lo || v > r.hi) {
        fail("malformed line: " + w[i] + " is outside " + plain(r.lo) + ".." + plain(r.hi) +
             " (" + r.what + ")");
        return false;
      }
      out.push_back(v);
    }
    return true;
  }

  // Marks the start of a command that advances time, for `expect sound`.
  void beginTimed() {
    // The mark is the log's length before the command acts, so expect sound sees plays from here
    // on. Commands that do not call this, such as goto, leave the mark alone, and their plays join
    // those of the last timed command.
    if (const auto* log = engine().soundLog()) soundMark_ = log->size();
  }

  bool command(const std::vector<std::string>& w) {
    const std::string& c = w[0];
    if (c == "tap") {
      std::vector<double> v;
      if (!args(w, 2, 2) || !nums(w, 1, v, kCoordinate)) return false;
      beginTimed();
      // Both phases are sent before the single step, so a tap takes one frame of game time.
      engine().touch(TouchEvent::Phase::Began, float(v[0]), float(v[1]));
      engine().touch(TouchEvent::Phase::Ended, float(v[0]), float(v[1]));
      engine().step();
      return true;
    }
    if (c == "drag") {
      // Six words mean the optional duration is present; with five, the last word is the end's y
      // and keeps the coordinate range.
      std::vector<double> v;
      if (!args(w, 4, 5) || !nums(w, 1, v, kCoordinate, w.size() == 6 ? &kDuration : nullptr))
        return false;
      double dur = v.size() > 4 ? v[4] : 300;
      beginTimed();
      engine().touch(TouchEvent::Phase::Began, float(v[0]), float(v[1]));
      // Rounded up to whole frames at 30 a second, and at least one: the default 300 ms gives 9,
      // 40 ms gives 2 and 0 ms gives 1.
      int frames = std::max(1, int(std::ceil(dur * 30 / 1000)));
      for (int k = 1; k <= frames && !stopped(); ++k) {
        engine().step();
        // Each step comes before its move, and the last move has f = 1 and lands on the end point.
        // A drag from x 0 to 90 over 100 ms has 3 frames, with moves to about 30, 60 and 90.
        double f = double(k) / frames;
        engine().touch(TouchEvent::Phase::Moved, float(v[0] + (v[2] - v[0]) * f),
                       float(v[1] + (v[3] - v[1]) * f));
      }
      // Sent even when a signal broke the loop, so the touch that began is also ended. The step
      // after it makes a full drag one frame longer than its moves.
      engine().touch(TouchEvent::Phase::Ended, float(v[2]), float(v[3]));
      engine().step();
      return true;
    }
    if (c == "wait") {
      std::vector<double> v;
      if (!args(w, 1, 1) || !nums(w, 1, v, kDuration)) return false;
      beginTimed();
      advance(Micros(v[0] * 1000));
      return true;
    }
    if (c == "settle") {
      if (!args(w, 0, 0)) return false;
      beginTimed();
      // The 10 s are game time, counted from before the first step.
      Micros limit = engine().time().now() + ms(10000);
      // One frame is stepped before busy() is first asked, so a change that starts only during a
      // frame is waited for too.
      engine().step();
      while ((host_.busy() || engine().scenes().changing()) && !stopped()) {
        if (engine().time().now() >= limit) {
          fail("settle: still changing screens after 10 s");
          return false;
        }
        engine().step();
      }
      return true;
    }
    if (c == "goto") {
      if (!args(w, 1, 1)) return false;
      if (!host_.gotoScreen(w[1])) {
        fail("goto: no screen named " + w[1]);
        return false;
      }
      return true;
    }
    if (c == "suspend") {
      if (!args(w, 0, 0)) return false;
      engine().system().dispatch("applicationSuspend");
      return true;
    }
    if (c == "restart") {
      if (!args(w, 0, 0)) return false;
      host_.restart();
      soundMark_ = 0;  // a fresh engine: every play since its start-up counts
      return true;
    }
    if (c == "screenshot") {
      if (!args(w, 1, 1)) return false;
      if (!engine().screenshot(w[1])) {
        fail("screenshot: could not write " + w[1]);
        return false;
      }
      return true;
    }
    if (c == "expect") return expect(w);
    fail("unknown command '" + c + "'");
    return false;
  }

  bool expect(const std::vector<std::string>& w) {
    if (w.size() < 2) {
      fail("malformed line: expect what?");
      return false;
    }
    const std::string& what = w[1];
    if (what == "scene") {
      if (!args(w, 2, 2)) return false;
      return expectEq("scene", w[2], engine().scenes().currentName());
    }
    if (what == "state") {
      if (!args(w, 3, 3)) return false;
      auto v = host_.stateValue(w[2]);
      if (!v) {
        fail("state has no field " + w[2]);
        return false;
      }
      return expectEq("state " + w[2], w[3], *v);
    }
    if (what == "saved") {
      if (!args(w, 3, 3)) return false;
      std::string path = host_.storePath();
      if (path.empty()) {
        fail("expect saved: not available yet (no store)");
        return false;
      }
      // Read from the file on disk, so a value the game has changed but not yet written does not
      // count. A missing key compares as (absent), which a script can expect by that word.
      auto all = Store::readFile(path);
      auto it = all.find(w[2]);
      return expectEq("saved " + w[2], w[3], it == all.end() ? "(absent)" : toString(it->second));
    }
    if (what == "visible" || what == "hidden") {
      if (!args(w, 2, 2)) return false;
      bool seen = false;
      // One walk serves both words: what was seen is turned into visible or hidden and compared
      // with the word asked for. The file name must match exactly, and hidden also holds for a
      // name that no drawn image carries.
      engine().stage().forEachDrawn([&](const DisplayObject& o) {
        if (o.kind == DisplayObject::Kind::Image && static_cast<const Image&>(o).file == w[2])
          seen = true;
      });
      return expectEq(w[2], what, seen ? "visible" : "hidden");
    }
    if (what == "text") {
      if (!args(w, 2, 2)) return false;
      bool seen = false;
      engine().stage().forEachDrawn([&](const DisplayObject& o) {
        // The object's whole text must match; a part of it is not enough.
        if (o.kind == DisplayObject::Kind::Text && static_cast<const Text&>(o).text == w[2])
          seen = true;
      });
      return expectEq("text \"" + w[2] + "\"", "shown", seen ? "shown" : "not shown");
    }
    if (what == "sound") {
      if (!args(w, 2, 3)) return false;
      // Zero stands for any channel; a script cannot write it, since the channel range starts at
      // 1.
      int channel = 0;
      if (w.size() > 3) {
        std::vector<double> v;
        if (!nums(w, 3, v, kChannel)) return false;
        channel = int(v[0]);
      }
      const auto* log = engine().soundLog();
      if (!log) {
        fail("expect sound: not available (sounds are not recorded)");
        return false;
      }
      const auto& ev = *log;
      std::string seen;
      for (std::size_t i = soundMark_; i < ev.size(); ++i) {
        if (ev[i].kind != AudioEvent::Kind::Play) continue;
        if (ev[i].file == w[2] && (channel == 0 || ev[i].channel == channel)) {
          pass();
          return true;
        }
        // Plays that do not match are listed as file@channel, so a failure shows when the right
        // sound went to another channel.
        seen += (seen.empty() ? "" : ", ") + ev[i].file + "@" + std::to_string(ev[i].channel);
      }
      fail("expected sound " + w[2] + (channel ? " on channel " + w[3] : "") + ", got " +
           (seen.empty() ? "no plays" : seen));
      return false;
    }
    fail("unknown expectation '" + what + "'");
    return false;
  }

  ScriptHost& host_;
  std::string name_;
  int line_ = 0;
  std::size_t soundMark_ = 0;
  ScriptResult result_;
};

}  // namespace

// The name is used only in messages; no file is opened here.
ScriptResult runScriptText(ScriptHost& host, const std::string& name, const std::string& text) {
  return Runner(host, name).run(text);
}

ScriptResult runScript(ScriptHost& host, const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    ScriptResult r;
    r.failed = 1;
    r.messages.push_back(shownPath(file) + ": cannot read the script");
    return r;
  }
  std::stringstream ss;
  // An empty file leaves the text empty, and the run ends with nothing passed and nothing failed.
  ss << in.rdbuf();
  return runScriptText(host, file, ss.str());
}

}  // namespace sk
