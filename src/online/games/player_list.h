#pragma once

#include "runtime/ui/label.h"
#include "runtime/vocabulary.h"

namespace amber {

/// One row of a list of players.
struct PlayerListData {
  /// Markup: escape what a player wrote.
  std::string playerName{};
  bool showDivider = false;
  bool isTurn = false;
};

/// Shows a player's name. The divider and the turn are left to subclasses.
class PlayerListRendererView : public Component {
 public:
  virtual void Init(const PlayerListData& data) { label->SetText(data.playerName); }

  Ref<runtime::Label> label;
  Ref<SceneObject> divider;
};

/// Fills a container with a row for each player.
class PlayerListRenderer : public Component {
 public:
  /// Replaces the earlier rows.
  void Init(const std::vector<PlayerListData>& listData);
  const std::vector<Ref<PlayerListRendererView>>& Renderers() const { return renderers; }

  Ref<PlayerListRendererView> listItemTemplate;
  Ref<SceneObject> container;

 private:
  std::vector<Ref<PlayerListRendererView>> renderers;
};

}  // namespace amber
