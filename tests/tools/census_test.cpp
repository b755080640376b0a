// The stand-in pack's census: a picture the game makes ready counts even when the walk
// never shows it, so the pack holds every file a window run decodes.
#include "tools/standin_art/census.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sk_source_dir.h"

namespace sk::standin {
namespace {

namespace fs = std::filesystem;

// The blue crystal's pour splash is attached when the screen is made and gives off its
// drops and foam only when something is poured, which this walk never does.
TEST(CensusTest, AnEmittersPicturesCountBeforeItGivesOffAParticle) {
  const fs::path script = fs::temp_directory_path() / "shardkeep-census-test.sk";
  {
    std::ofstream out(script);
    out << "goto cathedralbluecrystal\nsettle\nwait 500\n";
  }
  CensusPlan plan;
  plan.configPath = SK_SOURCE_DIR "/config/shardkeep.ini";
  plan.screens = false;
  plan.scripts = {script.string()};
  const Census c = takeCensus(plan);
  fs::remove(script);
  ASSERT_TRUE(c.failures.empty()) << c.failures.front();
  for (const char* file : {"images/drops.png", "images/foam.png"}) {
    SCOPED_TRACE(file);
    auto it = c.pictures.find(file);
    ASSERT_NE(it, c.pictures.end()) << "not in the census";
    EXPECT_GT(it->second.w, 0);
    EXPECT_GT(it->second.h, 0);
  }
}

}  // namespace
}  // namespace sk::standin
