#pragma once

#include "hub/screens/navigation_bar.h"

namespace hub {

/// Where the sections of the hub put their screens.
struct HubScene {
  /// For services, which `Finder` finds here.
  SceneObject& services;
  /// For the page of a tab. It ends above the navigation bar, which keys and pads reach from every page.
  theme::Box pages;
  /// For what covers the bar too.
  theme::Box popups;
  NavigationBar bar;
};

/// The hub, seen from the shelf of games. Its other scenes differ only in what they show first.
void BuildShelfScene(SceneObject& scene);
void BuildCompanionsScene(SceneObject& scene);
void BuildLobbyScene(SceneObject& scene);

}  // namespace hub
