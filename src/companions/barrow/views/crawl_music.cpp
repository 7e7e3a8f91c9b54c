#include <array>
#include <vector>

#include "companions/barrow/views/opening_crawl.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/audio/synthesis.h"

// Each edition's crawl has a tune of eight bars, which loops for as long as the text takes to read. Notes
// are in semitones from the A of 440 Hz.
namespace barrow {
namespace {

using runtime::Tone;

struct Bar {
  /// Held under the bar and into the next.
  int bass;
  std::array<int, 3> chord;
  /// Beats from the start of the bar, and notes.
  std::vector<std::pair<float, int>> tune;
};

struct Voices {
  Tone bass;
  Tone chord;
  Tone tune;
  float beatSeconds;
  /// How long a note of the tune rings, in beats.
  float tuneBeats;
};

std::vector<Tone> Play(const std::vector<Bar>& bars, const Voices& voices) {
  std::vector<Tone> tones;
  const auto add = [&](Tone tone, int note, float beat, float beats) {
    tone.hertz = runtime::Pitch(note);
    tone.start = beat * voices.beatSeconds;
    tone.seconds = beats * voices.beatSeconds;
    tones.push_back(tone);
  };
  for (std::size_t index = 0; index < bars.size(); ++index) {
    const Bar& bar = bars[index];
    const float barStart = 4 * static_cast<float>(index);
    Tone bass = voices.bass;
    bass.pan = index % 2 == 0 ? -0.3F : 0.3F;
    add(bass, bar.bass, barStart, 7);
    for (std::size_t voice = 0; voice < bar.chord.size(); ++voice) {
      Tone chord = voices.chord;
      chord.pan = -0.4F + 0.4F * static_cast<float>(voice);
      add(chord, bar.chord[voice], barStart + 0.1F * static_cast<float>(voice), 5);
    }
    for (const auto& [beat, note] : bar.tune) {
      Tone tune = voices.tune;
      tune.pan = beat < 2 ? -0.25F : 0.25F;
      add(tune, note, barStart + beat, voices.tuneBeats);
    }
  }
  return tones;
}

/// Moss and embers: a folk tune over a drone, in D with a raised sixth.
std::shared_ptr<runtime::AudioClip> BarrowTune() {
  const std::vector<Bar> bars{
      {-31, {-19, -16, -12}, {{0, 0}, {1.5F, 5}, {2.5F, 3}, {3, 0}}},
      {-33, {-21, -17, -14}, {{0, -2}, {1, -5}, {2, -2}, {3, 3}}},
      {-26, {-14, -10, -7}, {{0, 2}, {2, 0}, {3, -2}}},
      {-31, {-19, -16, -12}, {{0, 0}, {2, -7}}},
      {-28, {-16, -12, -9}, {{0, -4}, {1, 0}, {2, 3}, {3, 5}}},
      {-33, {-21, -17, -14}, {{0, 7}, {2, 5}, {3, 3}}},
      {-24, {-12, -9, -5}, {{0, 0}, {1, 3}, {2, 2}, {3, -2}}},
      {-31, {-19, -16, -12}, {{0, 0}}},
  };
  const Voices voices{.bass = {.gain = 0.1F, .attack = 1.2F, .brightness = 0},
                      .chord = {.gain = 0.035F, .attack = 0.8F, .brightness = 0.1F},
                      .tune = {.gain = 0.07F, .attack = 0.04F, .brightness = 0.15F},
                      .beatSeconds = 60.0F / 66,
                      .tuneBeats = 2.5F};
  return runtime::Synthesize("barrowCrawl", Play(bars, voices), 32 * voices.beatSeconds);
}

/// The open sea: slow swells under a few far bells, in E minor.
std::shared_ptr<runtime::AudioClip> AdriftTune() {
  const std::vector<Bar> bars{
      {-29, {-17, -14, -10}, {{0, 7}, {2.5F, 2}}},           {-33, {-21, -17, -14}, {{1, 10}, {3, 7}}},
      {-26, {-14, -10, -7}, {{0, 5}, {2, 2}, {3, 0}}},       {-31, {-19, -15, -12}, {{1, -3}, {3, 2}}},
      {-29, {-17, -14, -10}, {{0, 7}, {1.5F, 10}, {3, 14}}}, {-24, {-12, -9, -5}, {{1, 12}, {3, 7}}},
      {-33, {-21, -17, -14}, {{0, 5}, {2, 7}, {3, 2}}},      {-31, {-19, -15, -10}, {{1, 2}}},
  };
  const Voices voices{.bass = {.gain = 0.11F, .attack = 2.5F, .brightness = 0, .glide = 0.985F},
                      .chord = {.gain = 0.03F, .attack = 1.6F, .brightness = 0.05F},
                      .tune = {.gain = 0.05F, .attack = 0.01F, .brightness = 0.5F},
                      .beatSeconds = 60.0F / 56,
                      .tuneBeats = 3.5F};
  return runtime::Synthesize("adriftCrawl", Play(bars, voices), 32 * voices.beatSeconds);
}

}  // namespace

void AddCrawlMusic(bool adrift) {
  runtime::AudioController* audio = runtime::AudioController::Current();
  if (!audio) return;
  audio->AddItem({.name = OpeningCrawlView::kMusic,
                  .category = "Music",
                  .subItem = {.clip = adrift ? AdriftTune() : BarrowTune()},
                  .loops = true});
}

}  // namespace barrow
