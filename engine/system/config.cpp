// Reads the INI configuration through inih's stream interface, feeding it one line at a
// time so every key and every error is known by its line. Leading blanks are dropped
// first: inih would otherwise take an indented line as the continuation of a value.
#include "engine/system/config.h"

#include <ini.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/system/console.h"

namespace sk {

namespace {

// Turns INI text into a Config, or refuses it with one console line. load answers a missing file
// with an empty Config and passes the text of a readable one to parse, which splits it into lines
// and runs inih over them. inih pulls lines through readLine and hands keys to onValue; both share
// one Feed, whose counter ties a key or an error to its line. The getters then look up the maps
// filled there.
struct Feed {
  std::vector<std::string> lines;
  std::size_t next = 0;  // lines handed out so far: the number of the current line
  int tooLongLine = 0;
  int errorLine = 0;
  std::string error;
  Config::Sections* sections = nullptr;
  std::map<std::pair<std::string, std::string>, int>* keyLines = nullptr;
  std::size_t maxLength = 0;  // inih's line buffer, less the newline and the end mark
};

char* readLine(char* str, int num, void* stream) {
  auto& feed = *static_cast<Feed*>(stream);
  if (feed.next >= feed.lines.size()) return nullptr;
  std::string line = feed.lines[feed.next++] + "\n";
  auto room = static_cast<std::size_t>(num - 1);
  // The newline put back above counts too: with num 200, room is 199 and a line may have 198
  // characters.
  feed.maxLength = room - 1;
  if (line.size() > room) {
    // The cut line still goes to inih, but parse refuses the whole text once this is set.
    if (!feed.tooLongLine) feed.tooLongLine = static_cast<int>(feed.next);
    line.resize(room);
  }
  line.copy(str, line.size());
  str[line.size()] = '\0';
  return str;
}

int onValue(void* user, const char* section, const char* name, const char* value) {
  auto& feed = *static_cast<Feed*>(user);
  // inih calls back before it asks for another line, so next still counts the line this key came
  // from.
  int line = static_cast<int>(feed.next);
  auto fail = [&](std::string why) {
    // inih can go on after a refusal, so only the first reason is kept, to match the first error
    // line it returns.
    if (!feed.errorLine) {
      feed.errorLine = line;
      feed.error = std::move(why);
    }
    return 0;
  };
  std::string key = name;
  if (key.empty()) return fail("a key is missing before '='");
  if (!*section) return fail("key '" + key + "' stands before any [section]");
  // A section comes into being with its first key. A heading used twice adds to the same section,
  // so a key repeated under the second one is still caught.
  auto& keys = (*feed.sections)[section];
  if (keys.count(key)) return fail("key '" + key + "' appears twice in [" + section + "]");
  keys[key] = value ? value : "";
  (*feed.keyLines)[{section, key}] = line;
  return 1;
}

}  // namespace

std::optional<Config> Config::load(const std::string& path, Console& console) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    console.line("config: " + path + " not found; using the defaults");
    Config config(console);
    config.file_ = path;
    return config;
  }
  std::ifstream in(path, std::ios::binary);
  // A directory exists too, and on some systems even opens as a stream.
  if (!std::filesystem::is_regular_file(path, ec) || !in) {
    console.line("config: " + path + " cannot be read");
    return std::nullopt;
  }
  // An empty file is a configuration without settings, not an unreadable one.
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    console.line("config: " + path + " cannot be read");
    return std::nullopt;
  }
  return parse(text, path, console);
}

std::optional<Config> Config::parse(const std::string& text, const std::string& name,
                                    Console& console) {
  Config config(console);
  config.file_ = name;
  Feed feed;
  // onValue writes straight into config, so a refused text leaves it half filled; it is then
  // dropped, not returned.
  feed.sections = &config.sections_;
  feed.keyLines = &config.lines_;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // inih reads C strings: a NUL would silently cut the value short.
    if (line.find('\0') != std::string::npos) {
      console.line("config: " + name + " line " + std::to_string(feed.lines.size() + 1) +
                   ": the line holds a NUL byte");
      return std::nullopt;
    }
    // On a line of blanks alone the search gives npos and everything goes; the empty line is still
    // stored, so the numbering holds.
    line.erase(0, line.find_first_not_of(" \t"));
    feed.lines.push_back(std::move(line));
  }

  int rc = ini_parse_stream(readLine, &feed, onValue, &feed);
  int line = 0;
  std::string why;
  if (rc < 0) {
    line = 1;
    why = "out of memory while reading";
  } else if (rc > 0) {
    line = rc;
    const std::string& bad = feed.lines[static_cast<std::size_t>(rc - 1)];
    // Equal numbers mean onValue refused the line and left its reason; otherwise inih itself could
    // not read it.
    if (rc == feed.errorLine) {
      why = feed.error;
    } else if (!bad.empty() && bad[0] == '[') {
      why = "a section name needs a closing ']'";
    } else {
      why = "expected [section] or key = value, got '" + excerpt(bad) + "'";
    }
  }
  if (feed.tooLongLine && (line == 0 || feed.tooLongLine < line)) {
    line = feed.tooLongLine;
    why = "the line is too long (at most " + std::to_string(feed.maxLength) + " characters)";
  }
  if (line) {
    console.line("config: " + name + " line " + std::to_string(line) + ": " + why);
    return std::nullopt;
  }
  return config;
}

const Config::Section& Config::section(const std::string& name) const {
  // operator[] would add the missing section. The reference returned must not outlive this Config.
  auto it = sections_.find(name);
  return it == sections_.end() ? none_ : it->second;
}

const std::string* Config::find(const std::string& section, const std::string& key) const {
  const Section& keys = this->section(section);
  auto it = keys.find(key);
  return it == keys.end() ? nullptr : &it->second;
}

bool Config::has(const std::string& section, const std::string& key) const {
  return find(section, key) != nullptr;
}

std::string Config::getString(const std::string& section, const std::string& key,
                              const std::string& def) const {
  // A key with nothing after '=' is present, so it gives an empty string, not def.
  const std::string* value = find(section, key);
  return value ? *value : def;
}

int Config::getInt(const std::string& section, const std::string& key, int def) const {
  const std::string* value = find(section, key);
  if (!value) return def;
  int out = 0;
  const char* end = value->data() + value->size();
  auto [ptr, ec] = std::from_chars(value->data(), end, out);
  // "12px" reads as 12 but leaves ptr before end, so def is used; a number too large for int sets
  // ec. A leading '+' is refused as well.
  if (ec == std::errc() && ptr == end && !value->empty()) return out;
  // at finds the key because onValue enters it in both maps.
  console_->line("config: " + file_ + " line " + std::to_string(lines_.at({section, key})) + ": [" +
                 section + "] " + key + " = '" + excerpt(*value) + "' is not a whole number; using " +
                 std::to_string(def));
  return def;
}

}  // namespace sk
