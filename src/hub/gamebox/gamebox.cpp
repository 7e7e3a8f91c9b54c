/*
 * Moves the view between a shelf and the close-up of one box, and shows or hides that box's
 * prompt. The selected box is kept in one static Selection that the boxes share. open() turns the
 * shelf off, selects the box and fills the prompt; hiding the prompt turns the shelf on again but
 * does not touch the box. The box then finds its shelf active in update() and gives up the
 * selection by itself.
 */
#include "hub/gamebox/gamebox.h"

#include "content/audio/audio_util.h"
#include "foundation/vocabulary.h"
#include "hub/shelf/game_shelf_cycle.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/device/screen.h"

namespace ldg::ui::gamebox {

namespace {

using catalog::CatalogGameboxDataComponent;
using shelf::ShelfVirtualCameraController;

struct Selection {
  Ref<Gamebox> activeGamebox;
};

}  // namespace

void Gamebox::Awake() { virtualCamController = Finder::FindOrThrow<ShelfVirtualCameraController>(); }

void Gamebox::SetActive() {
  Static<Selection>().activeGamebox = this;
  vCam->SetPriority(VCamPriorities::BoxCamActive);
  animator->SetBool("Selected", true);
}

void Gamebox::SetInactive() {
  vCam->SetPriority(VCamPriorities::BoxCamInactive);
  animator->SetBool("Selected", false);
}

void Gamebox::OnPointerClick(runtime::PointerEventData& event) {
  // Only vertical travel counts, measured against the screen's height: a press that moved further
  // than this up or down is taken as a swipe and opens nothing.
  const float rise = std::abs(event.position.y - event.pressPosition.y);
  if (event.IsLeftButton() && rise <= shelf::kSwipeDistance * runtime::Screen::Size().y) {
    open();
  }
}

void Gamebox::OnSelect(runtime::BaseEventData& event) {
  // A selection made by the pointer does not set hasFocus, so OnDeselect leaves the highlight to
  // the pointer's enter and exit.
  if (dynamic_cast<runtime::PointerEventData*>(&event) || !Model()) return;
  // Keys and pads walk from shelf to shelf, and the view goes along.
  hasFocus = true;
  highlight(true);
  animator->SetBool("Focused", true);
  virtualCamController->SetShelfActive(Model()->Shelf());
}

void Gamebox::OnDeselect(runtime::BaseEventData& /*event*/) {
  if (std::exchange(hasFocus, false)) {
    highlight(false);
    animator->SetBool("Focused", false);
  }
}

void Gamebox::update() {
  Ref<Gamebox>& selected = Static<Selection>().activeGamebox;
  if (Model() && selected == this && virtualCamController->IsShelfActive(Model()->Shelf())) {
    SetInactive();
    selected = nullptr;
  }
}

void Gamebox::highlight(bool lit) { animator->SetBool("Highlighted", lit); }

void Gamebox::open() {
  // Must come before SetActive(), because update() drops the selected box as soon as its shelf is
  // active.
  virtualCamController->DisableActiveShelf();
  // The previous box may be this one; SetActive() afterwards puts its camera and animator back.
  if (const Ref<Gamebox> previous = Static<Selection>().activeGamebox) {
    previous->SetInactive();
  }
  SetActive();
  hfi::core::audio::AudioUtil::Play(runtime::Sounds::kCard);
  Finder::FindOrThrow<CatalogGameboxPrompt>().ShowGame(
      *gameboxProvider->Data()->GetOne<CatalogGameboxDataComponent>());
}

void CatalogGameboxPrompt::Start() { animator->SetBool("Visible", false); }

void CatalogGameboxPrompt::ShowGame(const CatalogGameboxDataComponent& gameboxComponent) {
  catalogGameProvider->SetData(gameboxComponent.ToComposition());
  animator->SetBool("Visible", true);
}

void CatalogGameboxPrompt::Event_HidePrompt() {
  const auto title = catalogGameProvider->Data()->GetOne<CatalogGameboxDataComponent>();
  title->SetState(false);
  Finder::FindOrThrow<ShelfVirtualCameraController>().SetShelfActive(title->Shelf());
  animator->SetBool("Visible", false);
}

void CatalogGameboxPrompt::OnApplicationFocus(bool focused) {
  if (focused && animator->GetBool("Visible")) {
    Event_HidePrompt();
  }
}

}  // namespace ldg::ui::gamebox
