/*
 * Turns marked-up text into plain characters plus spans of equal style. MarkupReader walks the
 * text once and keeps a list of open tags; whenever that list changes, a new span is worked out
 * from the base style and the tags still open. Whatever cannot be applied as a tag stays in the
 * text as ordinary characters. Named styles sit in one shared table, which DefineMarkupStyle fills
 * and the reader consults as it meets a style tag, so a style must be defined before the text that
 * uses it is read.
 */
#include "runtime/text/markup.h"

#include <algorithm>
#include <array>
#include <map>

#include "runtime/assets/resources.h"
#include "runtime/core/format.h"
#include "runtime/core/statics.h"
#include "runtime/core/unicode.h"

namespace runtime {
namespace {

// Counts the closing bracket, so a tag holds at most 95 bytes between its brackets. It also bounds
// the search that each stray opening bracket starts.
constexpr std::size_t kLongestTag = 96;
constexpr std::size_t kDeepestNesting = 32;
constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 400;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 14> kNamedColors = {{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"lime", 0x00FF00},
    {"magenta", 0xFF00FF},
    {"orange", 0xFFA500},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"teal", 0x008080},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

struct MarkupStyles {
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, MarkupStyle, std::less<>> byName;
};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == text) return Color::Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;

  std::string digits(text.substr(1));
  if (digits.size() == 3) {
    // Short forms grow to eight digits: #F80 becomes FF8800, then FF8800FF. The last two digits
    // are the opacity, so 80 gives 128 / 255, about 0.5.
    digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  }
  if (digits.size() == 6) {
    digits += "FF";
  }
  const auto rgba = ParseWhole<std::uint32_t>(digits, 16);
  if (digits.size() != 8 || !rgba) return std::nullopt;
  return Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 0xFF) / 255);
}

std::optional<float> ParseSize(std::string_view text, float current) {
  const bool isPercentage = text.ends_with('%');
  const bool isRelative = text.starts_with('+') || text.starts_with('-');
  text.remove_suffix(isPercentage ? 1 : 0);
  text.remove_prefix(text.starts_with('+') ? 1 : 0);
  const auto number = ParseWhole<float>(text);
  if (!number) return std::nullopt;

  // With a current size of 24, 150% gives 36, +4 gives 28 and -4 gives 20, the minus sign having
  // stayed in the number. The range check below is phrased as what to accept, so NaN is refused
  // too.
  const float size = isPercentage ? current * *number / 100 : *number + (isRelative ? current : 0);
  if (size >= kSmallestSize && size <= kLargestSize) return size;
  return std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

class MarkupReader {
 public:
  // The style is held by reference and must outlive the reader. The span added here lets later
  // code rely on spans.back().
  explicit MarkupReader(const TextStyle& style) : base(style) { text.spans.push_back({.style = style}); }

  StyledText Read(std::string_view markup) && {
    for (std::size_t offset = 0; offset < markup.size();) {
      if (markup[offset] == '<') {
        // A failed tag costs one character, its opening bracket, and reading resumes right after
        // it. A stray bracket therefore does not swallow a real tag further on.
        const auto length = markup.substr(offset + 1, kLongestTag).find('>');
        if (length != std::string_view::npos && applyTag(markup.substr(offset + 1, length))) {
          offset += length + 2;
          continue;
        }
      }
      text.characters += unicode::Next(markup, offset);
    }
    return std::move(text);
  }

 private:
  struct OpenTag {
    std::string_view name;
    MarkupStyle change;
  };

  /// False for something that only looks like a tag.
  bool applyTag(std::string_view tag) {
    if (tag.starts_with('/')) return close(tag.substr(1));
    if (tag == "br" || tag == "lt") {
      text.characters += tag == "br" ? U'\n' : U'<';
      return true;
    }

    const auto equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
    if (name == "sprite name") {
      SpritePtr sprite = Resources::LoadSprite(std::string(kInlineSpriteFolder) + std::string(value));
      return sprite && addObject(std::move(sprite), {});
    }
    if (name == "icon") {
      const Fonts::IconGlyph icon = Fonts::Icon(value);
      return icon && addObject(nullptr, icon);
    }

    const auto change = changeFor(name, value);
    if (!change || openTags.size() == kDeepestNesting) return false;
    // The name is a view into the markup, which must stay alive until Read returns.
    openTags.push_back({name, *change});
    beginSpan();
    return true;
  }

  std::optional<MarkupStyle> changeFor(std::string_view name, std::string_view value) const {
    if (name == "b" && value.empty()) return MarkupStyle{.weight = FontSpec::kBold};
    if (name == "i" && value.empty()) return MarkupStyle{.italic = true};
    if (name == "color") {
      if (const auto color = ParseColor(value)) return MarkupStyle{.color = color};
    } else if (name == "size") {
      const float current = text.spans.back().style.size;
      // Stored as a ratio so that nested sizes multiply. From a base of 20, size=30 stores 1.5 and
      // size=+10 inside it stores 40 / 30, which together give 40.
      if (const auto size = ParseSize(value, current)) return MarkupStyle{.sizeFactor = *size / current};
    } else if (name == "style") {
      const auto& styles = Static<MarkupStyles>().byName;
      if (const auto found = styles.find(value); found != styles.end()) return found->second;
    }
    return std::nullopt;
  }

  bool close(std::string_view name) {
    const auto newest = std::ranges::find(openTags.rbegin(), openTags.rend(), name, &OpenTag::name);
    if (newest == openTags.rend()) return false;
    // Only the newest tag of that name goes; tags opened after it stay in force, so overlapping
    // tags work. A reverse iterator's base lies one element further on, hence the std::next.
    openTags.erase(std::next(newest).base());
    beginSpan();
    return true;
  }

  bool addObject(SpritePtr sprite, Fonts::IconGlyph icon) {
    TextSpan& span = beginSpan();
    span.sprite = std::move(sprite);
    span.icon = icon;
    text.characters += StyledText::kObjectCharacter;
    // Ends the object's span after one character, so that following text does not belong to it.
    // This call may move the spans, so the reference above must not be used after it.
    beginSpan();
    return true;
  }

  TextSpan& beginSpan() {
    TextSpan span{.first = static_cast<int>(text.characters.size()), .style = base};
    // Starting from the base each time lets a tag be closed in any order without undoing its
    // change.
    for (const OpenTag& tag : openTags) {
      FontSpec& font = span.style.font;
      font.family = tag.change.family.value_or(font.family);
      font.weight = tag.change.weight.value_or(font.weight);
      font.italic = tag.change.italic.value_or(font.italic);
      span.color = tag.change.color ? tag.change.color : span.color;
      span.style.size = std::clamp(span.style.size * tag.change.sizeFactor, kSmallestSize, kLargestSize);
    }
    // A span that received no characters is replaced, so no two spans share a start. Bold and
    // italic opened together leave one span, not two.
    if (text.spans.back().first == span.first) {
      text.spans.pop_back();
    }
    return text.spans.emplace_back(std::move(span));
  }

  const TextStyle& base;
  std::vector<OpenTag> openTags;
  StyledText text;
};

}  // namespace

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    // Going byte by byte is sound in UTF-8, where this byte value never occurs inside a longer
    // character.
    escaped += byte == '<' ? std::string_view("<lt>") : std::string_view(&byte, 1);
  }
  return escaped;
}

void DefineMarkupStyle(std::string name, MarkupStyle style) {
  // Defining a name again replaces its style; text already read keeps the old one.
  Static<MarkupStyles>().byName.insert_or_assign(std::move(name), std::move(style));
}

StyledText StyledText::Plain(std::string_view text, const TextStyle& style) {
  return {unicode::ToUtf32(text), {{.style = style}}};
}

StyledText StyledText::FromMarkup(std::string_view markup, const TextStyle& style) {
  return MarkupReader(style).Read(markup);
}

}  // namespace runtime
