// System services: device facts, suspend and exit events, the status bar and outside
// links. Links open only for http(s) addresses the configuration lists.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace sk {

class Console;

class System {
 public:
  System(Console& console, bool headless);

  std::string deviceModel = "Desktop";
  int screenHeight = 640;  // physical pixels

  void hideStatusBar();
  // Opens the link only when it is allowed; logs it and opens nothing in headless mode.
  bool openUrl(const std::string& url);
  void allowUrls(std::set<std::string> urls) { allowed_ = std::move(urls); }
  const std::vector<std::string>& openedUrls() const { return opened_; }

  // "applicationSuspend", "applicationExit", "applicationResume", "applicationStart".
  using Listener = std::function<void(const std::string& type)>;
  void addListener(Listener l) { listeners_.push_back(std::move(l)); }
  void clearListeners() { listeners_.clear(); }
  void dispatch(const std::string& type);

 private:
  Console& console_;
  bool headless_;
  std::set<std::string> allowed_;
  std::vector<std::string> opened_;
  std::vector<Listener> listeners_;
};

}  // namespace sk
