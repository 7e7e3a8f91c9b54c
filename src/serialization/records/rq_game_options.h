/*
 * Gives the texts used in match options one shared definition each, so that code which writes an
 * option and code which reads it agree on the spelling. These are character arrays, so == between
 * two of them compares addresses; compare through a string or string_view.
 */
#pragma once

/// The keys and values of a match's options.
namespace Tessel::RQGameOptions {

inline constexpr char AILevel[] = "aiLevel";
inline constexpr char IsTutorial[] = "isTutorial";
// Capitalised, unlike isTutorial above. The texts follow no single casing, so use the constants
// and do not retype them.
inline constexpr char TutorialProgression[] = "TutorialProgression";
inline constexpr char MatchType[] = "matchType";
inline constexpr char GameType[] = "gameType";
inline constexpr char IsPassAndPlay[] = "isPassAndPlay";
inline constexpr char IsPBM[] = "isPBM";
// A text of its own, distinct from isPBM.
inline constexpr char PBM[] = "PBM";
inline constexpr char Match[] = "match";
inline constexpr char SceneName[] = "sceneName";
inline constexpr char Tutorial[] = "tutorial";
inline constexpr char Default[] = "";
inline constexpr char AIPlayers[] = "AIPlayers";
inline constexpr char FriendGame[] = "FriendGame";
inline constexpr char WaitForPlayers[] = "waitForPlayers";
inline constexpr char CreatorID[] = "CreatorID";
inline constexpr char IsCampaign[] = "isCampaign";
inline constexpr char Scenario[] = "scenario";

}  // namespace Tessel::RQGameOptions
