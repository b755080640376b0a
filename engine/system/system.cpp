// System services over SDL: outside links through SDL_OpenURL, gated by the configured
// list; system events handed to the game's listeners.
#include "engine/system/system.h"

#include <SDL.h>

#include "engine/system/console.h"

namespace sk {

namespace {

// Only web addresses with a host go out; anything else could start a local program.
bool isWebAddress(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    std::string prefix = scheme;
    if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) {
      char first = url[prefix.size()];
      return first != '/' && first != '?' && first != '#';
    }
  }
  return false;
}

bool hasControlOrSpace(const std::string& url) {
  for (unsigned char c : url) {
    if (c <= ' ' || c == 0x7f) return true;
  }
  return false;
}

}  // namespace

System::System(Console& console, bool headless) : console_(console), headless_(headless) {}

// Desktop windows have no status bar, and on the phones SDL shows none while a window is
// full screen, so there is nothing to do here.
void System::hideStatusBar() {}

bool System::openUrl(const std::string& url) {
  if (url.empty()) {
    console_.line("open url: refused an empty address");
    return false;
  }
  if (!isWebAddress(url) || hasControlOrSpace(url)) {
    console_.line("open url: refused " + url + ": not an http or https address");
    return false;
  }
  if (!allowed_.count(url)) {
    console_.line("open url: refused " + url + ": not among the configured links");
    return false;
  }
  console_.line("open url: " + url);
  if (!headless_ && SDL_OpenURL(url.c_str()) != 0) {
    console_.line("open url: " + url + " failed: " + SDL_GetError());
    return false;
  }
  opened_.push_back(url);
  return true;
}

void System::dispatch(const std::string& type) {
  // A listener may add or clear listeners; this event goes to those present when it came.
  std::vector<Listener> now = listeners_;
  for (const Listener& l : now) l(type);
}

}  // namespace sk
