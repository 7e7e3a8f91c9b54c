#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/sprite.h"
#include "runtime/maths/color.h"
#include "runtime/text/fonts.h"
#include "runtime/text/text_style.h"

namespace runtime {

/// Makes text show as it stands in a label that reads markup. Whatever a player wrote goes through this.
std::string EscapeMarkup(std::string_view text);

/// What `<style=name>` changes; everything left out stays as it was.
struct MarkupStyle {
  std::optional<std::string> family{};
  std::optional<int> weight{};
  std::optional<bool> italic{};
  std::optional<Color> color{};
  float sizeFactor = 1;
};

void DefineMarkupStyle(std::string name, MarkupStyle style);

/// `<sprite name=X>` shows the resource of that name in this folder.
inline constexpr std::string_view kInlineSpriteFolder = "InlineSprites/";

/// Characters that look alike. A sprite or an icon is a span of one character.
struct TextSpan {
  int first = 0;
  TextStyle style;
  /// None for the label's own colour.
  std::optional<Color> color{};
  SpritePtr sprite{};
  Fonts::IconGlyph icon{};
};

/// Text with its tags taken out. The first span starts at 0, even when there are no characters.
struct StyledText {
  /// Stands for a sprite or an icon.
  static constexpr char32_t kObjectCharacter = U'\uFFFC';

  std::u32string characters;
  std::vector<TextSpan> spans;

  static StyledText Plain(std::string_view text, const TextStyle& style);

  /// Reads `<b>`, `<i>`, `<color=#RRGGBBAA>` (also #RGB, #RRGGBB and some names), `<size=24>` (also 150%,
  /// +4, -4) and `<style=name>`, each ended by its closing tag or by the end of the text; and
  /// `<sprite name=X>`, `<icon=name>`, `<br>` and `<lt>`. Values may be quoted. Anything else shows as text.
  static StyledText FromMarkup(std::string_view markup, const TextStyle& style);
};

}  // namespace runtime
