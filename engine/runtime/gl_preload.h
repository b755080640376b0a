// Loads the GL driver on a worker while SDL sets up video and the game reads its
// configuration and takes its folder's lock, so the window's renderer finds the driver's
// libraries already loaded (on a software GL the longest step of opening a window). The
// worker asks the driver for its configurations over an X connection of its own, which goes
// once the renderer holds the driver. With no X display named it does nothing.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace sk {

class GlPreload {
 public:
  GlPreload();
  // Lets the connection go, and waits for the worker.
  ~GlPreload();
  GlPreload(const GlPreload&) = delete;
  GlPreload& operator=(const GlPreload&) = delete;

  // The window's renderer is made: the worker closes its connection as soon as it is done.
  void release();
  // Whether the worker reached the driver (false with no display, libGL or driver); waits
  // for it.
  bool loaded();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  bool done_ = false, released_ = false, loaded_ = false;
  std::thread worker_;
};

}  // namespace sk
