// What the executable does before the game opens anything: one game per data folder (a
// second copy is refused with one line and the store untouched, and a killed first copy
// leaves no stale lock), the window game's lock, window and store in that order, no
// display without the player asking for none, and a read-only data folder played on with
// its saved progress.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <thread>

#include "tests/app/run_game.h"
#include "tests/support/temp_folder.h"

namespace sk::app::testing {
namespace {

namespace fs = std::filesystem;

std::string write(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
  return path;
}

// Opens the pipe's writing end once the game has opened it to read its script, which it
// does only after its start-up (and start-up saves) are over. -1 if it never does.
int waitForReader(const std::string& pipe) {
  for (int i = 0; i < 400; ++i) {
    int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) return fd;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return -1;
}

bool waitFor(const std::string& path) {
  for (int i = 0; i < 200; ++i) {
    if (fs::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(OneGamePerFolder, SecondCopyIsRefusedWithoutOpeningTheStore) {
  sk::testing::TempFolder data, scripts;
  // The first copy blocks reading its script from a pipe: it has the folder and the
  // store open until it is killed.
  const std::string pipe = scripts.path() + "/held.sk";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  Started first = startGame({"--script", pipe, "--data-dir", data.path()});
  const int writer = waitForReader(pipe);
  if (writer < 0) {
    killGame(first);
    FAIL() << "the first copy never opened its script";
  }
  ASSERT_TRUE(waitFor(data.path() + "/settings.db"));
  const auto before = fs::last_write_time(data.path() + "/settings.db");
  const std::string script = write(scripts.path() + "/ok.sk", "expect scene titlestart\n");

  Outcome second = runGame({"--script", script, "--data-dir", data.path()});
  EXPECT_EQ(second.code, 1);
  EXPECT_EQ(second.err, "data folder " + data.path() + ": another copy of the game uses it; close it first\n");
  EXPECT_EQ(second.out, "");  // no console line: the game was never built
  EXPECT_EQ(fs::last_write_time(data.path() + "/settings.db"), before);

  // Killed, the first copy holds nothing any more.
  killGame(first);
  ::close(writer);
  Outcome third = runGame({"--script", script, "--data-dir", data.path()});
  EXPECT_EQ(third.code, 0) << third.out << third.err;
  EXPECT_NE(third.out.find("1 passed, 0 failed"), std::string::npos) << third.out;
}

TEST(NoDisplay, IsOneLineNamingItAndExitOneBeforeTheStore) {
  sk::testing::TempFolder data, runtime;
  // A session's runtime folder, as over a remote shell, but no display in it.
  Outcome r = runGame({"--data-dir", data.path()}, {{"DISPLAY", std::nullopt},
                                                    {"WAYLAND_DISPLAY", std::nullopt},
                                                    {"SDL_VIDEODRIVER", std::nullopt},
                                                    {"XDG_RUNTIME_DIR", runtime.path()}});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err.rfind("no display: neither DISPLAY nor WAYLAND_DISPLAY is set", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(data.files(), std::vector<std::string>{});
}

// The window game's start-up in order, as a preloaded watcher sees it: the data folder's
// lock, then the window, then the store opened for writing (the game is built while the
// window's renderer is made), the first frame, and only then the mixer's library. A wrong
// flag, or a folder another copy holds, stops before any of them.
// The window game with no display or sound device. A preloaded library comes before a
// sanitizer's runtime in the list of libraries; what the video and GL drivers keep at exit is
// theirs (a script's window ends without a check).
Env windowEnv() {
  const char* asan = std::getenv("ASAN_OPTIONS");
  return {{"SDL_VIDEODRIVER", "offscreen"},
          {"SDL_AUDIODRIVER", "dummy"},
          {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":verify_asan_link_order=0:detect_leaks=0"}};
}

struct Order {
  const char* name;
  std::vector<std::string> flags;
  bool folderHeld;  // by a first copy, blocked reading its script from a pipe
  int code;
  std::vector<std::string> notes;  // the watcher's, each kind at its first time
};

std::ostream& operator<<(std::ostream& os, const Order& o) { return os << o.name; }

std::vector<std::string> firstNotes(const std::string& file) {
  std::vector<std::string> notes;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (std::find(notes.begin(), notes.end(), line) == notes.end()) notes.push_back(line);
  return notes;
}

// The mixer is loaded a frame after the first: the window game runs on until then. The
// wait is as long as the first screen's, for a loaded machine, and ends at the note.
void waitForNote(const std::string& file, const std::string& note) {
  for (int i = 0; i < 1200; ++i) {
    const auto notes = firstNotes(file);
    if (std::find(notes.begin(), notes.end(), note) != notes.end()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

class StartUpOrder : public ::testing::TestWithParam<Order> {};

TEST_P(StartUpOrder, LockWindowStoreOrNoneOfThem) {
  const Order& o = GetParam();
  sk::testing::TempFolder data, scripts;
  Started first;
  int writer = -1;
  if (o.folderHeld) {
    const std::string pipe = scripts.path() + "/held.sk";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    first = startGame({"--script", pipe, "--data-dir", data.path()});
    writer = waitForReader(pipe);
    if (writer < 0) {
      killGame(first);
      FAIL() << "the first copy never opened its script";
    }
  }
  const std::string watch = scripts.path() + "/watch";
  Env env = windowEnv();
  env["LD_PRELOAD"] = SK_STARTUP_WATCH;
  env["SK_STARTUP_WATCH"] = watch;
  std::vector<std::string> args{"--data-dir", data.path()};
  args.insert(args.end(), o.flags.begin(), o.flags.end());
  Reading game = startReading(args, env);
  // A game that starts plays until it is closed; the window's SIGTERM closes it.
  if (o.code == 0 && waitForLine(game, "screen: titlestart", 60000)) {
    waitForNote(watch, "mixer");
    ::kill(game.pid, SIGTERM);
  }
  Outcome r = finish(game, 20000);
  if (o.folderHeld) {
    killGame(first);
    ::close(writer);
  }
  EXPECT_EQ(r.code, o.code) << r.out;
  EXPECT_EQ(firstNotes(watch), o.notes);
}

INSTANTIATE_TEST_SUITE_P(
    WindowGame, StartUpOrder,
    ::testing::Values(Order{"Plays", {}, false, 0, {"lock", "window", "store", "present", "mixer"}},
                      Order{"WrongFlag", {"--seed", "x"}, false, 2, {}},
                      Order{"FolderHeld", {}, true, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the mixer's library the window game says so once, after its first frame, and
// plays on in silence until it is closed.
TEST(WindowGame, PlaysOnInSilenceWithoutTheMixer) {
  sk::testing::TempFolder data;
  const std::string library = "libshardkeep-no-such-mixer.so";
  Env env = windowEnv();
  env["SK_MIXER_LIBRARY"] = library;
  Reading game = startReading({"--data-dir", data.path()}, env);
  const std::string line = "no sound: cannot load " + library + " (" + library +
                           ": cannot open shared object file: No such file or directory): the game plays on in silence";
  const bool said = waitForLine(game, "screen: titlestart", 60000) && waitForLine(game, line, 10000);
  ::kill(game.pid, SIGTERM);
  Outcome r = finish(game, 20000);
  EXPECT_TRUE(said) << r.out;
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out.find(line), r.out.rfind(line)) << "said once: " << r.out;
  EXPECT_EQ(r.out.find("no audio device"), std::string::npos) << r.out;
}

// Plays a script on a folder seeded with progress; the same script then reads it back.
class ReadOnlyFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    progress_ = write(scripts_.path() + "/p.progress", "scene 12\nitems[1] horn\nhornpickup 1\nhornremove 1\n");
    const std::string seed = write(scripts_.path() + "/seed.sk", "expect saved scene 12\n");
    Outcome r = runGame({"--script", seed, "--data-dir", data_.path(), "--progress", progress_});
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    check_ = write(scripts_.path() + "/check.sk",
                   "expect state scene 12\nexpect state items[1] horn\nexpect state hornpickup 1\nsuspend\n"
                   "restart\nexpect state items[1] horn\n");
  }
  void expectPlaysOnWithItsProgress() {
    Outcome r = runGame({"--script", check_, "--data-dir", data_.path()});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("4 passed, 0 failed"), std::string::npos) << r.out;
    // Said once a start-up, not at every save.
    std::size_t said = 0;
    for (std::size_t at = 0; (at = r.out.find("nothing will be saved", at)) != std::string::npos; ++at) ++said;
    EXPECT_EQ(said, 2u) << r.out;
    EXPECT_NE(r.out.find("cannot be written ("), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("store: not saved"), std::string::npos) << r.out;
  }
  sk::testing::TempFolder data_, scripts_;
  std::string progress_, check_;
};

TEST_F(ReadOnlyFolder, PlaysOnWithTheSavedProgress) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  ASSERT_EQ(::chmod(data_.path().c_str(), 0555), 0);
  expectPlaysOnWithItsProgress();
  ::chmod(data_.path().c_str(), 0755);
}

// The same open for reading only, provoked in a way that holds for root too: the
// store's log cannot be made, as in a folder that takes no new files.
TEST_F(ReadOnlyFolder, PlaysOnWhenTheLogCannotBeMade) {
  ASSERT_TRUE(fs::create_directory(data_.path() + "/settings.db-wal"));
  expectPlaysOnWithItsProgress();
}

}  // namespace
}  // namespace sk::app::testing
