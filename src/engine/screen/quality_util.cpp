#include "engine/screen/quality_util.h"

#include <utility>

#include "runtime/core/log.h"
#include "runtime/core/statics.h"
#include "runtime/device/screen.h"

namespace QualityUtil {
namespace {

struct Qualities {
  std::optional<std::vector<std::string>> names;
};

}  // namespace

const std::optional<std::vector<std::string>>& AvailableQualities() {
  return runtime::Static<Qualities>().names;
}

void SetAvailableQualities(std::vector<std::string> names) {
  if (AvailableQualities()) {
    runtime::Log::Warning(
        "Attempting to set available qualities, after they have already been set. This is not allowed.");
    return;
  }
  runtime::Static<Qualities>().names = std::move(names);
}

bool Apply(int quality, bool /*applyExpensiveChanges*/) {
  const int before = runtime::Screen::QualityLevel();
  if (quality == before) return false;
  // A level out of range is clamped, and may so come to the one in effect.
  runtime::Screen::SetQualityLevel(quality);
  return runtime::Screen::QualityLevel() != before;
}

}  // namespace QualityUtil
