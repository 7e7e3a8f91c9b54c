#pragma once

namespace runtime {

/// Work going on elsewhere. A routine that yields a shared pointer to it resumes once it is done.
class Waitable {
 public:
  virtual ~Waitable() = default;
  virtual bool IsDone() const = 0;
};

}  // namespace runtime
