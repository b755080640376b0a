// Screen changes: the old screen's exit and destroy, then the new screen's create and
// enter, all inside one call. The old screen object is kept until the end of the frame,
// because the change usually starts from inside one of its own callbacks.
#include "engine/scene/scene.h"

namespace sk {

void SceneManager::add(const std::string& name, Factory f) { factories_[name] = std::move(f); }

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> out;
  for (const auto& [n, f] : factories_) out.push_back(n);
  return out;
}

bool SceneManager::gotoScene(const std::string& name) {
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    if (onUnknown) onUnknown(name);
    return false;
  }
  if (changing_) {  // asked from inside a lifecycle handler: after this change ends
    queued_ = name;
    return true;
  }
  changing_ = true;
  if (onChanging) onChanging(name);
  if (current_) {
    current_->exit();
    current_->destroy();
    if (current_->view_) current_->view_->removeSelf();
    graveyard_.push_back(std::move(current_));
  }
  std::unique_ptr<Scene> next = it->second();
  next->name_ = name;
  next->view_ = stage_.newGroup(stage_.sceneLayer().get());
  next->view_->name = name;
  current_ = std::move(next);
  current_->create();
  current_->enter();
  changing_ = false;
  ++changes_;
  if (onChanged) onChanged(name);
  if (queued_) {
    std::string q = *queued_;
    queued_.reset();
    return gotoScene(q);
  }
  return true;
}

}  // namespace sk
