// Console lines go to standard output and into memory for tests; see console.h.
#include "engine/system/console.h"

#include <algorithm>
#include <cstdio>

namespace sk {

namespace {

// One piece of a text as the terminal will see it: a whole UTF-8 character shown as it
// is, or a single byte shown escaped (a control character, C1 controls and bytes that
// are not UTF-8 included, since some terminals act on those too).
struct Unit {
  std::size_t size;
  bool plain;
};

Unit unitAt(std::string_view v, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(v[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return {1, c >= 0x20 && c != 0x7f};
  const std::size_t size = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
  if (size == 0 || i + size > v.size()) return {1, false};
  for (std::size_t k = 1; k < size; ++k)
    if ((byte(i + k) & 0xc0) != 0x80) return {1, false};
  // Overlong and surrogate forms, and U+0080..U+009F, the C1 controls.
  const unsigned char next = byte(i + 1);
  if ((c == 0xc2 && next < 0xa0) || (c == 0xe0 && next < 0xa0) || (c == 0xed && next >= 0xa0) ||
      (c == 0xf0 && next < 0x90) || (c == 0xf4 && next >= 0x90))
    return {1, false};
  return {size, true};
}

void appendUnit(std::string& out, std::string_view v, std::size_t i, Unit u) {
  if (u.plain) {
    out.append(v.substr(i, u.size));
    return;
  }
  const auto c = static_cast<unsigned char>(v[i]);
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xf];
}

// Appends units of v from `from` while out stays within max (an escape may pass it, a
// character never splits); returns where it stopped.
std::size_t appendWithin(std::string& out, std::string_view v, std::size_t from, std::size_t to, std::size_t max) {
  while (from < to) {
    const Unit u = unitAt(v, from);
    if (out.size() >= max || (u.plain && out.size() + u.size > max)) break;
    appendUnit(out, v, from, u);
    from += u.size;
  }
  return from;
}

}  // namespace

std::string excerpt(std::string_view value, std::size_t max) {
  std::string out;
  const std::size_t used = appendWithin(out, value, 0, value.size(), max);
  if (used < value.size()) out += "... (" + std::to_string(value.size() - used) + " more bytes)";
  return out;
}

std::string excerptMiddle(std::string_view value, std::size_t max) {
  std::string head;
  const std::size_t front = appendWithin(head, value, 0, value.size(), max / 2);
  const std::size_t room = head.size() < max ? max - head.size() : 0;
  // The end's units, read forward from far enough back (a unit shows at least as many
  // bytes as it takes), starting at the first that is not the middle of a character.
  std::size_t from = value.size() - std::min(value.size() - front, room + 8);
  for (int k = 0; k < 3 && from > front && from < value.size() &&
                  (static_cast<unsigned char>(value[from]) & 0xc0) == 0x80;
       ++k)
    ++from;
  std::vector<std::pair<std::size_t, Unit>> units;
  for (std::size_t i = from; i < value.size(); i += units.back().second.size) units.emplace_back(i, unitAt(value, i));
  std::size_t back = value.size(), used = 0;
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    std::string shown;
    appendUnit(shown, value, it->first, it->second);
    if (used >= room || (it->second.plain && used + shown.size() > room)) break;
    used += shown.size();
    back = it->first;
  }
  std::string tail;
  for (const auto& [i, u] : units)
    if (i >= back) appendUnit(tail, value, i, u);
  if (back <= front) return head + tail;  // all of it fits
  return head + "... (" + std::to_string(back - front) + " bytes left out) ..." + tail;
}

void Console::line(const std::string& text) {
  std::string shown = excerptMiddle(text, kMaxLineLength);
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
