/*
 * Requests every distinct holder when the command runs, then removes the initialized ones once per
 * frame until the list is empty. Progress is read from that same shrinking list.
 */
#include "content/load_async_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/util/string_util.h"

namespace hfi::core::data {

LoadAsyncData::LoadAsyncData(const Holders& datas) {
  for (const Ref<IAsyncDataBase>& holder : datas) {
    if (std::ranges::find(uninitializedDatas, holder) == uninitializedDatas.end()) {
      uninitializedDatas.push_back(holder);
    }
  }
  // Counted after duplicates are dropped, so it matches what execute() waits for.
  total = Remaining();
}

float LoadAsyncData::GetPercent() const {
  // With 4 holders and 1 left this is 3 / 4 = 0.75; an empty list counts as done instead of
  // dividing by zero.
  return total == 0 ? 1 : static_cast<float>(total - Remaining()) / static_cast<float>(total);
}

std::string LoadAsyncData::ToString() const {
  std::vector<std::string> names;
  for (const Ref<IAsyncDataBase>& holder : uninitializedDatas) {
    names.push_back(holder ? TypeOf(*holder).FullName() : "null");
  }
  return fmt::format("LoadAsyncData: Remaining: {}:\n  {}", Remaining(),
                     Utils::StringUtil::JoinString(names, "\n  "));
}

Routine LoadAsyncData::execute() {
  for (const Ref<IAsyncDataBase>& holder : uninitializedDatas) {
    holder->Request();
  }
  while (true) {
    std::erase_if(uninitializedDatas, [](const auto& holder) { return holder->Initialized(); });
    if (uninitializedDatas.empty()) co_return;
    co_yield NextFrame();
  }
}

}  // namespace hfi::core::data
