// GlPreload: libGL and libX11 found with dlopen (the libraries SDL itself loads, so the
// renderer's own dlopen finds them loaded) and the driver reached through
// glXGetFBConfigs, which loads it. Neither library is ever unloaded: the driver's threads
// and exit handlers outlive any one connection.
#include "engine/runtime/gl_preload.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace sk {

namespace {

struct Display;  // Xlib's, used only through pointers

// Whether SDL will open an X11 window: a display is named and no other driver is asked for.
bool x11Window() {
  const char* display = std::getenv("DISPLAY");
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return display && *display && (!asked || !*asked || std::strcmp(asked, "x11") == 0);
}

template <class F>
F find(void* lib, const char* name) {
  return reinterpret_cast<F>(dlsym(lib, name));
}

}  // namespace

GlPreload::GlPreload() {
  if (x11Window()) {
    worker_ = std::thread([this] { run(); });
  } else {
    done_ = true;
  }
}

GlPreload::~GlPreload() {
  release();
  if (worker_.joinable()) worker_.join();
}

void GlPreload::release() {
  std::lock_guard<std::mutex> lock(mutex_);
  released_ = true;
  changed_.notify_all();
}

bool GlPreload::loaded() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return done_; });
  return loaded_;
}

void GlPreload::run() {
  Display* display = nullptr;
  using CloseDisplay = int (*)(Display*);
  CloseDisplay closeDisplay = nullptr;
  bool reached = false;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  void* gl = x11 ? dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (gl) {
    auto openDisplay = find<Display* (*)(const char*)>(x11, "XOpenDisplay");
    auto defaultScreen = find<int (*)(Display*)>(x11, "XDefaultScreen");
    auto xFree = find<int (*)(void*)>(x11, "XFree");
    auto fbConfigs = find<void* (*)(Display*, int, int*)>(gl, "glXGetFBConfigs");
    closeDisplay = find<CloseDisplay>(x11, "XCloseDisplay");
    if (openDisplay && defaultScreen && xFree && fbConfigs && closeDisplay)
      display = openDisplay(nullptr);
    if (display) {
      int count = 0;
      if (void* configs = fbConfigs(display, defaultScreen(display), &count)) {
        reached = true;
        xFree(configs);
      }
    }
  }
  std::unique_lock<std::mutex> lock(mutex_);
  done_ = true;
  loaded_ = reached;
  changed_.notify_all();
  // Closed only once the renderer holds the driver: closing the last connection that
  // uses it would let it go.
  changed_.wait(lock, [this] { return released_; });
  lock.unlock();
  if (display) closeDisplay(display);
}

}  // namespace sk
