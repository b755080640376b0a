// A store that cannot be written is read: the saved progress plays on, the console says
// once that nothing will be saved and why, and saves then fail without a line each.
// One data folder per game: the lock is exclusive and goes with its holder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/store/data_lock.h"
#include "tests/engine/store/store_fixture.h"

namespace sk::testing {
namespace {

class StoreReadOnlyTest : public StoreFixture {
 protected:
  void saveProgress() {
    auto store = openStore();
    store->set("scene", std::int64_t{12});
    store->set("items[1]", std::string("horn"));
    ASSERT_TRUE(store->saveAndWait());
  }
  // reason: why it cannot be written, in the player's words.
  void expectReadOnly(Store& store, const std::string& reason) {
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(store.isReadOnly());
    EXPECT_EQ(store.get("scene"), StoreValue(std::int64_t{12}));
    EXPECT_EQ(store.get("items[1]"), StoreValue(std::string("horn")));
    ASSERT_EQ(console.lines().size(), 1u);
    const std::string& line = console.lines()[0];
    EXPECT_EQ(line.rfind("store: " + file() + " cannot be written (" + reason + ")", 0), 0u) << line;
    EXPECT_NE(line.find("); playing on with the saved progress, nothing will be saved"), std::string::npos) << line;
    int commits = 0;
    store.setSaveHook([&](bool, const std::map<std::string, StoreValue>&) { ++commits; });
    store.set("scene", std::int64_t{13});
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.saveAndWait());  // no writer to wait for, and no line either
    EXPECT_FALSE(store.save());
    EXPECT_EQ(console.lines().size(), 1u);  // said once
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(store.get("scene"), StoreValue(std::int64_t{13}));  // the game goes on
  }
};

TEST_F(StoreReadOnlyTest, AReadOnlyFolderIsReadAndNeverWritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  saveProgress();
  const std::string before = readBytes(file());
  ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
  {
    auto store = openStore();
    expectReadOnly(*store, "its folder may only be read");
  }
  ::chmod(dir.c_str(), 0755);
  EXPECT_EQ(readBytes(file()), before);
}

// Works as root too: the log file's name is taken by a folder, so the file opens for
// reading only, as it would in a folder that takes no new files.
TEST_F(StoreReadOnlyTest, AFileWhoseLogCannotBeMadeIsReadAndNeverWritten) {
  saveProgress();
  const std::string before = readBytes(file());
  ASSERT_TRUE(std::filesystem::create_directory(file() + "-wal"));
  {
    auto store = openStore();
    expectReadOnly(*store, "a folder is where a file should be");
  }
  EXPECT_EQ(readBytes(file()), before);
}

TEST_F(StoreReadOnlyTest, AFileThatCannotBeReadEitherRunsOnItsWorkingCopy) {
  // Not a store file's damage, not readable: the folder's store name is a folder.
  ASSERT_TRUE(std::filesystem::create_directory(file()));
  auto store = openStore();
  EXPECT_FALSE(store->isOpen());
  EXPECT_FALSE(store->isReadOnly());
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_EQ(console.lines()[0].rfind("store: cannot open " + file(), 0), 0u) << console.lines()[0];
}

TEST_F(StoreReadOnlyTest, TheDataLockIsExclusiveAndGoesWithItsHolder) {
  std::unique_ptr<DataLock> first, second;
  std::string why;
  ASSERT_EQ(DataLock::take(dir + "/new", first, why), DataLock::Result::kLocked) << why;
  EXPECT_TRUE(std::filesystem::exists(dir + "/new/shardkeep.lock"));
  EXPECT_EQ(DataLock::take(dir + "/new", second, why), DataLock::Result::kTaken);
  EXPECT_EQ(why, "another copy of the game uses it");
  EXPECT_EQ(second, nullptr);
  first.reset();
  EXPECT_EQ(DataLock::take(dir + "/new", second, why), DataLock::Result::kLocked) << why;
}

}  // namespace
}  // namespace sk::testing
