/*
 * Holds the palettes and finds the colour that a tone has for a given object. A PaletteScope sets
 * the palette for what lies below it, and an object takes the one from the nearest scope above.
 * When a scope gets another palette, it tells the palette users below it to follow.
 */
#include "theme/palette.h"

#include <array>

namespace theme {

// The palette for objects that have no scope around them. Designated initialisers must keep the
// order in which Palette declares its members.
constexpr Palette kLodge{.ground = Color::Hex(0x14110F),
                         .panel = Color::Hex(0x211C18),
                         .raised = Color::Hex(0x2E2721),
                         .line = Color::Hex(0x463B31),
                         .text = Color::Hex(0xF3EADB),
                         .muted = Color::Hex(0xB3A693),
                         .accent = Color::Hex(0xE0A63C),
                         .good = Color::Hex(0x6FB58A),
                         .bad = Color::Hex(0xD9644A)};

constexpr Palette kZephyr{.ground = Color::Hex(0x0E1621),
                          .panel = Color::Hex(0x172434),
                          .raised = Color::Hex(0x22344A),
                          .line = Color::Hex(0x38506B),
                          .text = Color::Hex(0xEAF4FA),
                          .muted = Color::Hex(0xA3BBCE),
                          .accent = Color::Hex(0x8FDCEB),
                          .good = Color::Hex(0x7FCBA0),
                          .bad = Color::Hex(0xF08A78)};

constexpr Palette kBarrow{.ground = Color::Hex(0x11150E),
                          .panel = Color::Hex(0x1B2217),
                          .raised = Color::Hex(0x28321F),
                          .line = Color::Hex(0x414E33),
                          .text = Color::Hex(0xF0EEDC),
                          .muted = Color::Hex(0xB0B596),
                          .accent = Color::Hex(0xF0903F),
                          .good = Color::Hex(0x93C572),
                          .bad = Color::Hex(0xEE7A68)};

// Complete in itself: it takes nothing from kBarrow, so a change there has to be repeated here if
// both should show it.
constexpr Palette kBarrowAdrift{.ground = Color::Hex(0x07171A),
                                .panel = Color::Hex(0x0E2529),
                                .raised = Color::Hex(0x163539),
                                .line = Color::Hex(0x285257),
                                .text = Color::Hex(0xE6F5F1),
                                .muted = Color::Hex(0x97BDB8),
                                .accent = Color::Hex(0x5FD0BC),
                                .good = Color::Hex(0x9AD08A),
                                .bad = Color::Hex(0xF08A78)};

constexpr Palette kBarrowCrypts{.ground = Color::Hex(0x141019),
                                .panel = Color::Hex(0x201A29),
                                .raised = Color::Hex(0x2E2639),
                                .line = Color::Hex(0x493D59),
                                .text = Color::Hex(0xF4ECDF),
                                .muted = Color::Hex(0xB5A8C2),
                                .accent = Color::Hex(0xF2C265),
                                .good = Color::Hex(0x86C49C),
                                .bad = Color::Hex(0xEC7C70)};

constexpr Palette kTamarind{.ground = Color::Hex(0x1F110C),
                            .panel = Color::Hex(0x301A13),
                            .raised = Color::Hex(0x44261B),
                            .line = Color::Hex(0x66402F),
                            .text = Color::Hex(0xFBEEDD),
                            .muted = Color::Hex(0xD0AE96),
                            .accent = Color::Hex(0x4FD0C3),
                            .good = Color::Hex(0xA3CC7E),
                            .bad = Color::Hex(0xF5906C)};

Color Palette::Of(Tone tone) const {
  // The array must list the colours in the order of the Tone values, because the tone is used as
  // an index: line stands at index 3, so Tone::Line has to be 3. A value past the ninth entry
  // makes at() throw std::out_of_range.
  return std::array{ground, panel, raised, line, text, muted, accent, good, bad}.at(
      static_cast<std::size_t>(tone));
}

void PaletteScope::SetPalette(const Palette& palette) {
  // The scope keeps a pointer and no copy, so the palette must outlive its use here; do not pass a
  // temporary. It is stored before the loop, so that a user that asks Of while following gets the
  // new one.
  current = &palette;
  // Inactive users are included, so that hidden parts are told of the change too. Users under an
  // inner scope are also told, but Of still finds that inner scope first.
  for (const Ref<IPaletteUser>& user : GetComponentsInChildren<IPaletteUser>(Inactive::Include)) {
    user->FollowPalette();
  }
}

// The result refers to the palette itself; a caller that keeps it does not notice when the scope
// changes to another.
const Palette& PaletteScope::Of(const SceneObject& object) {
  const Ref<PaletteScope> scope = object.GetComponentInParent<PaletteScope>();
  return scope ? *scope->current : kLodge;
}

}  // namespace theme
