/*
 * Picks wording by platform or by the input in use. The platform's text is looked up each time its
 * component is enabled, while the other two deal in keys: one swaps a key for its variant on
 * request, the other sets a key whenever its notifier prompts an update.
 */
#include "shell/localization/device_localizers.h"

#include <algorithm>

#include "engine/scene/scene_object_util.h"
#include "foundation/text/l.h"
#include "input/module/module_type_views.h"
#include "runtime/device/application.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"

using hfi::core::input::compositeModule::CurrentInputModuleType;
using SceneObjectUtil::GetComponentOrThrow;
using Tessel::utils::localization::RichTextLocalizer;

void RichTextPlatformLocalizer::OnEnable() {
  const auto platform = hfi::core::platformdependent::PlatformUtil::CurrentPlatform();
  // The first entry for the platform decides. If its key is empty, later entries for the same
  // platform are not considered.
  const auto match = std::ranges::find(platformKeys, platform, &PlatformLocKey::Platform);
  const bool hasOwnKey = match != platformKeys.end() && !match->LocKey.empty();
  GetComponentOrThrow<runtime::Label>(this).SetText(L::LT(hasOwnKey ? match->LocKey : defaultLocKey));
}

std::string InputTypeLocalizationSubstitutor::Substitute(const std::string& key) {
  const auto& input = GetComponentOrThrow<CurrentInputModuleType>(*runtime::EventSystem::Current());
  const std::string& pointerSuffix = runtime::Application::HasMouse() ? mouseKeySuffix : touchSuffix;
  // With a gamepad, "play" becomes "play.gamepad" under the default suffixes; if `L` lacks that,
  // plain "play" is returned.
  const std::string variant = key + (input.IsGamepad() ? gamepadSuffix : pointerSuffix);
  return L::Has(variant) ? variant : key;
}

// Fetched before any update, since `dirtyUpdate` uses it unchecked.
void NotifiedInputTypeLocSwapper::start() { localizer = GetComponentOrThrow<RichTextLocalizer>(this); }

void NotifiedInputTypeLocSwapper::dirtyUpdate() {
  localizer->SetLocKey(Notifier()->IsGamepad() ? gamepadLoc : mouseOrTouchLoc);
}
