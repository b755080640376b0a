// The script runner on a real headless engine with a tiny host: commands, expects,
// and the line numbers of failures and malformed lines.
#include <gtest/gtest.h>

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
