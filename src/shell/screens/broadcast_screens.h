#pragma once

#include <optional>
#include <string>

#include "runtime/assets/sprite.h"
#include "runtime/json/members.h"
#include "shell/broadcast/bundled_prefabs.h"
#include "shell/broadcast/message_of_the_day.h"
#include "theme/kit.h"

namespace shell {

/// A panel as a broadcast bundle describes it, in "<name>.json". Texts may be keys.
struct BroadcastPanel {
  void Describe(runtime::MemberList& members);

  std::string title;
  std::string text;
  /// An entry of the same bundle.
  std::optional<std::string> image{};
  /// The caption of a button that opens `url`.
  std::string button{};
  std::string url{};
};

SceneObject& BuildBroadcastPanel(SceneObject& parent, const BroadcastPanel& panel,
                                 runtime::SpritePtr picture);

boardgames::src::broadcast::MOTDRenderer& BuildMessageOfTheDay(SceneObject& parent);
boardgames::src::broadcast::BundledMOTDRenderer& BuildNewsOfTheDay(SceneObject& parent);

}  // namespace shell
