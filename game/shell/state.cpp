// Write-through of the progress fields to the store; see state.h.
#include "game/shell/state.h"

#include <cstdint>

#include "engine/store/store.h"
#include "engine/system/console.h"

namespace sk::game {

namespace {

// Keeps the fields in memory and their store keys in step, except for selection flags, which are
// recognised by position: from onyxkeypickup on, keys run in threes, one per ItemFlag.
bool isSelectionFlag(Key k) {
  const int i = static_cast<int>(k) - static_cast<int>(Key::onyxkeypickup);
  return i >= 0 && i % 3 == static_cast<int>(ItemFlag::selected);
}

}  // namespace

void State::write(Key k, int value) {
  const KeySpec& s = keySpec(k);
  this->*s.field = value;
  // The field is already set; returning here skips both the range message and the store.
  if (isSelectionFlag(k)) return;
  if (value < s.lo || value > s.hi)
    console_->line("state: \"" + std::string(s.name) + "\" set to " + std::to_string(value) +
                   ", outside " + std::to_string(s.lo) + ".." + std::to_string(s.hi));
  box_->set(std::string(s.name), std::int64_t{value});
}

void State::writeSlot(int k, const std::string& id) {
  items[k] = id;
  box_->set(std::string(slotKey(k)), id);
}

}  // namespace sk::game
