// The script runner on a real headless engine with a tiny host: commands, expects,
// and the line numbers of failures and malformed lines.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>

#include "engine/runtime/engine.h"
#include "engine/script/script.h"

namespace sk {
namespace {

struct Host : ScriptHost {
  Options opts;
  std::unique_ptr<Engine> own;
  Engine& eng;
  int taps = 0;
  explicit Host(Options o) : opts(o), own(std::make_unique<Engine>(o)), eng(*own) { build(eng); }
  // A fresh engine whose first screen plays a sound as it starts.
  void build(Engine& target) {
    target.scenes().add("first", [this, &target] {
      struct First : Scene {
        Host* h;
        Engine& e;
        First(Host* h, Engine& e) : h(h), e(e) {}
        void create() override {
          auto bg = e.stage().newImage(&view(), "images/fixturebg.png", 480, 320);
          bg->x = 240, bg->y = 160;
          bg->listener = [this](DisplayObject&, const TouchEvent& e) {
            if (e.phase == TouchEvent::Phase::Began) ++h->taps;
            return true;
          };
          e.stage().newText(&view(), "Hello there", 240, 40, 12);
        }
      };
      return std::make_unique<First>(this, target);
    });
    target.scenes().gotoScene("first");
    target.audio().play(target.audio().loadSound("sounds/start.wav"), {.channel = 3});
  }
  Engine& engine() override { return restarted ? *restarted : eng; }
  std::unique_ptr<Engine> restarted;
  std::optional<std::string> stateValue(const std::string& key) override {
    if (key == "taps") return std::to_string(taps);
    return std::nullopt;
  }
  std::string storePath() override { return ""; }
  bool busy() override { return false; }
  void restart() override {
    restarted = std::make_unique<Engine>(opts);
    build(*restarted);
  }
  bool gotoScreen(const std::string& name) override { return eng.scenes().gotoScene(name); }
  // A stop signal as if it came while frame `stopAt` was stepped (never when negative).
  std::int64_t stopAt = -1;
  int stopSignal() override { return stopAt >= 0 && engine().frameIndex() >= stopAt ? SIGTERM : 0; }
};

Options headless() {
  Options o;
  o.headless = true;
  o.echoConsole = false;
  return o;
}

TEST(Script, PassingScriptCountsItsExpects) {
  Host h(headless());
  auto r = runScriptText(h, "ok.sk",
                         "# comment\n\n"
                         "expect scene first\n"
                         "tap 100 100\n"
                         "wait 400\n"
                         "expect state taps 1\n"
                         "expect visible images/fixturebg.png\n"
                         "expect hidden images/other.png\n"
                         "expect text \"Hello there\"\n"
                         "drag 10 10 200 200 100\n"
                         "settle\n"
                         "expect state taps 2\n");
  EXPECT_EQ(r.failed, 0) << (r.messages.empty() ? "" : r.messages[0]);
  EXPECT_EQ(r.passed, 6);
  EXPECT_EQ(h.eng.time().now(), frameTime(h.eng.frameIndex()));
}

TEST(Script, FailuresNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"wait 10\nexpect scene second\n", "t.sk:2: expected scene second, got first"},
      {"tap 1\n", "t.sk:1: malformed line: 'tap' takes 2 arguments"},
      {"\n\nfrobnicate\n", "t.sk:3: unknown command 'frobnicate'"},
      {"tap a b\n", "t.sk:1: malformed line: 'a' is not a number"},
      {"expect state nothing 1\n", "t.sk:1: state has no field nothing"},
      {"expect text \"Hello\n", "t.sk:1: unclosed quote"},
      {"goto nowhere\n", "t.sk:1: goto: no screen named nowhere"},
      {"expect saved scene 1\n", "t.sk:1: expect saved: not available yet (no store)"},
      // Numbers outside their range: past an hour of game time, far off the stage.
      {"wait 1e300\n", "t.sk:1: malformed line: 1e300 is outside 0..3600000 (a time in ms)"},
      {"wait 9.3e15\n", "t.sk:1: malformed line: 9.3e15 is outside 0..3600000 (a time in ms)"},
      {"wait 1e9\n", "t.sk:1: malformed line: 1e9 is outside 0..3600000 (a time in ms)"},
      {"wait 3600001\n", "t.sk:1: malformed line: 3600001 is outside 0..3600000 (a time in ms)"},
      {"wait -1\n", "t.sk:1: malformed line: -1 is outside 0..3600000 (a time in ms)"},
      {"tap 1e300 10\n", "t.sk:1: malformed line: 1e300 is outside -10000..10000 (a coordinate)"},
      {"tap 10 -10001\n", "t.sk:1: malformed line: -10001 is outside -10000..10000 (a coordinate)"},
      {"drag 0 0 10 10 1e15\n", "t.sk:1: malformed line: 1e15 is outside 0..3600000 (a time in ms)"},
      {"drag 0 0 20000 10\n", "t.sk:1: malformed line: 20000 is outside -10000..10000 (a coordinate)"},
      {"expect sound sounds/a.wav 0\n", "t.sk:1: malformed line: 0 is outside 1..64 (a channel)"},
      {"expect sound sounds/a.wav 1e12\n", "t.sk:1: malformed line: 1e12 is outside 1..64 (a channel)"},
      // The script's own bytes come back escaped as on the console: no escape sequence
      // (ESC, BEL, a C1 control) reaches the terminal.
      {"tap \x1b[2J 5\n", "t.sk:1: malformed line: '\\x1b[2J' is not a number"},
      {"fr\x07ob\xc2\x9b[0m\n", "t.sk:1: unknown command 'fr\\x07ob\\xc2\\x9b[0m'"},
      {"expect \x9b" "2J\n", "t.sk:1: unknown expectation '\\x9b" "2J'"},
  };
  for (const Case& c : cases) {
    Host h(headless());
    auto r = runScriptText(h, "t.sk", c.text);
    EXPECT_EQ(r.failed, 1) << c.text;
    ASSERT_EQ(r.messages.size(), 1u) << c.text;
    EXPECT_EQ(r.messages[0], c.message);
  }
}

// A wait of an hour of game time and touches at the far bounds are accepted.
TEST(Script, NumbersAtTheirBoundsAreAccepted) {
  Host h(headless());
  Micros before = h.eng.time().now();
  auto r = runScriptText(h, "t.sk", "wait 3600000\ntap -10000 10000\n");
  EXPECT_EQ(r.failed, 0) << (r.messages.empty() ? "" : r.messages[0]);
  EXPECT_GE(h.eng.time().now() - before, ms(3600000));
}

// A wait moves time as the engine's own advance does, to the same frame.
TEST(Script, AWaitEndsOnTheFrameTheEngineWouldReach) {
  for (int millis : {0, 1, 33, 34, 100, 1000, 12345}) {
    Host byScript(headless()), byEngine(headless());
    auto r = runScriptText(byScript, "w.sk", "wait " + std::to_string(millis) + "\n");
    ASSERT_EQ(r.failed, 0) << millis;
    byEngine.eng.advance(ms(millis));
    EXPECT_EQ(byScript.eng.frameIndex(), byEngine.eng.frameIndex()) << millis;
  }
}

// A stop signal ends the run on the frame it came in, whatever command is under way, and
// the lines after it never run.
TEST(Script, AStopSignalEndsTheRunOnItsFrame) {
  struct Case {
    const char* text;
    std::int64_t stopAt;  // frames after the start
    const char* message;
  } cases[] = {
      {"wait 3600000\ntap 100 100\n", 40, "t.sk:1: stopped by SIGTERM"},
      {"drag 10 10 200 200 3600000\ntap 100 100\n", 40, "t.sk:1: stopped by SIGTERM"},
      {"tap 100 100\nwait 100\ntap 100 100\n", 2, "t.sk:2: stopped by SIGTERM"},
      {"tap 100 100\ntap 100 100\n", 0, "t.sk:1: stopped by SIGTERM"},
  };
  for (const Case& c : cases) {
    Host h(headless());
    const std::int64_t start = h.eng.frameIndex();
    h.stopAt = start + c.stopAt;
    auto r = runScriptText(h, "t.sk", c.text);
    EXPECT_EQ(r.stopSignal, SIGTERM) << c.text;
    EXPECT_EQ(r.failed, 0) << c.text;
    ASSERT_EQ(r.messages.size(), 1u) << c.text;
    EXPECT_EQ(r.messages[0], c.message);
    EXPECT_LE(h.eng.frameIndex(), start + c.stopAt + 1) << c.text;
    EXPECT_LE(h.taps, 1) << c.text;  // the tap after the stop never came
  }
}

TEST(Script, SoundsCountFromTheLastCommandThatAdvancedTime) {
  Host h(headless());
  auto r = runScriptText(h, "s.sk",
                         "tap 10 10\n"
                         "expect hidden images/none.png\n"
                         "restart\n"
                         "expect sound sounds/start.wav 3\n"
                         "wait 100\n"
                         "expect sound sounds/start.wav\n");
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0], "s.sk:6: expected sound sounds/start.wav, got no plays");
  EXPECT_EQ(r.passed, 2);
}

TEST(Script, ScreenshotWritesAPng) {
  Host h(headless());
  auto path = std::filesystem::temp_directory_path() / "sk_script_shot.png";
  std::filesystem::remove(path);
  auto r = runScriptText(h, "shot.sk", "screenshot " + path.string() + "\n");
  EXPECT_EQ(r.failed, 0);
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace sk
