/*
 * Turns styled text into glyphs and the clusters that line breaking and layout work on. The
 * constructor finds the direction of each character first, because shapeSpan cuts every span into
 * runs of one direction, script and font face, and shapeRun shapes each run. Break marks come
 * last, since they are written onto finished clusters. ICU counts in UTF-16 units while the rest
 * counts whole characters, so the helpers walk both indexes side by side.
 */
#include "runtime/text/shaped_text.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>

#include "runtime/core/statics.h"

namespace runtime {
namespace {

constexpr float kTabWidth = 2;
constexpr char32_t kFirstRightToLeftCharacter = 0x590;

struct LineBreaker {
  // Must stand before rules: members are initialised in order, and creating the iterator writes to
  // status.
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> rules{
      icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)};
};

icu::UnicodeString ToIcu(const std::u32string& text) {
  return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                       static_cast<int>(text.size()));
}

/// For each character, whether a line may begin with it.
std::vector<bool> FindBreaks(const std::u32string& text, const icu::UnicodeString& units) {
  std::vector<bool> breaks(text.size());
  icu::BreakIterator& rules = *Static<LineBreaker>().rules;
  rules.setText(units);
  int boundary = rules.next();
  int unit = 0;
  // A character above U+FFFF takes two units. For an emoji, a space and a letter, the characters
  // start at units 0, 2 and 3; the boundary at 3 marks character 2. Character 0 is never marked,
  // as the first boundary asked for lies after it.
  for (std::size_t i = 0; i < text.size(); unit += U16_LENGTH(text[i++])) {
    if (unit == boundary) {
      breaks[i] = true;
      boundary = rules.next();
    }
  }
  return breaks;
}

/// Paragraphs always run from left to right, so that a player's name cannot turn a whole line round.
std::vector<std::uint8_t> FindBidiLevels(const std::u32string& text, const icu::UnicodeString& units) {
  std::vector<std::uint8_t> levels(text.size());
  if (std::ranges::all_of(text, [](char32_t character) { return character < kFirstRightToLeftCharacter; })) {
    return levels;
  }

  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  ubidi_setPara(bidi.getAlias(), units.getBuffer(), units.length(), UBIDI_LTR, nullptr, &status);
  int unit = 0;
  for (std::size_t i = 0; i < text.size(); unit += U16_LENGTH(text[i++])) {
    // Level 0 is plain left-to-right text; Hebrew in it gets 1, and digits within the Hebrew get
    // 2.
    levels[i] = ubidi_getLevelAt(bidi.getAlias(), unit);
  }
  return levels;
}

bool IsControl(char32_t character) {
  const auto type = u_charType(static_cast<UChar32>(character));
  return type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

/// Accents, joiners and the like stay in the font of the letter before them.
bool ExtendsPrevious(char32_t character) {
  const auto codePoint = static_cast<UChar32>(character);
  return u_hasBinaryProperty(codePoint, UCHAR_GRAPHEME_EXTEND) != 0 ||
         u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

/// Notes the character's script in `script`; false when that already names another one.
bool ContinuesScript(UScriptCode& script, char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode own = uscript_getScript(static_cast<UChar32>(character), &status);
  // Values up to USCRIPT_INHERITED name no real script, so punctuation and accents fit any run. A
  // bracket followed by a Latin letter settles on Latin; a Cyrillic letter then returns false.
  if (script <= USCRIPT_INHERITED) {
    script = own;
  }
  return own <= USCRIPT_INHERITED || own == script;
}

}  // namespace

ShapedText::ShapedText(StyledText text) : styled(std::move(text)) {
  // Empty text keeps no clusters; line breaking gives its one line a height through BlankCluster.
  if (styled.characters.empty()) return;

  const icu::UnicodeString units = ToIcu(styled.characters);
  const auto levels = FindBidiLevels(styled.characters, units);
  for (int span = 0; span < std::ssize(styled.spans); ++span) {
    shapeSpan(span, levels);
  }
  markBreaks(FindBreaks(styled.characters, units));
}

// Capitals stand in the middle of the line whatever the font, which centres a caption on its button.
TextCluster ShapedText::BlankCluster(int span) const {
  const TextStyle& style = styled.spans[span].style;
  const FontFace* face = Fonts::Primary(style.font);
  const float capHeight = face != nullptr ? face->CapHeight() : 0;
  // Size 20, line height 1.2 and capital height 0.7 give 19 above and 5 below. The sum is 24, the
  // line height, and its middle lies 7 above the baseline, half the capitals' 14. Fallback fonts
  // do not change this, since the primary font is used.
  return {.span = span,
          .ascent = style.size * (style.lineHeight + capHeight) / 2,
          .descent = style.size * (style.lineHeight - capHeight) / 2};
}

void ShapedText::shapeSpan(int span, const std::vector<std::uint8_t>& levels) {
  const std::u32string& text = styled.characters;
  const TextSpan& look = styled.spans[span];
  const int end =
      span + 1 < std::ssize(styled.spans) ? styled.spans[span + 1].first : static_cast<int>(text.size());
  const TextCluster blank = BlankCluster(span);

  for (int next = look.first; next < end;) {
    TextCluster cluster = blank;
    cluster.firstCharacter = next;
    cluster.bidiLevel = levels[next];
    const char32_t first = text[next++];
    if (look.sprite || look.icon) {
      addObject(cluster);
      continue;
    }
    cluster.face = IsControl(first) ? nullptr : Fonts::FaceFor(look.style.font, first);
    if (cluster.face == nullptr) {
      // A carriage return gets no width and does not end the line, so a carriage return with a
      // newline makes one line end.
      cluster.endsLine = first == U'\n' || first == U'\u2028' || first == U'\u2029';
      cluster.advance = first == U'\t' ? kTabWidth * look.style.size : 0;
      clusters.push_back(cluster);
      continue;
    }

    UScriptCode script = USCRIPT_COMMON;
    ContinuesScript(script, first);
    // The run grows until direction, script or face changes, or a control character comes.
    // ContinuesScript may update script even when the face test then fails, which does no harm
    // because the run ends there.
    while (next < end && levels[next] == cluster.bidiLevel && !IsControl(text[next]) &&
           ContinuesScript(script, text[next]) &&
           (ExtendsPrevious(text[next]) || Fonts::FaceFor(look.style.font, text[next]) == cluster.face)) {
      ++next;
    }
    shapeRun(cluster, next);
  }
}

void ShapedText::shapeRun(TextCluster model, int end) {
  const bool isReversed = model.bidiLevel % 2 == 1;
  const float size = styled.spans[model.span].style.size;
  const auto runStart = std::ssize(clusters);
  for (const ShapedGlyph& glyph :
       model.face->Shape(styled.characters, model.firstCharacter, end - model.firstCharacter,
                         isReversed ? TextDirection::RightToLeft : TextDirection::LeftToRight)) {
    // Successive glyphs of the same character, such as a letter and its separate accent, share a
    // cluster. The check against runStart keeps the first glyph out of the previous run's cluster.
    if (std::ssize(clusters) == runStart || clusters.back().firstCharacter != glyph.character) {
      model.firstCharacter = glyph.character;
      model.firstGlyph = static_cast<int>(glyphs.size());
      clusters.push_back(model);
    }
    ++clusters.back().glyphCount;
    clusters.back().advance += glyph.advance * size;
    glyphs.push_back(glyph);
  }
  if (isReversed) {
    // Right-to-left glyphs are taken in drawing order, so this run's clusters are turned into
    // reading order. The glyphs stay put, and each firstGlyph remains valid.
    std::reverse(clusters.begin() + runStart, clusters.end());
  }
}

void ShapedText::addObject(TextCluster cluster) {
  const TextSpan& span = styled.spans[cluster.span];
  const float size = span.style.size;
  if (span.sprite) {
    // A sprite twice as wide as high, at size 20, takes 20 * (2.5 + 0.15) = 53.
    cluster.advance =
        size * (kInlineSpriteHeight * span.sprite->Width() / span.sprite->Height() + 2 * kInlineSpriteMargin);
  } else {
    // In ems above the baseline. With 19 above, 5 below and size 20 it is 0.35, so the glyph, one
    // em high, moves by -0.15 to be centred there.
    const float middleOfLine = (cluster.ascent - cluster.descent) / 2 / size;
    cluster.face = span.icon.face;
    cluster.firstGlyph = static_cast<int>(glyphs.size());
    cluster.glyphCount = 1;
    cluster.advance = size;
    glyphs.push_back({span.icon.id, cluster.firstCharacter, 1, 0, middleOfLine - 0.5F});
  }
  clusters.push_back(cluster);
}

void ShapedText::markBreaks(const std::vector<bool>& breaks) {
  for (TextCluster& cluster : clusters) {
    // Only the first character counts, so a break that falls inside a cluster is ignored. Line
    // ends and tabs count as spaces here, but no-break spaces do not.
    cluster.mayBreakBefore = breaks[cluster.firstCharacter];
    cluster.isSpace = u_isWhitespace(static_cast<UChar32>(styled.characters[cluster.firstCharacter])) != 0;
  }
}

}  // namespace runtime
