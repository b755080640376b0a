// The store's writer thread: a save returns before its commit, handovers commit in order
// with the later value winning, waiting (suspend, exit) sees everything handed over on
// disk, and a failed commit gives its keys back unless a later handover carries them.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/engine/store/store_fixture.h"

namespace sk::testing {
namespace {

using namespace std::chrono_literals;
using Values = std::map<std::string, StoreValue>;

// A door the writer's hook waits at; it gives up after a while so a fault shows as a
// failed expectation, never as a hung test.
class Gate {
 public:
  // True when opened in time.
  bool pass() {
    std::unique_lock lock(m_);
    return cv_.wait_for(lock, 5s, [&] { return open_; });
  }
  void open() {
    {
      std::lock_guard lock(m_);
      open_ = true;
    }
    cv_.notify_all();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool open_ = false;
};

StoreValue num(std::int64_t n) { return StoreValue(n); }

using StoreWriterTest = StoreFixture;

TEST_F(StoreWriterTest, SaveReturnsBeforeItsCommitAndGetAnswersFromTheWorkingCopy) {
  auto store = openStore();
  Gate gate;
  bool waitedInVain = false;  // written on the writer thread before the commit it holds up
  store->setSaveHook([&](bool begin, const Values&) {
    if (begin && !gate.pass()) waitedInVain = true;
  });
  store->set("scene", num(1));
  ASSERT_TRUE(store->save());  // with the commit held at the gate
  EXPECT_TRUE(store->dirtyKeys().empty());
  EXPECT_FALSE(Store::readFile(file()).count("scene"));
  store->set("scene", num(2));
  EXPECT_EQ(store->get("scene"), num(2));
  EXPECT_EQ(store->all().at("scene"), num(2));
  gate.open();

  ASSERT_TRUE(store->waitSaved());
  EXPECT_FALSE(waitedInVain) << "save() waited for its own commit";
  EXPECT_EQ(Store::readFile(file()).at("scene"), num(1));  // the later value is not handed over yet
  EXPECT_EQ(store->get("scene"), num(2));
  EXPECT_EQ(store->dirtyKeys(), std::set<std::string>{"scene"});
  ASSERT_TRUE(store->saveAndWait());
  EXPECT_EQ(Store::readFile(file()).at("scene"), num(2));
  EXPECT_TRUE(console.lines().empty());
}

TEST_F(StoreWriterTest, HandoversCommitInOrderAndTheLaterValueWins) {
  auto store = openStore();
  Gate gate;
  std::vector<Values> durable;  // what the hook said the file held, commit by commit
  std::vector<Values> onDisk;   // what the file held when it said so
  const std::string path = file();
  Gate begun;
  store->setSaveHook([&](bool begin, const Values& held) {
    if (begin) {
      begun.open();
      gate.pass();
      return;
    }
    durable.push_back(held);
    onDisk.push_back(Store::readFile(path));
  });
  store->set("scene", num(1));
  ASSERT_TRUE(store->save());
  ASSERT_TRUE(begun.pass());
  // Two more while the first is held up: they wait together, the last value must win.
  store->set("scene", num(2));
  store->set("items[1]", std::string("horn"));
  ASSERT_TRUE(store->save());
  store->set("scene", num(3));
  ASSERT_TRUE(store->save());
  gate.open();
  ASSERT_TRUE(store->waitSaved());

  const Values expected = {{"scene", num(3)}, {"items[1]", std::string("horn")}};
  EXPECT_EQ(Store::readFile(file()), expected);
  ASSERT_FALSE(durable.empty());
  EXPECT_EQ(durable.front(), (Values{{"scene", num(1)}}));
  EXPECT_EQ(durable.back(), expected);
  EXPECT_EQ(durable, onDisk) << "told durable before the file held it";

  // Many saves in a row, none waited for: the file ends on the last.
  for (std::int64_t round = 1; round <= 60; ++round) {
    store->set("round", round);
    store->set("group" + std::to_string(round % 7), round);
    ASSERT_TRUE(store->save());
  }
  ASSERT_TRUE(store->waitSaved());
  EXPECT_EQ(Store::readFile(file()), store->all());
  EXPECT_EQ(store->all().at("round"), num(60));
  EXPECT_EQ(store->all().at("group4"), num(60));
  EXPECT_EQ(store->all().at("group3"), num(59));
}

// A slow disk: every commit takes a while to begin, so only waiting shows it on disk.
TEST_F(StoreWriterTest, SuspendAndExitWaitForEverythingHandedOver) {
  auto slow = [](bool begin, const Values&) {
    if (begin) std::this_thread::sleep_for(60ms);
  };
  {
    auto store = openStore();
    store->setSaveHook(slow);
    store->set("scene", num(7));
    ASSERT_TRUE(store->save());
    store->set("items[2]", std::string("rope"));
    ASSERT_TRUE(store->saveAndWait());  // suspend
    EXPECT_EQ(Store::readFile(file()), store->all());

    store->set("scene", num(8));
    ASSERT_TRUE(store->save());
  }  // exit: the store goes with a commit under way
  const Values expected = {{"scene", num(8)}, {"items[2]", std::string("rope")}};
  EXPECT_EQ(Store::readFile(file()), expected);
  EXPECT_TRUE(console.lines().empty());
}

TEST_F(StoreWriterTest, AFailedCommitKeepsItsKeysUnlessALaterHandoverCarriesThem) {
  auto store = openStore();
  store->set("scene", num(3));
  ASSERT_TRUE(store->saveAndWait());

  // Another connection holds the write lock through the first commit and lets go as the
  // second begins; the first is held until the second is handed over, so they stay apart.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Gate firstBegun, secondHanded;
  int commits = 0;
  store->setSaveHook([&](bool begin, const Values&) {
    if (!begin) return;
    if (++commits == 1) {
      firstBegun.open();
      secondHanded.pass();
    } else if (other) {
      sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(other);
      other = nullptr;
    }
  });

  store->set("scene", num(4));
  store->set("items[1]", std::string("hammer"));
  ASSERT_TRUE(store->save());  // fails on the lock
  ASSERT_TRUE(firstBegun.pass());
  store->set("scene", num(5));
  ASSERT_TRUE(store->save());  // goes through
  secondHanded.open();
  EXPECT_FALSE(store->waitSaved());
  ASSERT_EQ(commits, 2);

  ASSERT_EQ(console.lines().size(), 1u);
  const std::string& line = console.lines()[0];
  EXPECT_EQ(line.rfind("store: not saved to " + file() + ": ", 0), 0u) << line;
  EXPECT_NE(line.find("; 1 changed key kept for the next save"), std::string::npos) << line;
  // scene went with the second commit; only the item is owed.
  EXPECT_EQ(store->dirtyKeys(), std::set<std::string>{"items[1]"});
  EXPECT_EQ(Store::readFile(file()), (Values{{"scene", num(5)}}));
  EXPECT_EQ(store->get("items[1]"), StoreValue(std::string("hammer")));

  ASSERT_TRUE(store->saveAndWait());
  EXPECT_EQ(Store::readFile(file()), store->all());
  EXPECT_EQ(console.lines().size(), 1u);
}

}  // namespace
}  // namespace sk::testing
