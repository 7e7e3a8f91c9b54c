#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/commands/command_executor.h"
#include "runtime/audio/audio_controller.h"
#include "support/runtime_test.h"

/// A runtime test with ears. The items "a", "b" and "c" last a second; "hum" loops.
class SoundTest : public RuntimeTest {
 protected:
  SoundTest() {
    SpawnService<hfi::core::commands::CommandExecutor>();
    for (const std::string name : {"a", "b", "c", "hum"}) {
      audio.AddItem(
          {.name = name, .category = "UI", .subItem = {.clip = Clip(name)}, .loops = name == "hum"});
    }
  }

  static std::shared_ptr<runtime::AudioClip> Clip(const std::string& name) {
    return std::make_shared<runtime::AudioClip>(name, 1, [] { return runtime::AudioClip::Samples(); });
  }

  /// The clips that have been started since the last call.
  std::vector<std::string> TakePlayed() { return std::exchange(heard->played, {}); }
  /// The clips that have been cut short since the last call; a stop is heard in the next frame.
  std::vector<std::string> TakeStopped() { return std::exchange(heard->stopped, {}); }

 private:
  struct Heard {
    std::vector<std::string> played;
    std::vector<std::string> stopped;
  };

  class Ears : public runtime::AudioOutput {
   public:
    explicit Ears(std::shared_ptr<Heard> heard) : heard(std::move(heard)) {}

    void Start(int voice, std::shared_ptr<const runtime::AudioClip> clip, Repeat) override {
      voices.at(voice) = clip->Name();
      heard->played.push_back(clip->Name());
    }
    void Stop(int voice) override { heard->stopped.push_back(voices.at(voice)); }

   private:
    std::shared_ptr<Heard> heard;
    std::array<std::string, kVoices> voices;
  };

  std::shared_ptr<Heard> heard = std::make_shared<Heard>();

 protected:
  runtime::AudioController& audio = runtime::AudioController::Install(std::make_unique<Ears>(heard));
};
