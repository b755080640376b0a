// Named screens with create, enter, exit and destroy, and the manager that changes
// between them: immediate, purging the old screen, its exit before the new create.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/display.h"

namespace sk {

class Scene {
 public:
  virtual ~Scene() = default;
  virtual void create() {}
  virtual void enter() {}
  virtual void exit() {}
  virtual void destroy() {}

  const std::string& name() const { return name_; }
  Group& view() { return *view_; }
  const std::shared_ptr<Group>& viewRef() const { return view_; }

 private:
  friend class SceneManager;
  std::string name_;
  std::shared_ptr<Group> view_;
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;
  explicit SceneManager(Stage& stage) : stage_(stage) {}

  void add(const std::string& name, Factory f);  // replaces an earlier one of that name
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  std::vector<std::string> names() const;

  // Old exit, old destroy and view discarded, new create, new enter; all before return.
  // An unknown name is refused with false and one console line; nothing changes.
  bool gotoScene(const std::string& name);
  // Purge is always on, so only the current screen exists; kept for the skeleton's step.
  void removeOthers() {}

  Scene* current() const { return current_.get(); }
  std::string currentName() const { return current_ ? current_->name() : std::string(); }
  bool changing() const { return changing_; }
  int changes() const { return changes_; }

  // Called as a change begins (before the old screen's exit) and after it, with the new
  // screen's name.
  std::function<void(const std::string&)> onChanging;
  std::function<void(const std::string&)> onChanged;
  std::function<void(const std::string&)> onUnknown;
  // Frees scenes whose object was kept alive past their destroy (called once per frame).
  void collect() { graveyard_.clear(); }

 private:
  Stage& stage_;
  std::map<std::string, Factory> factories_;
  std::unique_ptr<Scene> current_;
  std::vector<std::unique_ptr<Scene>> graveyard_;
  bool changing_ = false;
  std::optional<std::string> queued_;
  int changes_ = 0;
};

}  // namespace sk
