// The console: plain diagnostic lines on standard output, also kept in memory so that
// tests and scripts can read what the game wrote. Only a bounded tail is kept, and every
// line reaches the terminal with its control characters escaped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

class Console {
 public:
  // Lines kept in memory: at least this many of the latest, at most twice as many.
  static constexpr std::size_t kKeptLines = 4096;
  // Longest line printed whole; a longer one is cut with a note of what was left out.
  static constexpr std::size_t kMaxLineLength = 1000;

  void line(const std::string& text);
  void setEcho(bool on) { echo_ = on; }
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  bool contains(const std::string& text) const;

 private:
  std::vector<std::string> lines_;
  bool echo_ = true;
};

// A value as a console line shows it: control characters escaped (\n, \t, \xHH) and cut
// to `max` bytes with "... (N more bytes)" after it, so a stored megabyte or a stray
// escape sequence cannot flood or drive the terminal.
std::string excerpt(std::string_view value, std::size_t max = 80);

}  // namespace sk
