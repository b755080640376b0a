// A store in a folder longer than SQLite's own path limit works in full (save, reopen,
// read, a damaged file moved aside); failures are said in plain words; and a saved game
// that cannot even be read is told apart from one that is only missing.
#include <sqlite3.h>

#include <cerrno>

#include "engine/store/failure.h"
#include "tests/engine/store/store_fixture.h"

namespace sk::testing {
namespace {

namespace fs = std::filesystem;

class StoreLongPathTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // About 3,800 bytes in nested folders of 200 (each under NAME_MAX): past SQLite's 512.
    deep = dir;
    for (char c = 'a'; deep.size() < 3800; ++c) deep += "/" + std::string(200, c);
  }
  std::unique_ptr<Store> openDeep() { return Store::open(deep, "settings", console); }
  std::string deep;
};

TEST_F(StoreLongPathTest, SavesReopensAndReadsLikeAnyOther) {
  {
    auto store = openDeep();
    ASSERT_TRUE(store->isOpen()) << (console.lines().empty() ? "" : console.lines()[0]);
    store->set("scene", std::int64_t{12});
    store->set("items[1]", std::string("horn"));
    ASSERT_TRUE(store->saveAndWait());
    EXPECT_EQ(store->path(), deep + "/settings.db");
  }
  auto again = openDeep();
  EXPECT_EQ(again->get("scene"), StoreValue(std::int64_t{12}));
  EXPECT_EQ(Store::readFile(deep + "/settings.db"), again->all());
  EXPECT_EQ(console.lines(), std::vector<std::string>{});
  EXPECT_EQ(integrityCheck(deep + "/settings.db"), "cannot open");  // SQLite alone cannot
}

TEST_F(StoreLongPathTest, ADamagedFileIsMovedAsideThere) {
  fs::create_directories(deep);
  writeBytes(deep + "/settings.db", std::string(4096, '\x7f'));
  auto store = openDeep();
  EXPECT_TRUE(store->isOpen());
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_NE(console.lines()[0].find("; moved it to "), std::string::npos) << console.lines()[0];
  int aside = 0;
  for (const auto& e : fs::directory_iterator(deep))
    aside += e.path().filename().string().rfind("settings.db.damaged-", 0) == 0;
  EXPECT_EQ(aside, 1);
}

TEST(StorePlainReason, SaysWhatWentWrongInThePlayersWords) {
  struct Case {
    int rc, sysErrno;
    const char* shown;
  } cases[] = {
      {SQLITE_FULL, 0, "the disk is full"},
      {SQLITE_IOERR_WRITE, ENOSPC, "the disk is full"},
      {SQLITE_IOERR_SHMSIZE, ENOSPC, "the disk is full"},
      {SQLITE_IOERR_FSYNC, EDQUOT, "the disk quota is used up"},
      {SQLITE_READONLY, EROFS, "the disk is read-only"},
      {SQLITE_CANTOPEN, EACCES, "no permission"},
      {SQLITE_READONLY_DIRECTORY, EPERM, "no permission"},
      {SQLITE_CANTOPEN, EISDIR, "a folder is where a file should be"},
      {SQLITE_CANTOPEN, ENOTDIR, "a file is where a folder should be"},
      {SQLITE_IOERR_READ, EIO, "the disk could not be read or written"},
      {SQLITE_READONLY, 0, "it may only be read"},
      {SQLITE_READONLY_DIRECTORY, 0, "its folder may only be read"},
      {SQLITE_BUSY, 0, "another program is using it"},
      {SQLITE_LOCKED, 0, "another program is using it"},
      // The system's number is stale after a failure that is not the file's.
      {SQLITE_CORRUPT, ENOSPC, "SQLite's words"},
      {SQLITE_IOERR, 0, "SQLite's words"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plainReason(c.rc, c.sysErrno, "SQLite's words"), c.shown) << c.rc << " " << c.sysErrno;
}

TEST_F(StoreLongPathTest, OnlyASavedGameThatIsThereButUnreadableCannotBeRead) {
  EXPECT_EQ(Store::cannotRead(dir + "/missing", "settings"), std::nullopt);
  EXPECT_EQ(Store::cannotRead(dir, "settings"), std::nullopt);  // no file yet
  openStore()->saveAndWait();
  EXPECT_EQ(Store::cannotRead(dir, "settings"), std::nullopt);
  fs::create_directories(deep + "/settings.db");
  EXPECT_EQ(Store::cannotRead(deep, "settings"), "a folder is where its file settings.db should be");
  EXPECT_EQ(fs::is_empty(deep + "/settings.db"), true);  // looked at, not touched
}

}  // namespace
}  // namespace sk::testing
