// SIGINT and SIGTERM for a script run: held back from every thread from the start, so
// none dies of them and SDL's own handlers never see them, and asked for by the runner
// between frames, so the run ends at a frame's edge and saves as the game's exit does.
#pragma once

#include <signal.h>

namespace sk {

class StopSignals {
 public:
  // Holds both back in this thread and in every thread it starts afterwards: make it
  // before any other thread.
  StopSignals();
  // Lets them through again (one still waiting then acts as it would have).
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The first of them that came, 0 while none has; never waits.
  int caught();

 private:
  sigset_t stops_{}, before_{};
  int caught_ = 0;
};

// "SIGINT", "SIGTERM", else "a signal".
const char* signalName(int sig);

}  // namespace sk
