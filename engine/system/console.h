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
  // Longest line printed whole; a longer one is cut in its middle with a note of what
  // was left out, so the reason at its end (after a long path) still shows.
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

// A value as a console line shows it: control characters escaped (\n, \t, \xHH; C1
// controls and bytes that are not UTF-8 too, byte by byte) and cut
// to `max` bytes with "... (N more bytes)" after it, so a stored megabyte or a stray
// escape sequence cannot flood or drive the terminal.
std::string excerpt(std::string_view value, std::size_t max = 80);
// The same escaping, but a text longer than `max` keeps its start and its end and loses
// its middle: "start... (N bytes left out) ...end". For a line naming a path, whose
// last part (the file) and what follows it matter most.
std::string excerptMiddle(std::string_view value, std::size_t max);
// A path as a line names it: whole up to kPathShown bytes, else cut in its middle, so
// that two of them and what is said about them fit one console line.
constexpr std::size_t kPathShown = 400;
inline std::string shownPath(std::string_view path) { return excerptMiddle(path, kPathShown); }

}  // namespace sk
