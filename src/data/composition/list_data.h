#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/composition/data_composition.h"
#include "data/composition/diagnostic_text.h"
#include "data/versioned/versioned_list.h"
#include "foundation/util/string_util.h"

namespace hfi::core::data::composition {

/// What renderers ask a composition for when they show a list of T.
template <class T>
class ListLookup : public VersionedDataComponent {
 public:
  ReadOnlyVersionedList<T> List() const { return list(); }

  std::string ToString() const override {
    std::vector<std::string> lines;
    for (const T& item : list()) {
      lines.push_back(DiagnosticText(item));
    }
    return runtime::Format("[{0}: List={1}\n{2}]", DataComponent::ToString(),
                           runtime::TypeOf<T>().ShortName(), Utils::StringUtil::JoinString(lines, "\n"));
  }

 protected:
  virtual ReadOnlyVersionedList<T> list() const = 0;
};

}  // namespace hfi::core::data::composition

namespace hfi::core::data::list {

/// A list whose subscribers redraw only when `SetData` brings other items.
template <class T>
class ListData : public composition::ListLookup<T> {
 public:
  explicit ListData(std::vector<T> items = {}) : versionedList(std::move(items)) {}

  void SetData(const std::vector<T>& items) { versionedList.Set(items); }

  std::uint64_t Version() const override {
    return VersionedDataComponent::Version() + versionedList.Version();
  }
  std::shared_ptr<DataComponent> Clone() const override {
    return std::make_shared<ListData>(versionedList.ToArray());
  }

 protected:
  ReadOnlyVersionedList<T> list() const override { return versionedList; }

 private:
  VersionedList<T> versionedList;
};

}  // namespace hfi::core::data::list
