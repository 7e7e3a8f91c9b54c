#pragma once

#include <string>
#include <vector>

#include "runtime/ui/widgets/selectable.h"
#include "theme/palette.h"
#include "theme/tokens.h"

namespace theme {

struct Coat {
  Shade fill = kClear;
  Shade outline = kClear;
};

/// Makes a control show that it is hovered, pressed, disabled, focused or chosen, and sound its click.
/// As a graphic it is the focus ring, and the area that takes the pointer.
class ControlLook : public runtime::Graphic,
                    public IPaletteUser,
                    public runtime::IPointerClickHandler,
                    public runtime::ISubmitHandler {
 public:
  /// What makes the control look chosen, besides `SetChosen`. Of buttons chosen while disabled, one that
  /// stands alone among its siblings is no choice at all: it reads as a fixed value, without a surface.
  enum class Choice { None, WhileOn, WhileFocused, WhileDisabled };

  void Watch(runtime::Selectable& selectable);
  /// A surface lightens under the pointer and darkens when pressed.
  void AddSurface(runtime::Graphic& graphic, Coat plain, Coat whenChosen);
  /// Ink changes only with being chosen.
  void AddInk(runtime::Graphic& graphic, Shade plain, Shade whenChosen);
  /// Gives a graphic the shades of the ink that was added first.
  void AddLikeFirstInk(runtime::Graphic& graphic);

  bool Chosen() const { return chosen; }
  /// A value that cannot change, drawn as plain text.
  bool Fixed() const;
  void SetChosen(bool value);
  void SetChoice(Choice value);

  void FollowPalette() override;
  void Draw(runtime::Painter& painter) override;
  void OnPointerClick(runtime::PointerEventData& event) override;
  void OnSubmit(runtime::BaseEventData& event) override;

  float cornerRadius = kControlRadius;
  /// The name of an audio item; empty for a silent control.
  std::string sound;
  /// False for a control that is switched off to show a result, which must read as well as before.
  bool dimsWhileDisabled = true;

 private:
  struct Layer {
    Ref<runtime::Graphic> graphic;
    Coat plain;
    Coat chosen;
    bool isSurface;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { FollowPalette(); }

  bool looksChosen() const;
  bool standsAlone() const;
  void refreshSiblings() const;
  void refresh();
  void dim(bool wanted);
  void playSound() const;

  Ref<runtime::Selectable> control;
  std::vector<Layer> layers;
  const Palette* palette = &kLodge;
  Choice choice = Choice::None;
  bool chosen = false;
  bool isDimmed = false;
};

}  // namespace theme
