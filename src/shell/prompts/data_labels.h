#pragma once

#include "data/composition/lookups.h"
#include "data/subscriptions/subscriber.h"

namespace runtime {
class Label;
}

namespace shell {

/// Shows the name of the published data, and switches `holder` on when there is one.
class NameLabel : public VersionedSubscriber<hfi::core::data::composition::NameLookup> {
 public:
  Ref<runtime::Label> label;
  /// The label's own object, unless another is named. It is not the one that this component is on.
  Ref<SceneObject> holder;

 private:
  void dirtyUpdate() override;
};

/// The same for the description.
class DescriptionLabel : public VersionedSubscriber<hfi::core::data::composition::DescriptionLookup> {
 public:
  Ref<runtime::Label> label;

 private:
  void dirtyUpdate() override;
};

}  // namespace shell
