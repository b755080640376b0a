// Lifecycle order across a change of screen, purge, and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace sk {
namespace {

// Records what a SceneManager does to its screens, as lines such as "a.create" in one shared log,
// so that the order of calls across several scenes can be compared as a list. Fixture registers
// two such scenes, and each test changes screens and then checks the log, the current name or the
// stage. A hook run inside create() lets a test ask for another change halfway through one.
struct Logged : Scene {
  std::vector<std::string>& log;
  std::function<void(Logged&)> onCreate;
  explicit Logged(std::vector<std::string>& l) : log(l) {}
  void create() override {
    log.push_back(name() + ".create");
    // Gives the view some content, so a purge has more than an empty group to clear.
    view().insert(std::make_shared<Rect>(1, 1));
    if (onCreate) onCreate(*this);
  }
  void enter() override { log.push_back(name() + ".enter"); }
  void exit() override { log.push_back(name() + ".exit"); }
  void destroy() override { log.push_back(name() + ".destroy"); }
};

struct Fixture {
  Stage stage{nullptr, nullptr};
  SceneManager mgr{stage};
  std::vector<std::string> log;
  Fixture() {
    // The factory makes a new scene per visit, and all of them write to the one log.
    for (const char* n : {"a", "b"}) mgr.add(n, [this] { return std::make_unique<Logged>(log); });
  }
};

TEST(SceneManager, OldExitAndDestroyBeforeNewCreateThenEnter) {
  Fixture f;
  ASSERT_TRUE(f.mgr.gotoScene("a"));
  // A weak reference watches the old view without keeping it alive.
  std::weak_ptr<Group> oldView = f.mgr.current()->viewRef();
  ASSERT_TRUE(f.mgr.gotoScene("b"));
  std::vector<std::string> want{"a.create", "a.enter", "a.exit", "a.destroy", "b.create", "b.enter"};
  EXPECT_EQ(f.log, want);
  EXPECT_EQ(f.mgr.currentName(), "b");
  // Purged: only the new screen's view is on the stage.
  EXPECT_EQ(f.stage.sceneLayer()->size(), 1u);
  f.mgr.collect();
  EXPECT_TRUE(oldView.expired());
}

TEST(SceneManager, GoingToTheSameScreenRebuildsIt) {
  Fixture f;
  f.mgr.gotoScene("a");
  f.mgr.gotoScene("a");
  EXPECT_EQ(f.log.back(), "a.enter");
  // The second visit counts as a change of its own rather than being skipped.
  EXPECT_EQ(f.mgr.changes(), 2);
}

TEST(SceneManager, UnknownScreenChangesNothing) {
  Fixture f;
  std::string unknown;
  f.mgr.onUnknown = [&](const std::string& n) { unknown = n; };
  f.mgr.gotoScene("a");
  EXPECT_FALSE(f.mgr.gotoScene("nowhere"));
  EXPECT_EQ(unknown, "nowhere");
  EXPECT_EQ(f.mgr.currentName(), "a");
}

TEST(SceneManager, ChangeAskedDuringCreateFollowsAfterIt) {
  Fixture f;
  f.mgr.add("redirect", [&f] {
    auto s = std::make_unique<Logged>(f.log);
    // Asks for "b" while "redirect" is still being created. The request has to wait: "redirect" is
    // entered, exited and destroyed in full before "b" is created.
    s->onCreate = [&f](Logged&) { f.mgr.gotoScene("b"); };
    return s;
  });
  f.mgr.gotoScene("redirect");
  std::vector<std::string> want{"redirect.create", "redirect.enter", "redirect.exit",
                                "redirect.destroy", "b.create", "b.enter"};
  EXPECT_EQ(f.log, want);
}

}  // namespace
}  // namespace sk
