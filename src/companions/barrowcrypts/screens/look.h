#pragma once

#include "companions/framework/screens/kit.h"

namespace crypts {

// The steps of the door reach nearly to the foot; the vault gives way first.
inline const companions::Look kLook{"barrowcrypts", theme::kBarrowCrypts, {0.5F, 0.45F}};

/// The colour of a piece, from the campaign's list; a muted grey for an index that it does not have.
runtime::Color PieceColorOf(int index);
int PieceColorCount();

/// A meeple in a colour, as big as its box.
theme::Widget<theme::PictureView> AddMeeple(theme::Box parent, int color, float size);

/// Buttons that move a wizard back (-1) and on (1).
template <class Behaviour>
void AddWizardButtons(Behaviour& behaviour, const shell::ScreenBody& body,
                      const theme::Words& onWords = "CRPT.continue") {
  body.PressedByBackKey(body.Buttons().Secondary("CRPT.back").WithIcon("arrow_back").Large())
      .OnClick(behaviour, &Behaviour::Event_Resolve, -1);
  const theme::ButtonWidget on =
      body.Buttons().Primary(onWords).Large().OnClick(behaviour, &Behaviour::Event_Resolve, 1);
  body.StartAt(on);
}

}  // namespace crypts
