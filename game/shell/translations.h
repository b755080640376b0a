// The translation table: every text the game draws, keyed by its English wording, with
// its ko, de, es and ja texts. Loaded once at start-up from a tab-separated file
// per area (game/data/translations/*.tsv); a key without a row shows as itself.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

namespace sk {
class Console;
}

namespace sk::game {

inline constexpr std::array<const char*, 5> kLanguages = {"en", "ko", "de", "es", "ja"};

class Translations {
 public:
  // Reads the table; returns false (one console line) when the file cannot be opened.
  // A line with more than five fields is skipped with one console line naming it.
  bool load(const std::string& path, Console& console);
  // Reads every .tsv file of a folder in name order (each area keeps its own rows).
  bool loadDir(const std::string& dir, Console& console);
  // Adds or replaces one row (en is the key itself).
  void add(const std::string& key, std::array<std::string, 4> others = {});

  // The text of `key` in `language`. A key without a row gives the key itself and is
  // named once on the console; an empty text in a row shows empty.
  std::string text(const std::string& key, const std::string& language, Console& console);
  bool has(const std::string& key) const { return rows_.count(key) != 0; }
  std::size_t size() const { return rows_.size(); }

 private:
  // ko, de, es, ja; en is the key.
  std::map<std::string, std::array<std::string, 4>> rows_;
  std::set<std::string> missing_;
};

// Where the table lies: under the assets as data/translations/ when shipped there, else
// in the source tree ("" when neither exists).
std::string translationsDir(const std::string& assetsDir);

// The language code for a device language: the bare codes en, ja, ko, de and es match;
// anything else gives "en". `line` receives the console line that names the outcome.
std::string languageFor(const std::string& deviceLanguage, std::string& line);

}  // namespace sk::game
