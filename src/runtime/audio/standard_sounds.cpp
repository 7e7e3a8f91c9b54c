/*
 * Builds a set of sounds from tones and registers them with an `AudioController`. Short effects
 * are written as literal tones or made by `Chime`; `Synthesize` turns each list into a clip, which
 * becomes an item under "UI". `Ambience` composes a longer piece whose last notes run on into its
 * beginning, and that one is added as a looping item.
 */
#include "runtime/audio/standard_sounds.h"

#include <array>

#include "runtime/audio/audio_controller.h"
#include "runtime/audio/synthesis.h"

namespace runtime {
namespace {

/// Bell notes, one after the other.
std::vector<Tone> Chime(const std::vector<int>& notes, float gap, float ring) {
  std::vector<Tone> tones;
  for (const int note : notes) {
    // The count of notes so far sets the start: a gap of 0.09 puts four notes at 0, 0.09, 0.18 and
    // 0.27 seconds. With a ring of 0.7 they overlap, and the clip ends at 0.97.
    const float start = gap * static_cast<float>(tones.size());
    tones.push_back(
        {.hertz = Pitch(note), .start = start, .seconds = ring, .gain = 0.2F, .brightness = 0.4F});
  }
  return tones;
}

/// Slow broken chords over a held bass note.
std::shared_ptr<AudioClip> Ambience() {
  constexpr float kBarSeconds = 6;
  constexpr std::array kOnsets{0.0F, 1.1F, 2.2F, 3.9F};
  // Semitones from A at 440 Hz. The first of each bar is the bass, and the other four fall on
  // `kOnsets` in order, so a bar needs one entry more than there are onsets.
  constexpr std::array<std::array<int, 5>, 4> kBars{
      {{-19, -7, 0, 4, 7}, {-22, -3, 2, 5, 0}, {-26, -7, -3, 4, 2}, {-24, -5, 0, 2, -3}}};

  std::vector<Tone> tones;
  float barStart = 0;
  for (const auto& bar : kBars) {
    // The bass outlasts its bar by two seconds and so overlaps the next one.
    tones.push_back({.hertz = Pitch(bar[0]), .start = barStart, .seconds = 8, .gain = 0.12F, .attack = 1.5F});
    for (std::size_t beat = 0; beat < kOnsets.size(); ++beat) {
      tones.push_back({.hertz = Pitch(bar[beat + 1]),
                       .start = barStart + kOnsets[beat],
                       .seconds = 3,
                       .gain = 0.08F,
                       .attack = 0.02F,
                       .pan = beat % 2 == 0 ? -0.5F : 0.5F});
    }
    barStart += kBarSeconds;
  }
  // `barStart` is now 24, the length of the four bars. The last bass note starts at 18 and ends at
  // 26, so its final two seconds sound at the start of the loop.
  return Synthesize(Sounds::kAmbience, std::move(tones), barStart);
}

}  // namespace

void AddStandardSounds(AudioController& audio) {
  audio.AddCategory("SFX");
  audio.AddCategory("UI", "SFX");
  const auto add = [&audio](const char* name, std::vector<Tone> tones) {
    audio.AddItem({.name = name, .category = "UI", .subItem = {.clip = Synthesize(name, std::move(tones))}});
  };

  add(Sounds::kHover, {{.hertz = 880, .seconds = 0.04F, .gain = 0.06F, .brightness = 0}});
  // Neither tone has a `start`, so they sound together: one slides from 520 down to 364 Hz over a
  // steady 190 Hz.
  add(Sounds::kPress, {{.hertz = 520, .seconds = 0.09F, .glide = 0.7F}, {.hertz = 190, .seconds = 0.07F}});
  add(Sounds::kBack, {{.hertz = 390, .seconds = 0.12F, .glide = 0.6F}});
  add(Sounds::kTick, {{.hertz = 1250, .seconds = 0.03F, .gain = 0.15F, .attack = 0.001F}});
  add(Sounds::kOpen, {{.hertz = 300, .seconds = 0.2F, .gain = 0.15F, .attack = 0.05F, .glide = 1.7F}});
  add(Sounds::kClose, {{.hertz = 460, .seconds = 0.18F, .gain = 0.15F, .attack = 0.03F, .glide = 0.55F}});
  // A click falls from 1500 to 450 Hz, and a low thump enters 0.01 seconds before it ends.
  add(Sounds::kCard, {{.hertz = 1500, .seconds = 0.03F, .gain = 0.08F, .brightness = 1, .glide = 0.3F},
                      {.hertz = 150, .start = 0.02F, .seconds = 0.08F, .glide = 0.7F}});
  add(Sounds::kNotice, Chime({7, 12}, 0.11F, 0.5F));
  add(Sounds::kSuccess, Chime({0, 5, 9, 14}, 0.09F, 0.7F));
  add(Sounds::kError, Chime({-9, -14}, 0.13F, 0.3F));

  audio.AddItem(
      {.name = Sounds::kAmbience, .category = "Music", .subItem = {.clip = Ambience()}, .loops = true});
}

}  // namespace runtime
