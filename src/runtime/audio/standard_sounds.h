#pragma once

namespace runtime {

class AudioController;

/// The names of the items that `AddStandardSounds` adds.
namespace Sounds {
inline constexpr const char* kHover = "mouseOver";
inline constexpr const char* kPress = "button1";
inline constexpr const char* kBack = "back";
inline constexpr const char* kTick = "tick";
inline constexpr const char* kOpen = "open";
inline constexpr const char* kClose = "close";
inline constexpr const char* kCard = "card";
inline constexpr const char* kNotice = "notice";
inline constexpr const char* kSuccess = "success";
inline constexpr const char* kError = "error";
/// A quiet loop, to be played as music.
inline constexpr const char* kAmbience = "ambience";
}  // namespace Sounds

/// Adds the categories "Music" and "UI" (under "SFX"), and in them a set of soft synthesised sounds.
void AddStandardSounds(AudioController& audio);

}  // namespace runtime
