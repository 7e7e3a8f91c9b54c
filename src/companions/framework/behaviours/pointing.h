#pragma once

#include <vector>

#include "shell/hints/tooltip.h"

namespace runtime {
class Toggle;
}

namespace companions {

/// A tooltip for something on the table, which stays away while a prompt blocks the table.
class CompanionsColliderTooltip : public ldg::moz::LdgColliderTooltip {
 public:
  void OnMouseEnter() override;
};

/// Tells when the first of the toggles below it goes on, and when the last goes off. When it is enabled it
/// tells how they stand.
class EventsForChildToggles : public Component {
 public:
  Event<> onHasAnySelected;
  Event<> onHasNoneSelected;

 private:
  void OnEnable() override;
  void onToggled(bool toggled) const;
  int countSelected() const;

  std::vector<Ref<runtime::Toggle>> childToggles;
};

}  // namespace companions
