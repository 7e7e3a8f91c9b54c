#pragma once

#include <string>
#include <vector>

#include "data/propagation/notified_observer.h"
#include "engine/screen/platform_util.h"
#include "input/module/input_module_type_notifier.h"
#include "storage/localization/text_localizers.h"

/// Shows a text that depends on the class of device in the label on its object.
class RichTextPlatformLocalizer : public Component {
 public:
  struct PlatformLocKey {
    hfi::core::platformdependent::Platform Platform = 0;
    /// Empty stands for the default key.
    std::string LocKey;
  };

  std::string defaultLocKey;
  std::vector<PlatformLocKey> platformKeys;

 private:
  void OnEnable() override;
};

/// Prefers the variant of a key that is worded for the input in use, where there is one.
class InputTypeLocalizationSubstitutor : public Tessel::utils::localization::AbstractLocalizationSubstitutor {
 public:
  /// Throws when there is no event system that keeps track of the input's type.
  std::string Substitute(const std::string& key) override;

  std::string touchSuffix = ".touch";
  std::string mouseKeySuffix = ".mouse";
  std::string gamepadSuffix = ".gamepad";
};

/// Swaps the key of the `RichTextLocalizer` on its object when the player picks up or puts down a pad.
class NotifiedInputTypeLocSwapper
    : public boardgames::wicker::NotifiedObserver<hfi::core::input::InputModuleTypeNotifier> {
 public:
  std::string mouseOrTouchLoc;
  std::string gamepadLoc;

 private:
  void start() override;
  void dirtyUpdate() override;

  Ref<Tessel::utils::localization::RichTextLocalizer> localizer;
};
