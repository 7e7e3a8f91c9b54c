#pragma once

#include "runtime/text/text_style.h"

/// Lengths are units of a design that is 1280 by 720 on a desktop, 1280 by 960 on a tablet and 1170 by 540
/// on a phone.
namespace theme {

inline constexpr float kSmallGap = 8;
inline constexpr float kGap = 16;
inline constexpr float kWideGap = 24;
inline constexpr float kPageMargin = 32;

/// The least width and height of anything that can be pressed.
inline constexpr float kTarget = 44;

inline constexpr float kControlRadius = 8;
inline constexpr float kCardRadius = 12;
/// Makes a pill or a circle of any box.
inline constexpr float kRound = 1000;

inline constexpr float kShowSeconds = 0.2F;
inline constexpr float kHideSeconds = 0.15F;

enum class TextRole {
  /// A number or word to be read across a table.
  Display,
  Title,
  Heading,
  /// Running text to be read across a table.
  Lead,
  Body,
  Strong,
  Caption,
};

runtime::TextStyle StyleOf(TextRole role);

/// Defines the markup styles "H1", "H2", "H1Space", "H2Space", "muted", "accent", "good" and "bad".
void DefineMarkupStyles();

}  // namespace theme
