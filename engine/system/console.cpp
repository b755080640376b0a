// Console lines go to standard output and into memory for tests.
#include "engine/system/console.h"

#include <algorithm>
#include <cstdio>

namespace sk {

void Console::line(const std::string& text) {
  lines_.push_back(text);
  if (echo_) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

bool Console::contains(const std::string& text) const {
  return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
}

}  // namespace sk
