// System services: which outside links may open, and system events reaching listeners.
#include "engine/system/system.h"

#include <gtest/gtest.h>

#include "engine/system/console.h"

namespace sk {
namespace {

// Checks which addresses openUrl accepts and how dispatch treats listeners that change the list
// while it runs. SetUp gives the System a list that mixes web addresses with entries that must
// stay refused even though listed. Each attempt is judged three ways: by the returned bool, by the
// console line and by the openedUrls record.
class SystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.setEcho(false);
    system.allowUrls({"https://example.org/games", "http://example.org/walkthrough",
                      "file:///etc/passwd", "javascript:alert(1)", "https:///nohost",
                      "https://example.org/a b"});
  }
  // Declared before system, which is built with it: members are constructed in this order and
  // destroyed in reverse.
  Console console;
  System system{console, /*headless=*/true};
};

struct UrlCase {
  std::string url;
  bool opens;
  std::string line;
};

// An address must match a listed one exactly, so "/games/" fails where "/games" opens. It must
// also be http or https with a host and no space, whatever the list says.
TEST_F(SystemTest, OpensOnlyConfiguredWebAddresses) {
  const std::vector<UrlCase> cases = {
      {"https://example.org/games", true, "open url: https://example.org/games"},
      {"http://example.org/walkthrough", true, "open url: http://example.org/walkthrough"},
      {"https://example.org/other", false,
       "open url: refused https://example.org/other: not among the configured links"},
      {"https://example.org/games/", false,
       "open url: refused https://example.org/games/: not among the configured links"},
      // Listed, but not a web address: listing it is no reason to start something local.
      {"file:///etc/passwd", false,
       "open url: refused file:///etc/passwd: not an http or https address"},
      {"javascript:alert(1)", false,
       "open url: refused javascript:alert(1): not an http or https address"},
      {"https:///nohost", false, "open url: refused https:///nohost: not an http or https address"},
      {"https://example.org/a b", false,
       "open url: refused https://example.org/a b: not an http or https address"},
      {"", false, "open url: refused an empty address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    console.clear();
    // The record grows across the loop and is not reset by console.clear(), so each case compares
    // with the size just before it.
    auto before = system.openedUrls().size();
    EXPECT_EQ(system.openUrl(c.url), c.opens);
    EXPECT_EQ(console.lines(), std::vector<std::string>{c.line});
    EXPECT_EQ(system.openedUrls().size(), before + (c.opens ? 1 : 0));
  }
  // Refused addresses leave no trace here; the two opened ones stand in the order of opening.
  EXPECT_EQ(system.openedUrls(), (std::vector<std::string>{"https://example.org/games",
                                                           "http://example.org/walkthrough"}));
}

TEST_F(SystemTest, NothingOpensBeforeTheLinksAreConfigured) {
  // A second System without allowUrls: with no list, even an address the fixture allows is
  // refused, with one line saying so.
  System fresh(console, true);
  console.clear();
  EXPECT_FALSE(fresh.openUrl("https://example.org/games"));
  EXPECT_TRUE(fresh.openedUrls().empty());
  EXPECT_EQ(console.lines().size(), 1u);
}

// The first event reaches a and b, though b empties the list and adds c midway. c hears only the
// second event, and a and b no longer do.
TEST_F(SystemTest, DispatchReachesTheListenersPresentWhenTheEventCame) {
  std::vector<std::string> seen;
  system.addListener([&](const std::string& type) { seen.push_back("a:" + type); });
  system.addListener([&](const std::string& type) {
    seen.push_back("b:" + type);
    // Reacting to exit by rewiring must neither crash nor deliver this event twice.
    system.clearListeners();
    // Runs after the list holding this very lambda was cleared and still uses its captures, so
    // dispatch has to keep the callable alive until it returns.
    system.addListener([&](const std::string& t) { seen.push_back("c:" + t); });
  });
  system.dispatch("applicationSuspend");
  system.dispatch("applicationExit");
  EXPECT_EQ(seen, (std::vector<std::string>{"a:applicationSuspend", "b:applicationSuspend",
                                            "c:applicationExit"}));
}

}  // namespace
}  // namespace sk
