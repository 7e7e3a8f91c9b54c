/*
 * Opens a small companion with one section, one data controller and one prompt of its own, so that
 * tests can drive the framework without a real game. The test class opens it on construction, and
 * a test opens it again after a relaunch. The model is a single optional number, kept as JSON in a
 * file.
 */
#pragma once

#include "companions/framework/views/managers.h"
#include "engine/files/paths.h"
#include "runtime/json/json.h"
#include "support/companion_test.h"

class SampleSection : public CompanionsSection {
 public:
  std::string SceneName() const override { return LodgeScenes().Shelf; }
  Flavors SectionFlavors() const override { return {"Sample", "Base, Gearworks"}; }
};

/// Keeps one number.
class SampleData : public DataController {
 public:
  static constexpr const char* kFile = "savedgames/sample.json";

  std::optional<int> saved;
  int cleanUps = 0;

 private:
  void Start() override {
    // The path has to be set before the base class starts, because a saved game is loaded from it
    // without any further call.
    modelPath = Paths::AppDataPath(kFile);
    DataController::Start();
  }
  void deleteGameInProgressFromDisk() override { ++cleanUps; }
  void prepareResumeGameInProgress() override {}
  // Throws when no number is set, so a test must set one before it persists the game.
  std::string modelToJson() override { return std::to_string(saved.value()); }
  void jsonToModel(const std::optional<std::string>& json) override {
    saved = json ? runtime::ReadJson<int>(*json, runtime::JsonDialect::Fields) : std::nullopt;
  }
};

struct BlockingNotice : DismissablePrompt, IBlockWorldSpacePrompt, virtual IReturnablePrompt {
  // Returning to the notice shows a new object, not the one that was dismissed.
  std::shared_ptr<IReturnablePrompt> Return() override { return std::make_shared<BlockingNotice>(); }

  static SceneObject& Build(SceneObject& parent) {
    return companions::Prompt<PromptBehaviour<BlockingNotice>>(parent,
                                                               theme::Page(theme::Literal("Blocking")))
        .body.Root()
        .Object();
  }
};

/// A companion with prompts and views.
class SampleCompanionTest : public CompanionTest {
 protected:
  SampleCompanionTest() { OpenSample(); }

  void OpenSample() {
    Open("Sample", [](SceneObject& scene) {
      const companions::Look look{"zephyr", theme::kZephyr};
      const auto companion = companions::BuildCompanionScene<BackStackScreenController>(
          scene, look, shell::PromptTable("sample").Add<BlockingNotice>(BlockingNotice::Build));
      companion.AddSection<SampleSection>(companion.controllers.AddComponent<SampleData>());
      companions::BuildViewStack(scene, companion.screen, look);
    });
  }

  // Looked up at each call, because a reference kept over a relaunch would point to an object that
  // is gone.
  static BackStackScreenController& Screen() { return Finder::Find<BackStackScreenController>(); }
  static SampleData& Data() { return Finder::Find<SampleData>(); }
};
