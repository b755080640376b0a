// Data folders the store has trouble with, as the player meets them: a folder of any
// length the system takes plays and saves; a saved game that can be read but not written
// (a full disk) plays on and says why in plain words, naming its path whole or cut only
// in its middle; one that cannot even be read stops start-up with one line and exit 1,
// leaving the folder as it is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "engine/store/store.h"
#include "sk_source_dir.h"
#include "tests/app/run_game.h"
#include "tests/support/temp_folder.h"

namespace sk::app::testing {
namespace {

namespace fs = std::filesystem;

const std::string kAssets = std::string(SK_SOURCE_DIR) + "/tests/fixtures/assets";

// A folder of about 3,800 bytes, as nested folders of 200 each (each under NAME_MAX):
// past SQLite's own 512, within the system's 4,096.
std::string longFolder(const std::string& base) {
  std::string dir = base;
  for (char c = 'a'; dir.size() < 3800; ++c) dir += "/" + std::string(200, c);
  return dir;
}

// Seeds saved progress into a folder, then plays a script that reads it back.
class SavedGame : public ::testing::Test {
 protected:
  void seed(const std::string& dataDir) {
    const std::string progress = write("p.progress", "scene 12\nitems[1] horn\nhornpickup 1\nhornremove 1\n");
    Outcome r = runGame({"--script", write("seed.sk", "expect saved scene 12\n"), "--data-dir", dataDir,
                         "--progress", progress, "--assets", kAssets});
    ASSERT_EQ(r.code, 0) << r.out << r.err;
  }
  // Plays from the saved progress; what it printed.
  std::string playOn(const std::string& dataDir, bool saves) {
    Outcome r = runGame({"--script", checkScript(saves), "--data-dir", dataDir, "--assets", kAssets});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find(saves ? "4 passed, 0 failed" : "3 passed, 0 failed"), std::string::npos) << r.out;
    return r.out;
  }
  // The progress is there, and stays through a suspend and a restart (and, where the
  // store can be written, is in the file after them).
  std::string checkScript(bool saves) {
    return write("check.sk", std::string("expect state scene 12\nexpect state items[1] horn\nsuspend\nrestart\n"
                                         "expect state items[1] horn\n") +
                                 (saves ? "expect saved items[1] horn\n" : ""));
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = files_.path() + "/" + name;
    std::ofstream(path) << text;
    return path;
  }
  static std::vector<std::string> storeLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("store:", 0) == 0) lines.push_back(line);
    return lines;
  }
  sk::testing::TempFolder data_, files_;
};

TEST_F(SavedGame, AFolderOfAnyLengthTheSystemTakesPlaysAndSaves) {
  const std::string dir = longFolder(data_.path());
  seed(dir);
  EXPECT_EQ(storeLines(playOn(dir, true)), std::vector<std::string>{});
  EXPECT_EQ(Store::readFile(dir + "/settings.db").at("items[1]"), StoreValue(std::string("horn")));
}

// A long folder's console line keeps its end: the file and why.
TEST_F(SavedGame, ALongPathIsCutOnlyInItsMiddle) {
  const std::string dir = longFolder(data_.path());
  seed(dir);
  // Read-only for root too: the store's log cannot be made.
  ASSERT_TRUE(fs::create_directory(dir + "/settings.db-wal"));
  const auto lines = storeLines(playOn(dir, false));
  ASSERT_EQ(lines.size(), 2u);  // at the start and after the restart
  const std::string& line = lines[0];
  const std::string end = "/settings.db cannot be written (a folder is where a file should be); "
                          "playing on with the saved progress, nothing will be saved";
  EXPECT_EQ(line.rfind("store: " + data_.path() + "/aaaa", 0), 0u) << line;
  ASSERT_GE(line.size(), end.size());
  EXPECT_EQ(line.substr(line.size() - end.size()), end) << line;
}

// A disk full at start, in a small private file system of its own (needs root's mounts).
TEST_F(SavedGame, AFullDiskPlaysOnAndSaysTheDiskIsFull) {
  const std::string seeded = data_.path() + "/seeded", disk = data_.path() + "/disk";
  seed(seeded);
  fs::create_directory(disk);
  const char* setUp =
      "mount -t tmpfs -o size=256k tmpfs \"$1\" 2>/dev/null || exit 97; cp -a \"$2\"/. \"$1\"/ || exit 98;"
      "dd if=/dev/zero of=\"$1\"/fill bs=4k 2>/dev/null; exec \"$3\" --script \"$4\" --data-dir \"$1\" --assets \"$5\"";
  Outcome r = runProgram("unshare", {"-m", "sh", "-c", setUp, "sh", disk, seeded, SK_GAME_BINARY, checkScript(false), kAssets});
  if (r.code == 97 || r.code == 127) GTEST_SKIP() << "no private mount of a small disk here (needs root)";
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("3 passed, 0 failed"), std::string::npos) << r.out;
  const auto lines = storeLines(r.out);
  ASSERT_FALSE(lines.empty()) << r.out;
  EXPECT_EQ(lines[0], "store: " + disk + "/settings.db cannot be written (the disk is full); "
                                         "playing on with the saved progress, nothing will be saved");
}

struct Unreadable {
  const char* name;
  void (*make)(const std::string& dir);  // spoils a seeded folder
  bool bindsRoot;                        // false: root reads it all the same
  const char* reason;
};

std::ostream& operator<<(std::ostream& os, const Unreadable& u) { return os << u.name; }

class UnreadableStore : public SavedGame, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableStore, StopsStartUpWithOneLineAndLeavesTheFolder) {
  if (!GetParam().bindsRoot && ::geteuid() == 0) GTEST_SKIP() << "root may read any file";
  const std::string dir = data_.path() + "/d";
  seed(dir);
  fs::remove(dir + "/shardkeep.lock");  // so a lock taken would show
  const auto before = data_.files();
  GetParam().make(dir);
  Outcome r = runGame({"--script", checkScript(true), "--data-dir", dir, "--assets", kAssets});
  ::chmod(dir.c_str(), 0755);
  ::chmod((dir + "/settings.db").c_str(), 0644);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "data folder " + dir + ": cannot read the saved game (" + GetParam().reason +
                       "); it is left as it is\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(data_.files(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnreadableStore,
    ::testing::Values(
        Unreadable{"FolderInPlace",
                   [](const std::string& dir) {
                     fs::remove(dir + "/settings.db");
                     fs::create_directory(dir + "/settings.db");
                   },
                   true, "a folder is where its file settings.db should be"},
        Unreadable{"FileNotAllowed", [](const std::string& dir) { ::chmod((dir + "/settings.db").c_str(), 0); },
                   false, "no permission"},
        Unreadable{"FolderNotAllowed", [](const std::string& dir) { ::chmod(dir.c_str(), 0); }, false,
                   "no permission"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sk::app::testing
