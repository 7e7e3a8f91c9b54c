#pragma once

#include <optional>

#include "runtime/vocabulary.h"

namespace theme {

/// A colour named by its job. What it looks like is up to the palette in force.
enum class Tone { Ground, Panel, Raised, Line, Text, Muted, Accent, Good, Bad };

struct Palette {
  Color Of(Tone tone) const;

  Color ground;
  Color panel;
  Color raised;
  Color line;
  Color text;
  Color muted;
  Color accent;
  Color good;
  Color bad;
};

extern const Palette kLodge;
extern const Palette kZephyr;
extern const Palette kBarrow;
extern const Palette kBarrowAdrift;
extern const Palette kBarrowCrypts;
extern const Palette kTamarind;

/// A tone, perhaps translucent; or a colour that no palette changes, such as a player's.
class Shade {
 public:
  constexpr Shade(Tone tone, float alpha = 1) : tone(tone), color(Color::White().WithAlpha(alpha)) {}
  constexpr Shade(Color fixed) : color(fixed) {}

  Color In(const Palette& palette) const { return tone ? palette.Of(*tone).WithAlpha(color.a) : color; }

  bool operator==(const Shade&) const = default;

 private:
  std::optional<Tone> tone;
  Color color;
};

inline constexpr Shade kClear = Color::Clear();

/// Gives its object and all below it a palette, also what is instantiated there later. So one template
/// serves several companions.
class PaletteScope : public Component {
 public:
  /// `palette` is one of the constants above, or lives as long as they do.
  void SetPalette(const Palette& palette);

  /// That of the nearest scope on or above the object; without one, the lodge's.
  static const Palette& Of(const SceneObject& object);

 private:
  const Palette* current = &kLodge;
};

/// A component whose colours come from the palette in force.
class IPaletteUser {
 public:
  virtual ~IPaletteUser() = default;
  virtual void FollowPalette() = 0;
};

}  // namespace theme
