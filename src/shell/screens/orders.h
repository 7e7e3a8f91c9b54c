#pragma once

/// The sorting orders of the app's canvases. A screen's input layer is the order of its canvas, so what is
/// drawn in front also has the keys and the pad.
namespace shell::Orders {

inline constexpr int kPages = 0;
inline constexpr int kUnscopedPrompts = 10;
inline constexpr int kMenuPrompts = 20;
inline constexpr int kSettingsPrompts = 30;
inline constexpr int kPopupPrompts = 40;
inline constexpr int kCurtainPrompts = 50;
inline constexpr int kStandardDialogs = 100;
inline constexpr int kSpinners = 200;
inline constexpr int kClickShield = 300;
inline constexpr int kSceneCurtain = 400;
inline constexpr int kDiagnostics = 500;

}  // namespace shell::Orders
