#pragma once

namespace engine {

// SIGINT and SIGTERM ask the running loop to stop after its frame, so that the game ends the
// orderly way (its store flushed) instead of dying mid-write. Every loop reads StopSignal().
void CatchStopSignals();
// The signal that asked to stop, or 0.
int StopSignal();

}  // namespace engine
