#pragma once

#include "foundation/vocabulary.h"

enum class BootstrapDestination { MainMenu = 0, Playmat = 1, Other = 2 };

/// Lets a build begin in a scene other than "Main". It loads "Main" at once, and start-up hands back to it
/// in place of opening the menus. In an app that is already running it only removes its own object.
class Bootstrap : public Component {
 public:
  static Ref<Bootstrap> instance();

  /// By default this knows the way to `Playmat` only.
  virtual void Continue();

  BootstrapDestination Destination = BootstrapDestination::MainMenu;

 private:
  void Awake() override;
};

/// The match model, as far as a bootstrap needs it.
class IPlaymatBootstrapper {
 public:
  virtual ~IPlaymatBootstrapper() = default;
  virtual Routine BootstrapToPlaymat(Ref<Bootstrap> bootstrap) = 0;
};
