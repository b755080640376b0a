// The store's contract with the game: types survive a restart, a save makes the file equal
// the working copy, only changed keys are written, and a failed save loses nothing.
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "tests/engine/store/store_fixture.h"

namespace sk::testing {
namespace {

using StoreTest = StoreFixture;

struct TypeCase {
  std::string key;
  StoreValue value;
};

TEST_F(StoreTest, KeepsEveryValueTypeAcrossAReopen) {
  const std::vector<TypeCase> cases = {
      {"zero", std::int64_t{0}},
      {"one", std::int64_t{1}},
      {"negative", std::int64_t{-7}},
      {"largest", std::numeric_limits<std::int64_t>::max()},
      {"smallest", std::numeric_limits<std::int64_t>::min()},
      {"half", 0.5},
      {"whole real", 1.0},  // must not come back as the number 1
      {"tiny", -1e-300},
      {"infinite", std::numeric_limits<double>::infinity()},
      {"text", std::string("none")},
      {"digits text", std::string("1")},  // must not come back as a number
      {"empty text", std::string()},
      {"unicode", std::string("\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4")},
      {"with nul", std::string("a\0b", 3)},
      {"items[1]", std::string("onyxkey")},
  };
  {
    auto store = openStore();
    for (const auto& c : cases) store->set(c.key, c.value);
    ASSERT_TRUE(store->saveAndWait());
  }
  auto store = openStore();
  for (const auto& c : cases) {
    auto got = store->get(c.key);
    ASSERT_TRUE(got.has_value()) << c.key;
    EXPECT_EQ(got->index(), c.value.index()) << c.key;
    EXPECT_EQ(*got, c.value) << c.key;
  }
  EXPECT_EQ(Store::readFile(file()), store->all());
  EXPECT_TRUE(console.lines().empty());
}

TEST_F(StoreTest, SaveMakesTheFileEqualTheWorkingCopy) {
  auto store = openStore();
  for (int i = 0; i < 339; ++i) store->set("key" + std::to_string(i), std::int64_t{i % 3});
  ASSERT_TRUE(store->saveAndWait());
  EXPECT_EQ(Store::readFile(file()), store->all());  // readable while the store is open

  // A second round changes values and even their types.
  store->set("key0", std::string("none"));
  store->set("key1", 2.5);
  store->set("key2", std::int64_t{40});
  store->set("new", std::int64_t{1});
  EXPECT_EQ(store->dirtyKeys().size(), 4u);
  ASSERT_TRUE(store->saveAndWait());
  EXPECT_TRUE(store->dirtyKeys().empty());
  auto working = store->all();
  EXPECT_EQ(Store::readFile(file()), working);

  store.reset();
  EXPECT_EQ(openStore()->all(), working);
}

TEST_F(StoreTest, SaveWritesOnlyTheChangedKeys) {
  auto store = openStore();
  store->set("a", std::int64_t{1});
  store->set("b", std::int64_t{2});
  ASSERT_TRUE(store->saveAndWait());
  // Another writer changes b behind the store's back: only a save of b may undo that.
  rawSql(file(), "UPDATE store SET value = 99 WHERE key = 'b'");

  store->set("a", std::int64_t{5});
  store->set("b", std::int64_t{2});  // the value it already holds: no change
  ASSERT_TRUE(store->saveAndWait());
  auto disk = Store::readFile(file());
  EXPECT_EQ(disk.at("a"), StoreValue(std::int64_t{5}));
  EXPECT_EQ(disk.at("b"), StoreValue(std::int64_t{99}));

  // The same number as a real is a change of type, so it is written.
  store->set("b", 2.0);
  ASSERT_TRUE(store->saveAndWait());
  EXPECT_EQ(Store::readFile(file()).at("b"), StoreValue(2.0));
}

TEST_F(StoreTest, FailedSaveKeepsTheKeysForTheNextSave) {
  auto store = openStore();
  store->set("scene", std::int64_t{3});
  ASSERT_TRUE(store->saveAndWait());

  // Another connection holds the write lock, so the save cannot begin its transaction.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store->set("scene", std::int64_t{4});
  store->set("items[1]", std::string("hammer"));
  EXPECT_FALSE(store->saveAndWait());
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_NE(console.lines()[0].find("store: not saved to " + file()), std::string::npos)
      << console.lines()[0];
  EXPECT_EQ(store->dirtyKeys(), (std::set<std::string>{"items[1]", "scene"}));
  EXPECT_EQ(store->get("scene"), StoreValue(std::int64_t{4}));  // the game goes on

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_EQ(Store::readFile(file()).at("scene"), StoreValue(std::int64_t{3}));

  // The next save point writes what the failed one could not, with no new set.
  ASSERT_TRUE(store->saveAndWait());
  EXPECT_EQ(Store::readFile(file()), store->all());
  EXPECT_TRUE(store->dirtyKeys().empty());
}

TEST_F(StoreTest, SetIfAbsentNeverOverridesSavedProgress) {
  {
    auto store = openStore();
    EXPECT_TRUE(store->setIfAbsent("musicon", std::int64_t{1}));
    store->set("musicon", std::int64_t{0});
    ASSERT_TRUE(store->saveAndWait());
  }
  auto store = openStore();
  EXPECT_FALSE(store->setIfAbsent("musicon", std::int64_t{1}));
  EXPECT_TRUE(store->setIfAbsent("soundon", std::int64_t{1}));
  EXPECT_EQ(store->get("musicon"), StoreValue(std::int64_t{0}));
  EXPECT_EQ(store->dirtyKeys(), std::set<std::string>{"soundon"});
}

TEST_F(StoreTest, RefusesNotANumberRatherThanStoringANull) {
  auto store = openStore();
  store->set("x", 1.5);
  store->set("x", std::nan(""));
  EXPECT_FALSE(store->setIfAbsent("y", std::nan("")));
  EXPECT_EQ(store->get("x"), StoreValue(1.5));
  EXPECT_FALSE(store->get("y").has_value());
  EXPECT_TRUE(console.contains("store: x not set: the value is not a number"));
  ASSERT_TRUE(store->saveAndWait());
  store.reset();
  EXPECT_EQ(openStore()->get("x"), StoreValue(1.5));
}

TEST_F(StoreTest, AFolderThatCannotHoldTheFileIsLeftAloneAndSavesFail) {
  // The data folder's path is taken by a plain file: nothing can be created there.
  std::string blocked = dir + "/data";
  writeBytes(blocked, "not a folder");
  auto store = Store::open(blocked, "settings", console);
  EXPECT_FALSE(store->isOpen());
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_EQ(console.lines()[0].rfind("store: cannot open " + blocked + "/settings.db", 0), 0u)
      << console.lines()[0];

  store->set("scene", std::int64_t{1});  // the game goes on on its working copy
  EXPECT_EQ(store->get("scene"), StoreValue(std::int64_t{1}));
  EXPECT_FALSE(store->saveAndWait());
  EXPECT_EQ(console.lines().size(), 2u);
  EXPECT_EQ(readBytes(blocked), "not a folder");
}

TEST_F(StoreTest, OpenCreatesAMissingDataFolder) {
  auto store = Store::open(dir + "/a/b", "settings", console);
  store->set("k", std::int64_t{1});
  ASSERT_TRUE(store->saveAndWait());
  EXPECT_EQ(Store::readFile(dir + "/a/b/settings.db").at("k"), StoreValue(std::int64_t{1}));
}

TEST(StoreReadFile, MissingFileIsEmptyAndGarbageSaysWhy) {
  EXPECT_TRUE(Store::readFile("/nonexistent/dir/settings.db").empty());
  char tmpl[] = "/tmp/sk-readfile-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string path = std::string(tmpl) + "/x.db";
  StoreFixture::writeBytes(path, std::string(4096, 'z'));
  std::string error;
  EXPECT_TRUE(Store::readFile(path, &error).empty());
  EXPECT_EQ(error, "file is not a database");
  EXPECT_EQ(StoreFixture::readBytes(path), std::string(4096, 'z'));
  std::filesystem::remove_all(tmpl);
}

TEST(StoreToString, ShowsTheType) {
  EXPECT_EQ(toString(std::int64_t{-3}), "-3");
  EXPECT_EQ(toString(1.0), "1.0");
  EXPECT_EQ(toString(0.25), "0.25");
  EXPECT_EQ(toString(std::string("none")), "none");
}

}  // namespace
}  // namespace sk::testing
