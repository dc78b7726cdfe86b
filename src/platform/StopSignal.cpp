/*
 * Records the latest SIGINT or SIGTERM for the loops to poll. The handler does nothing but store
 * the number, because little else is allowed inside a signal handler.
 */
#include "platform/StopSignal.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void RememberStop(int signal) {
  stopSignal = signal;
}

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = RememberStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int StopSignal() {
  return stopSignal;
}

}  // namespace engine
