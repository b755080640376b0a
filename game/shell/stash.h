// A registry of pending delayed calls and tweens by name (`timerStash`,
// `transitionStash`), so that leaving a screen can cancel everything it left pending.
// Leans on the engine scheduler's task handles (cancelling what already ran is a no-op).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/scheduler.h"

namespace sk::game {

class Stash {
 public:
  // Stores under `name`. A handle already stored there is not cancelled, but it stays
  // known to cancelAll while it is still pending, so it cannot outlive its screen.
  void put(const std::string& name, TaskHandle handle);
  // The handle stored under `name` (null if none).
  TaskHandle get(const std::string& name) const;
  // Cancels the entry stored under `name`, if any, and forgets it.
  void cancel(const std::string& name);
  // Cancels every entry, replaced ones that are still pending included; starts empty.
  void cancelAll();

  std::size_t size() const { return entries_.size(); }
  // Replaced entries still pending (finished ones are dropped as new ones come).
  std::size_t replacedPending() const;

 private:
  std::map<std::string, TaskHandle> entries_;
  std::vector<TaskHandle> replaced_;
};

}  // namespace sk::game
