// The console: plain diagnostic lines on standard output, also kept in memory so that
// tests and scripts can read what the game wrote.
#pragma once

#include <string>
#include <vector>

namespace sk {

class Console {
 public:
  void line(const std::string& text);
  void setEcho(bool on) { echo_ = on; }
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  bool contains(const std::string& text) const;

 private:
  std::vector<std::string> lines_;
  bool echo_ = true;
};

}  // namespace sk
