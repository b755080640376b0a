// Every flag with bad values: one line on standard error naming the flag and what it
// accepts, exit code 2, and nothing written anywhere (not the data folder, not the
// player's own folder, not a temporary one), since the check comes before anything opens.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "tests/app/run_game.h"
#include "tests/support/temp_folder.h"

namespace sk::app::testing {
namespace {

// Runs the real executable once per row of bad arguments and checks its exit code, both output
// streams and the folders it could have written to. Each row's placeholders are swapped for real
// paths in fresh temporary folders, and the environment steers the program's usual places into one
// of them, which must still be empty at the end. The separate tests below use the same pattern for
// the version flag, a malformed progress file and a missing temporary folder. Input files live
// apart from the watched folder, or are listed by name in the expectation, so that they don't
// count as something the program wrote.
struct BadFlags {
  std::vector<std::string> args;  // "@" stands for a readable script, "%" for the data folder
  const char* line;               // the whole line; a trailing '*' matches any rest
};

// GoogleTest prints the parameter of a failing row through this; placeholders appear as written in
// the table, not as the paths they become.
std::ostream& operator<<(std::ostream& os, const BadFlags& b) {
  for (const auto& a : b.args) os << a << " ";
  return os;
}

class FlagCheck : public ::testing::TestWithParam<BadFlags> {};

TEST_P(FlagCheck, OneLineExitTwoAndNothingWritten) {
  // Two folders, because the script written below would otherwise show up in home.files() and fail
  // the last check.
  sk::testing::TempFolder home, scripts;
  const std::string script = scripts.path() + "/ok.sk";
  // A script that exists, so that in rows using "@" the complaint has to be about the other flag.
  std::ofstream(script) << "expect scene titlestart\n";
  std::ofstream(scripts.path() + "/notafolder") << "x";
  std::vector<std::string> args;
  // Only an argument that is exactly a placeholder is swapped. Besides "@" and "%", "!" becomes
  // the path of a plain file, which gives --data-dir something that is not a folder. "%" lies
  // inside home, so a data folder filled too early is caught.
  for (const std::string& a : GetParam().args)
    args.push_back(a == "@" ? script : a == "%" ? home.path() + "/data" : a == "!" ? scripts.path() + "/notafolder" : a);
  // All three point into home, so a write to the player's folder or to a temporary one lands where
  // the last check looks.
  Outcome r = runGame(args, {{"HOME", home.path()},
                         {"XDG_DATA_HOME", home.path() + "/xdg"},
                         {"TMPDIR", home.path()}});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  std::string want = GetParam().line;
  // Must stop the test here: on an empty string find gives npos and size() - 1 wraps round to the
  // same value, so the one-line check below would pass.
  ASSERT_FALSE(r.err.empty());
  // The first newline is also the last character, which means exactly one line, properly ended.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  if (want.back() == '*') {
    // Without the star the rest is a prefix; rfind from position 0 can match only at the very
    // start.
    want.pop_back();
    EXPECT_EQ(r.err.rfind(want, 0), 0u) << r.err;
  } else {
    EXPECT_EQ(r.err, want + "\n");
  }
  EXPECT_EQ(home.files(), std::vector<std::string>{});
}

// One character past the limit of 64. Its row ends in a star, so how the long value is echoed is
// left open.
const std::string kModel65(65, 'm');

// Numeric rows sit just outside the range where they can: 0 and 60001 around 1 to 60000, and
// 18446744073709551616, which is 2 to the 64th, one more than 64 bits hold. The 23-digit length
// checks that overflow is refused rather than wrapped into range. In the device model row the
// input holds a real escape byte, while the expected line holds the four characters \x1b, so the
// raw byte must not reach the terminal.
INSTANTIATE_TEST_SUITE_P(
    EveryFlag, FlagCheck,
    ::testing::Values(
        BadFlags{{"--sound-length", "0"}, "--sound-length: expected a whole number from 1 to 60000, got '0'"},
        BadFlags{{"--sound-length", "60001"}, "--sound-length: expected a whole number from 1 to 60000, got '60001'"},
        BadFlags{{"--sound-length", "99999999999999999999999"},
                 "--sound-length: expected a whole number from 1 to 60000, got '99999999999999999999999'"},
        BadFlags{{"--sound-length", "1e3"}, "--sound-length: expected a whole number from 1 to 60000, got '1e3'"},
        BadFlags{{"--sound-length"}, "--sound-length*"},
        BadFlags{{"--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615, got '-1'"},
        BadFlags{{"--seed", "18446744073709551616"},
                 "--seed: expected a whole number from 0 to 18446744073709551615, got '18446744073709551616'"},
        BadFlags{{"--seed", "seven"}, "--seed: expected a whole number from 0 to 18446744073709551615, got 'seven'"},
        BadFlags{{"--screen-height", "0"}, "--screen-height: expected a whole number from 1 to 16384, got '0'"},
        BadFlags{{"--screen-height", "16385"}, "--screen-height: expected a whole number from 1 to 16384, got '16385'"},
        BadFlags{{"--window", "0x640"}, "--window: expected WxH with each from 1 to 16384, such as 960x640, got '0x640'"},
        BadFlags{{"--window", "960x"}, "--window: expected WxH with each from 1 to 16384, such as 960x640, got '960x'"},
        BadFlags{{"--window", "960x640x2"},
                 "--window: expected WxH with each from 1 to 16384, such as 960x640, got '960x640x2'"},
        BadFlags{{"--window", "16385x100"},
                 "--window: expected WxH with each from 1 to 16384, such as 960x640, got '16385x100'"},
        BadFlags{{"--device-model", ""}, "--device-model: expected 1 to 64 printable characters, got ''"},
        BadFlags{{"--device-model", "iPhone\x1b[2J"},
                 "--device-model: expected 1 to 64 printable characters, got 'iPhone\\x1b[2J'"},
        BadFlags{{"--device-model", kModel65}, "--device-model: expected 1 to 64 printable characters, got*"},
        BadFlags{{"--assets", "/no/such/folder"}, "--assets: no folder named '/no/such/folder'"},
        BadFlags{{"--font", "/no/such/font.ttf"}, "--font: no readable file named '/no/such/font.ttf'"},
        BadFlags{{"--config", "/no/such.ini"}, "--config: no readable file named '/no/such.ini'"},
        BadFlags{{"--script", "/no/such.sk"}, "--script: no readable file named '/no/such.sk'"},
        BadFlags{{"--script", "@", "--progress", "/no/such.progress"},
                 "--progress: no readable file named '/no/such.progress'"},
        BadFlags{{"--progress", "@"}, "--progress: is accepted only with --script"},
        BadFlags{{"--headless"}, "--headless: needs --script"},
        BadFlags{{"--headless", "--data-dir", "%"}, "--headless: needs --script"},
        BadFlags{{"--script", "@", "--data-dir", "!"}, "--data-dir: '*"},
        BadFlags{{"--no-such-flag"}, "The following argument was not expected: --no-such-flag"},
        BadFlags{{"stray"}, "The following argument was not expected: stray"}));

// The name and the version the build sets (1.8), with the commit when built from a
// checkout; nothing opened or written.
TEST(VersionFlag, PrintsTheNameAndVersionAndExitsZero) {
  sk::testing::TempFolder home;
  Outcome r = runGame({"--version"}, {{"HOME", home.path()}, {"XDG_DATA_HOME", home.path() + "/xdg"}});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  const std::string name = "Shardkeep 1.8";
  // Stops the test on a mismatch, since substr below throws when the output is shorter than the
  // name.
  ASSERT_EQ(r.out.rfind(name, 0), 0u) << r.out;
  // Still holds the final newline. Space, brackets and newline alone make 4 characters, so a size
  // above 4 demands some text between the brackets.
  const std::string rest = r.out.substr(name.size());
  // " (g1a2b3c4)" or " (v1.8-3-g1a2b3c4-dirty)" after it, or nothing from a tarball.
  EXPECT_TRUE(rest == "\n" || (rest.size() > 4 && rest.rfind(" (", 0) == 0 && rest.substr(rest.size() - 2) == ")\n"))
      << r.out;
  EXPECT_EQ(home.files(), std::vector<std::string>{});
}

// A progress file is read whole before the store opens: a bad line writes nothing.
TEST(ProgressFlag, ABadLineIsOneLineAndNothingWritten) {
  sk::testing::TempFolder data, files;
  const std::string script = files.path() + "/ok.sk", progress = files.path() + "/bad.progress";
  std::ofstream(script) << "expect scene titlestart\n";
  std::ofstream(progress) << "scene 12\n# a comment\nitems[1]\n";
  Outcome r = runGame({"--script", script, "--progress", progress, "--data-dir", data.path() + "/d"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "--progress: " + progress + " line 3: expected KEY VALUE\n");
  EXPECT_EQ(data.files(), std::vector<std::string>{});
}

// Without a usable temporary folder a script run stops: its store never lands in a shared one.
TEST(TempFolder, MissingTmpdirIsOneLineAndNothingWritten) {
  sk::testing::TempFolder scripts;
  const std::string script = scripts.path() + "/ok.sk";
  std::ofstream(script) << "expect scene titlestart\n";
  const std::string missing = scripts.path() + "/gone";
  // No --data-dir is given, so the run has to make its own folder under TMPDIR, which does not
  // exist.
  Outcome r = runGame({"--script", script}, {{"TMPDIR", missing}});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "--script: cannot make a data folder in " + missing +
                       " (TMPDIR): No such file or directory; set TMPDIR to a folder that exists or give --data-dir\n");
  // Only the test's own script is there: the missing folder was not created to get round the
  // problem.
  EXPECT_EQ(scripts.files(), std::vector<std::string>{"ok.sk"});
}

}  // namespace
}  // namespace sk::app::testing
