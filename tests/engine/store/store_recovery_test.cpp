// Nothing the player saved is lost: real damaged files are moved aside byte for byte, and
// a process killed with SIGKILL in the middle of play leaves its last save intact.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <vector>

#include "tests/engine/store/store_fixture.h"

namespace sk::testing {
namespace {

namespace fs = std::filesystem;

// The moved-aside files in the folder (without their -wal/-shm companions).
std::vector<std::string> asideFiles(const std::string& dir) {
  std::vector<std::string> out;
  static const std::regex name(R"(settings\.db\.damaged-\d{8}-\d{6}(-\d+)?)");
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string leaf = entry.path().filename().string();
    if (std::regex_match(leaf, name)) out.push_back(entry.path().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Fills a real store with the game's number of keys, long enough to span many pages.
void writeFullStore(StoreFixture& f) {
  auto store = f.openStore();
  for (int i = 0; i < 339; ++i) {
    store->set("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
  }
  ASSERT_TRUE(store->saveAndWait());
}

// A damaged file is made either by SQL run on a fresh file or by a function.
struct Damage {
  const char* name;
  const char* sql;
  void (*make)(StoreFixture& f);
};

const Damage kDamages[] = {
    {"Garbage", nullptr,
     [](StoreFixture& f) {
       std::string bytes;
       for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 37 + 11) & 0xff);
       StoreFixture::writeBytes(f.file(), bytes);
     }},
    {"SqliteHeaderThenGarbage", nullptr,
     [](StoreFixture& f) {
       StoreFixture::writeBytes(f.file(),
                                std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f'));
     }},
    {"ForeignDatabase",
     "CREATE TABLE scores(id INTEGER, points INTEGER); INSERT INTO scores VALUES(1, 100)", nullptr},
    {"StoreTableWithOtherColumns",
     "CREATE TABLE store(name TEXT, value, stamp INTEGER); INSERT INTO store VALUES('scene', 3, 0)",
     nullptr},
    {"BlobValue",
     "CREATE TABLE store(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
     "INSERT INTO store VALUES('scene', x'00ff')",
     nullptr},
    {"TruncatedStore", nullptr,
     [](StoreFixture& f) {
       writeFullStore(f);
       ASSERT_FALSE(fs::exists(f.file() + "-wal"));  // all of it is in the main file
       fs::resize_file(f.file(), fs::file_size(f.file()) / 2);
     }},
    {"ZeroedPageInsideStore", nullptr,
     [](StoreFixture& f) {
       writeFullStore(f);
       std::string bytes = StoreFixture::readBytes(f.file());
       ASSERT_GT(bytes.size(), 3 * 4096u);
       std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 3 * 4096, '\0');
       StoreFixture::writeBytes(f.file(), bytes);
     }},
    {"FreelistCountWrong", nullptr,  // every row still reads; only the check sees it
     [](StoreFixture& f) {
       writeFullStore(f);
       std::string bytes = StoreFixture::readBytes(f.file());
       bytes[39] = 5;  // the header's count of free pages
       StoreFixture::writeBytes(f.file(), bytes);
     }},
};

class StoreDamageTest : public StoreFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(StoreDamageTest, MovesTheFileAsideWholeAndStartsEmpty) {
  if (GetParam().sql) {
    rawSql(file(), GetParam().sql);
  } else {
    GetParam().make(*this);
  }
  console.clear();
  const std::string original = readBytes(file());
  ASSERT_FALSE(original.empty());

  auto store = openStore();
  EXPECT_TRUE(store->isOpen());
  EXPECT_TRUE(store->all().empty());

  auto aside = asideFiles(dir);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readBytes(aside[0]), original);
  ASSERT_EQ(console.lines().size(), 1u);
  const std::string& line = console.lines()[0];
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_EQ(line.rfind("store: " + file() + " cannot be read (", 0), 0u) << line;
  EXPECT_NE(line.find("moved it to " + aside[0] + " and started empty"), std::string::npos) << line;

  // The new store works, and the next start finds it whole.
  store->set("scene", std::int64_t{1});
  ASSERT_TRUE(store->saveAndWait());
  store.reset();
  console.clear();
  EXPECT_EQ(openStore()->get("scene"), StoreValue(std::int64_t{1}));
  EXPECT_TRUE(console.lines().empty());
  EXPECT_EQ(readBytes(aside[0]), original);
}

INSTANTIATE_TEST_SUITE_P(RealFiles, StoreDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

using StoreRecoveryTest = StoreFixture;

TEST_F(StoreRecoveryTest, MovesTheWriteAheadLogAlongWithItsFile) {
  // A foreign database whose latest rows live only in its log, as after a crash.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL; CREATE TABLE notes(t TEXT);"
                         "INSERT INTO notes VALUES('kept')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const std::string mainBytes = readBytes(file());
  const std::string walBytes = readBytes(file() + "-wal");
  ASSERT_FALSE(walBytes.empty());

  auto store = openStore();
  auto aside = asideFiles(dir);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readBytes(aside[0]), mainBytes);
  EXPECT_EQ(readBytes(aside[0] + "-wal"), walBytes);
  // Together they still open and hold the row that was only in the log.
  StoreFixture::rawSql(aside[0], "CREATE TABLE seen AS SELECT * FROM notes WHERE t = 'kept'");
  EXPECT_EQ(integrityCheck(aside[0]), "ok");
}

TEST_F(StoreRecoveryTest, ASecondDamageNeverOverwritesTheFirst) {
  writeBytes(file(), "first damage");
  openStore().reset();
  writeBytes(file(), "second damage");
  openStore().reset();
  auto aside = asideFiles(dir);
  ASSERT_EQ(aside.size(), 2u);
  std::set<std::string> contents = {readBytes(aside[0]), readBytes(aside[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"first damage", "second damage"}));
}

// The child saves round after round, each round setting the same 20 keys to the round
// number, and reports each round once its save has returned. Killed at any point, the
// file must hold a whole round at least as recent as the last one reported.
TEST_F(StoreRecoveryTest, SigkillInTheMiddleOfPlayKeepsTheLastSave) {
  for (int reportsBeforeKill : {5, 40}) {
    SCOPED_TRACE(reportsBeforeKill);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      Console quiet;
      quiet.setEcho(false);
      auto store = Store::open(dir, "settings", quiet);
      for (int i = 0; i < 339; ++i)
        store->setIfAbsent("filler" + std::to_string(i), std::int64_t{i});
      for (std::int64_t round = 1;; ++round) {
        for (int k = 0; k < 20; ++k) store->set("group" + std::to_string(k), round);
        store->set("round", round);
        if (!store->saveAndWait()) _exit(2);
        if (write(fds[1], &round, sizeof round) != sizeof round) _exit(3);
      }
    }
    close(fds[1]);
    std::int64_t last = 0;
    int reports = 0;
    auto readReport = [&](int timeoutMs) {
      pollfd p{fds[0], POLLIN, 0};
      std::int64_t round;
      if (poll(&p, 1, timeoutMs) <= 0 || read(fds[0], &round, sizeof round) != sizeof round)
        return false;
      last = round;
      ++reports;
      return true;
    };
    while (reports < reportsBeforeKill && readReport(20000)) {
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (readReport(1000)) {  // reports written just before the kill
    }
    close(fds[0]);
    ASSERT_GE(reports, reportsBeforeKill) << "the child stopped reporting";
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(integrityCheck(file()), "ok");
    console.clear();
    auto store = openStore();
    EXPECT_TRUE(console.lines().empty());
    auto round = store->get("round");
    ASSERT_TRUE(round.has_value());
    std::int64_t saved = std::get<std::int64_t>(*round);
    EXPECT_GE(saved, last);
    EXPECT_LE(saved, last + 1);  // at most the save that was under way
    for (int k = 0; k < 20; ++k) EXPECT_EQ(store->get("group" + std::to_string(k)), *round) << k;
    EXPECT_EQ(store->all().size(), 339u + 21u);
  }
}

}  // namespace
}  // namespace sk::testing
