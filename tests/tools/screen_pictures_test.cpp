// The table of every screen's pictures the game decodes ahead from, held in step with what
// the code makes ready: the census is taken again and compared with the committed table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/standin_art/census.h"
#include "tools/standin_art/manifest.h"

namespace sk::standin {
namespace {

class ScreenPicturesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    census_ = new Census(takeCensus(manifestPlan()));
  }
  static void TearDownTestSuite() {
    delete census_;
    census_ = nullptr;
  }
  static std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
  }
  static Census* census_;
};

Census* ScreenPicturesTest::census_ = nullptr;

TEST_F(ScreenPicturesTest, TheCommittedTableIsInStepWithTheCode) {
  ASSERT_TRUE(census_->failures.empty()) << joined(census_->failures);
  const std::vector<std::string> differences = manifestDifferences(*census_);
  EXPECT_TRUE(differences.empty()) << "the screen pictures table is out of step with the code:"
                                   << joined(differences) << "\nrecord it again with:\n  "
                                   << kManifestCommand;
}

// A picture a screen makes ready and the table lacks, and one the table names that the
// screen no longer makes ready, are both named with their screen.
TEST_F(ScreenPicturesTest, ADifferenceNamesItsScreenAndFiles) {
  ASSERT_FALSE(census_->screens.empty());
  Census changed = *census_;
  auto& [screen, files] = *changed.screens.begin();
  ASSERT_FALSE(files.empty());
  const std::string gone = *files.begin();
  const std::string goneRow = changed.shownFirst[screen].count(gone) ? gone + " (shown at once)" : gone;
  files.erase(files.begin());
  files.insert("images/anewpicture.png");
  const std::vector<std::string> differences = manifestDifferences(changed);
  ASSERT_EQ(differences.size(), 1u) << joined(differences);
  EXPECT_EQ(differences[0], screen + ": not in the table: images/anewpicture.png; no longer made ready: " +
                                goneRow + ";");
}

}  // namespace
}  // namespace sk::standin
