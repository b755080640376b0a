// The timer and tween registries; see stash.h.
#include "game/shell/stash.h"

#include <algorithm>

namespace sk::game {

void Stash::put(const std::string& name, TaskHandle handle) {
  // Drop replaced entries that have run, so pulses that re-register do not pile up.
  std::erase_if(replaced_, [](const TaskHandle& h) { return !h || !h->pending(); });
  auto [it, fresh] = entries_.try_emplace(name, handle);
  if (!fresh) {
    if (it->second && it->second != handle && it->second->pending()) replaced_.push_back(it->second);
    it->second = std::move(handle);
  }
}

TaskHandle Stash::get(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second;
}

void Stash::cancel(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return;
  if (it->second) it->second->cancel();
  entries_.erase(it);
}

void Stash::cancelAll() {
  // Swap first: a cancel may run code that stores a new entry in this registry.
  auto entries = std::move(entries_);
  auto replaced = std::move(replaced_);
  entries_.clear();
  replaced_.clear();
  for (auto& [name, h] : entries)
    if (h) h->cancel();
  for (auto& h : replaced) h->cancel();
}

std::size_t Stash::replacedPending() const {
  return static_cast<std::size_t>(std::count_if(replaced_.begin(), replaced_.end(),
                                                [](const TaskHandle& h) { return h->pending(); }));
}

}  // namespace sk::game
