// Stop signals taken by asking, never by a handler; see stop_signals.h.
#include "engine/script/stop_signals.h"

#include <pthread.h>

#include <ctime>

namespace sk {

StopSignals::StopSignals() {
  sigemptyset(&stops_);
  sigaddset(&stops_, SIGINT);
  sigaddset(&stops_, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops_, &before_);
}

StopSignals::~StopSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

int StopSignals::caught() {
  // Once one signal is taken it is the answer for good; a later one is left pending.
  if (caught_ == 0) {
    const timespec now{0, 0};
    // The zero timeout makes this a poll: it takes a pending signal off the queue, or returns -1
    // at once when none waits.
    const int sig = sigtimedwait(&stops_, nullptr, &now);
    if (sig > 0) caught_ = sig;
  }
  return caught_;
}

const char* signalName(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "a signal";
  }
}

}  // namespace sk
