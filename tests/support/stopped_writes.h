#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "runtime/device/files.h"

/// Lets the app replace `kept` more files and then write nothing more, as an app stopped at that moment would
/// leave its folder: each later write, replacement or removal is refused. Writing goes on as usual once this
/// ends.
class StoppedWrites {
 public:
  explicit StoppedWrites(int kept) {
    *left = kept;
    runtime::InjectFileFaults(
        [left = left, refused = refused](runtime::FileOperation operation, const std::filesystem::path&) {
          using runtime::FileOperation;
          if (operation != FileOperation::Write && operation != FileOperation::Rename &&
              operation != FileOperation::Remove) {
            return std::errc();
          }
          if (*left > 0) {
            // A replacement is made when its file is renamed into place.
            if (operation == FileOperation::Rename) --*left;
            return std::errc();
          }
          *refused = true;
          return std::errc::io_error;
        });
  }
  StoppedWrites(const StoppedWrites&) = delete;
  ~StoppedWrites() { runtime::InjectFileFaults(nullptr); }

  /// Whether the app wrote more than it was let.
  bool Stopped() const { return *refused; }

 private:
  std::shared_ptr<std::atomic<int>> left = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<std::atomic<bool>> refused = std::make_shared<std::atomic<bool>>(false);
};

/// Runs `work` with the writes stopped after `kept` files, and says whether the app wrote more than that.
inline bool StopsAfter(int kept, const std::function<void()>& work) {
  const StoppedWrites stop(kept);
  work();
  return stop.Stopped();
}
