/*
 * Keeps the callbacks for a sign-in outcome and runs them from a copy, so an action may add or
 * drop entries during the run.
 */
#include "online/account/login_actions.h"

#include <algorithm>

namespace qiv::src::menus {

void LoginActions::Add(LoginAction action, bool isOneShot) {
  // Plain functions never match, so one added twice runs twice.
  const auto isSame = [&](const Entry& entry) {
    return entry.isOneShot == isOneShot && entry.action.IsSameAs(action);
  };
  if (std::ranges::none_of(entries, isSame)) {
    entries.push_back({std::move(action), isOneShot});
  }
}

void LoginActions::Run() const {
  for (const Entry& entry : std::vector(entries)) {
    entry.action.Run();
  }
}

void LoginActions::RunAndDropOneShots() {
  const LoginActions before = *this;
  // Dropped before the run, so one-shots that an action adds meanwhile stay for the next.
  DropOneShots();
  before.Run();
}

void LoginActions::DropOneShots() {
  std::erase_if(entries, [](const Entry& entry) { return entry.isOneShot; });
}

}  // namespace qiv::src::menus
