// Console lines go to standard output and into memory for tests; see console.h.
#include "engine/system/console.h"

#include <algorithm>
#include <cstdio>

namespace sk {

namespace {

// Appends c as the terminal may see it: printable bytes and UTF-8 as they are.
void appendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  if (c < 0x20 || c == 0x7f) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xf];
    return;
  }
  out += static_cast<char>(c);
}

}  // namespace

std::string excerpt(std::string_view value, std::size_t max) {
  std::string out;
  std::size_t used = 0;
  for (; used < value.size() && out.size() < max; ++used)
    appendEscaped(out, static_cast<unsigned char>(value[used]));
  // Never end in the middle of a UTF-8 sequence.
  if (used < value.size()) {
    while (used > 0 && (static_cast<unsigned char>(value[used]) & 0xc0) == 0x80) {
      --used;
      out.pop_back();
    }
    out += "... (" + std::to_string(value.size() - used) + " more bytes)";
  }
  return out;
}

void Console::line(const std::string& text) {
  std::string shown = excerpt(text, kMaxLineLength);
  if (echo_) {
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  // Trimmed in one go once it reaches twice the tail, so a line costs O(1) on average.
  if (lines_.size() >= 2 * kKeptLines)
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(lines_.size() - kKeptLines));
  lines_.push_back(std::move(shown));
}

bool Console::contains(const std::string& text) const {
  return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
}

}  // namespace sk
