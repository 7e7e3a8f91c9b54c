#pragma once

#include "hub/menu/main_menu.h"
#include "hub/menu/main_nav.h"
#include "theme/kit.h"

namespace hub {

inline constexpr float kNavigationBarHeight = 64;

struct NavigationBar {
  theme::Box root;
  ldg::menus::LodgeMainMenu& menu;
  ldg::menus::LodgeMainNav& nav;
  theme::ToggleWidget promos;
  /// The row of icons before the player's name.
  theme::Box icons;
};

/// The main menu, along the bottom of a canvas.
NavigationBar BuildNavigationBar(theme::Box canvas);

/// Keeps a tab in step with its dialog, which may also close itself.
void TieToDialog(runtime::Toggle& tab, DialogRenderer& dialog);

}  // namespace hub
