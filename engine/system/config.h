// The game's configuration: one readable INI file ([section] and key = value lines),
// parsed with inih. The reader is generic; typed getters give a default for what is
// missing, and every problem is one console line naming the file and line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace sk {

class Console;

class Config {
 public:
  using Section = std::map<std::string, std::string>;
  using Sections = std::map<std::string, Section>;

  // A missing file gives an empty configuration (every getter gives its default) and one
  // console line. A malformed or unreadable file gives nullopt and one console line
  // "config: FILE line N: ...".
  static std::optional<Config> load(const std::string& path, Console& console);
  // The same for text in memory; name stands for the file in messages.
  static std::optional<Config> parse(const std::string& text, const std::string& name,
                                     Console& console);

  const std::string& file() const { return file_; }
  const Sections& sections() const { return sections_; }
  // The keys of one section; empty when the file has no such section.
  const Section& section(const std::string& name) const;
  bool has(const std::string& section, const std::string& key) const;

  std::string getString(const std::string& section, const std::string& key,
                        const std::string& def) const;
  // def when the key is absent; def and a console line when its value is no whole number.
  int getInt(const std::string& section, const std::string& key, int def) const;

 private:
  explicit Config(Console& console) : console_(&console) {}
  const std::string* find(const std::string& section, const std::string& key) const;

  Console* console_;
  std::string file_;
  Sections sections_;
  std::map<std::pair<std::string, std::string>, int> lines_;  // where each key stands
  Section none_;
};

}  // namespace sk
