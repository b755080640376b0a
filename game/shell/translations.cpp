// Loading and looking up the translation table; see translations.h.
#include "game/shell/translations.h"

#include <algorithm>
#include <filesystem>
#include <vector>
#include <fstream>

#include "engine/system/console.h"
#include "sk_source_dir.h"

namespace sk::game {

// Fills one map of rows from tab-separated files and answers lookups from it. loadDir passes each
// file to load, which splits the lines and hands them to add; text then reads the rows and falls
// back to the key. All files share the map, so a key met again replaces the earlier row.
bool Translations::load(const std::string& path, Console& console) {
  std::ifstream in(path);
  if (!in) {
    console.line("translations: cannot open " + (path.empty() ? std::string("translations.tsv") : path) +
                 "; every text shows its English key");
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline leaves the carriage return of a CRLF ending, which would otherwise stick to the last
    // field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::array<std::string, 5> fields;
    std::size_t count = 0, start = 0;
    bool tooMany = false;
    while (true) {
      std::size_t tab = line.find('\t', start);
      // Four tabs end the loop with five fields stored; a fifth tab comes back here with count at
      // 5. Fields a short line lacks stay empty.
      if (count == fields.size()) {
        tooMany = true;
        break;
      }
      fields[count++] = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (tooMany) {
      console.line("translations: " + path + ":" + std::to_string(number) +
                   ": more than five fields; line skipped");
      continue;
    }
    if (number == 1 && fields[0] == "en") continue;  // the header
    add(fields[0], {fields[1], fields[2], fields[3], fields[4]});
  }
  return true;
}

void Translations::add(const std::string& key, std::array<std::string, 4> others) {
  rows_[key] = std::move(others);
}

std::string Translations::text(const std::string& key, const std::string& language, Console& console) {
  auto row = rows_.find(key);
  if (row == rows_.end()) {
    // insert reports true only for a new key, so a text drawn repeatedly is named once.
    if (missing_.insert(key).second) console.line("translations: no row for \"" + key + "\"");
    return key;
  }
  // Starts past "en", which has no column: "de" is index 2 and reads column 1.
  for (std::size_t i = 1; i < kLanguages.size(); ++i)
    if (language == kLanguages[i]) return row->second[i - 1];
  return key;
}

bool Translations::loadDir(const std::string& dir, Console& console) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With ec, a folder that cannot be opened yields no entries instead of throwing, and ends in the
  // message below.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  if (files.empty()) {
    console.line("translations: no table in " + (dir.empty() ? std::string("data/translations") : dir) +
                 "; every text shows its English key");
    return false;
  }
  // Directory order is unspecified; sorting fixes which file wins a repeated key.
  std::sort(files.begin(), files.end());
  bool ok = true;
  // load stands before ok so that a failed file does not stop the later ones from loading.
  for (const auto& f : files) ok = load(f.string(), console) && ok;
  return ok;
}

std::string translationsDir(const std::string& assetsDir) {
  std::error_code ec;
  auto shipped = std::filesystem::path(assetsDir) / "data" / "translations";
  if (!assetsDir.empty() && std::filesystem::is_directory(shipped, ec)) return shipped.string();
  std::string inTree = std::string(SK_SOURCE_DIR) + "/game/data/translations";
  if (std::filesystem::is_directory(inTree, ec)) return inTree;
  return "";
}

std::string languageFor(const std::string& deviceLanguage, std::string& line) {
  static constexpr std::array<std::pair<const char*, const char*>, 5> kNames = {
      {{"en", "english"}, {"ja", "japanese"}, {"ko", "korean"}, {"de", "german"}, {"es", "spanish"}}};
  // Whole codes are compared, so "de-AT" falls through to English.
  for (const auto& [code, name] : kNames)
    if (deviceLanguage == code) {
      line = std::string("language set to ") + name;
      return code;
    }
  line = "language set to default english";
  return "en";
}

}  // namespace sk::game
