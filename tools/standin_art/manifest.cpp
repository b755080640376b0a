// Writes the screen pictures table as C++ and compares a census with the one compiled in.
#include "tools/standin_art/manifest.h"

#include <map>
#include <set>
#include <sstream>

#include "engine/display/font.h"
#include "game/shell/screen_pictures.h"
#include "sk_source_dir.h"

namespace sk::standin {

// Turns a census into rows of screen, file and a flag for being shown at once, then either prints
// them as C++ source or compares them with the rows compiled in. Both paths take the flag from
// shownAtOnce, so a recorded table and a later comparison judge it alike. The two censuses need
// the same plan, which manifestPlan fixes, or the differences would reflect the plan and not the
// code.
CensusPlan manifestPlan() {
  CensusPlan plan;
  plan.configPath = SK_SOURCE_DIR "/config/shardkeep.ini";
  plan.font = FontLibrary::defaultPath();
  plan.scripts = {SK_SOURCE_DIR "/tests/scripts/walkthrough.sk"};
  return plan;
}

namespace {

// Looks the screen up with find because the census is const; a screen with no first-frame record
// counts as showing nothing at once.
bool shownAtOnce(const Census& c, const std::string& screen, const std::string& file) {
  auto it = c.shownFirst.find(screen);
  return it != c.shownFirst.end() && it->second.count(file);
}

// A row as the differences name it.
std::string entry(const std::string& file, bool atOnce) {
  return atOnce ? file + " (shown at once)" : file;
}

}  // namespace

std::string manifestSource(const Census& c) {
  std::ostringstream out;
  out << "// Every screen's pictures, recorded by the stand-in census (every screen visited, then the\n"
         "// walkthrough played) and read by game/shell/screen_pictures.cpp. Written by a tool, not\n"
         "// by hand; to record it again:\n"
         "//   "
      << kManifestCommand
      << "\n"
         "#include \"game/shell/screen_pictures.h\"\n\n"
         "namespace sk::game {\n\n"
         "namespace {\n\n"
         "constexpr ScreenPicture kRows[] = {\n";
  // Walks each screen's files twice, so those shown at once come first and each group stays in
  // name order: a.png (false) and b.png (true) are written b, then a.
  for (const auto& [screen, files] : c.screens)
    for (bool atOnce : {true, false})
      for (const std::string& file : files)
        if (shownAtOnce(c, screen, file) == atOnce)
          out << "    {\"" << screen << "\", \"" << file << "\", " << (atOnce ? "true" : "false") << "},\n";
  out << "};\n\n"
         "}  // namespace\n\n"
         "std::span<const ScreenPicture> screenPictureTable() { return kRows; }\n\n"
         "}  // namespace sk::game\n";
  return out.str();
}

// The flag is part of the compared text, so a file whose flag alone changed is reported twice:
// "a.png (shown at once)" on one side and "a.png" on the other.
std::vector<std::string> manifestDifferences(const Census& c) {
  std::map<std::string, std::set<std::string>> table;
  for (const game::ScreenPicture& row : game::screenPictureTable())
    table[std::string(row.screen)].insert(entry(std::string(row.file), row.atOnce));
  std::map<std::string, std::set<std::string>> census;
  for (const auto& [screen, files] : c.screens)
    for (const std::string& file : files) census[screen].insert(entry(file, shownAtOnce(c, screen, file)));
  // Joins the names of both sides, so a screen that only one of them knows is still compared.
  std::set<std::string> screens;
  for (const auto& [screen, files] : census) screens.insert(screen);
  for (const auto& [screen, files] : table) screens.insert(screen);

  auto list = [](const std::set<std::string>& from, const std::set<std::string>& without) {
    std::string out;
    for (const std::string& f : from)
      if (!without.count(f)) out += (out.empty() ? "" : ", ") + f;
    return out;
  };
  // Stands for the side that lacks a screen, so all the files of the other side are listed.
  const std::set<std::string> none;
  std::vector<std::string> lines;
  for (const std::string& screen : screens) {
    auto seen = census.find(screen);
    auto listed = table.find(screen);
    const std::set<std::string>& now = seen == census.end() ? none : seen->second;
    const std::set<std::string>& committed = listed == table.end() ? none : listed->second;
    const std::string lacks = list(now, committed), extra = list(committed, now);
    if (lacks.empty() && extra.empty()) continue;
    std::string line = screen + ":";
    if (!lacks.empty()) line += " not in the table: " + lacks + ";";
    if (!extra.empty()) line += " no longer made ready: " + extra + ";";
    lines.push_back(line);
  }
  return lines;
}

}  // namespace sk::standin
