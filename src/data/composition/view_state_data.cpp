/*
 * Keeps animator bools and pending triggers as sets of names, and calls markDirty after each write
 * so that a change can be noticed.
 */
#include "data/composition/view_state_data.h"

#include "foundation/util/string_util.h"

namespace hfi::core::data {

std::string ScrollPositionData::ToString() const {
  return runtime::Format("[ScrollPositionData: ShouldRestoreScroll = {0}]", ShouldRestoreScroll);
}

}  // namespace hfi::core::data

namespace hfi::core::data::composition {

void AnimationSignalData::SetBool(const std::string& parameter, bool value) {
  // Only bools that are on are stored, so false means absent. Setting a value that already holds
  // still marks the data dirty.
  if (value) {
    setBoolParams->insert(parameter);
  } else {
    setBoolParams->erase(parameter);
  }
  markDirty();
}

void AnimationSignalData::SetTrigger(const std::string& parameter) {
  pendingTriggerParams->insert(parameter);
  markDirty();
}

void AnimationSignalData::ConsumeTriggers() {
  pendingTriggerParams->clear();
  markDirty();
}

std::string AnimationSignalData::ToString() const {
  return "AnimationSignalData: " + Utils::StringUtil::JoinString(*setBoolParams, ", ");
}

}  // namespace hfi::core::data::composition
