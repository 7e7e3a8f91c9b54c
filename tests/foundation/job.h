/*
 * Gives tests a command of known length and outcome, which notes the frame it ended in before it
 * sets its status or throws.
 */
#pragma once

#include "foundation/vocabulary.h"

inline constexpr int kThrows = -99;

/// Takes some frames, then reports a code or throws.
class Job : public FailableCommand {
 public:
  explicit Job(int frames, int code = 0) : frames(frames), code(code) {}

  // Stays -1 while the job waits; it is filled even when the job then throws.
  std::int64_t endedInFrame = -1;

 private:
  Routine execute() override {
    co_yield StepThrough(WaitFrames(frames));
    endedInFrame = Time::FrameCount();
    if (code == kThrows) throw InvalidOperationException("job failed");
    status = code;
  }

  int frames;
  int code;
};
