/*
 * Declares the companion's menu, instructions and prologue screens and small components that adapt
 * a screen on Start. The menu's handlers each resolve the prompt with one fixed result, and the
 * instructions menu resolves with a number for the entry chosen. The components read the chapter
 * from a prompt or a colour from the campaign.
 */
#pragma once

#include <vector>

#include "companions/barrowcrypts/prompts/campaign_prompts.h"
#include "runtime/maths/color.h"

namespace runtime {
class Animator;
class Graphic;
class Label;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace crypts {

class CryptsMenuPromptBehaviour : public PromptBehaviour<CryptsSettingsPrompt> {
 public:
  void Event_Quit() { Prompt()->Resolve(SettingsPromptResult::SaveAndQuit); }
  void Event_Restart() { Prompt()->Resolve(SettingsPromptResult::Restart); }
  void Event_Instructions() { Prompt()->Resolve(SettingsPromptResult::Instructions); }
  void Event_Close() { Prompt()->Resolve(SettingsPromptResult::Close); }
};

class CryptsInstructionsMenuPromptBehviour : public CryptsContinuePromptBehaviour {
 public:
  // The numbers 0 to 2 are the only sign of which entry was pressed, so whoever reads the result
  // depends on them.
  void Event_Rival() { Event_Resolve(0); }
  void Event_Collapses() { Event_Resolve(1); }
  void Event_Instructions() { Event_Resolve(2); }
};

class CryptsProloguePromptBehaviour : public CryptsContinuePromptBehaviour {
 public:
  Ref<runtime::Label> titleText;
  Ref<runtime::Label> bodyText;
  Ref<theme::PictureView> illustration;

 protected:
  void initialize() override;
};

/// Shows the one of its objects that the screen's number picks (1 the first), and hides the others.
class CryptsChapterObjectEnabler : public Component {
 public:
  Ref<CryptsContinuePromptBehaviour> prompt;
  std::vector<Ref<SceneObject>> objects;

 private:
  void Start() override;
};

class CryptsRageTrackAnimatorSetter : public Component {
 public:
  static constexpr const char* kChapter6 = "Chapter 6";

  Ref<CryptsContinuePromptBehaviour> prompt;
  Ref<runtime::Animator> animator;

 private:
  void Start() override;
};

struct ColorMaterialPair {
  // Compared with colorIndex; the first pair that matches is used.
  int color = 0;
  runtime::Color material;
};

/// Colours a piece in the player's colour.
class CryptsPlayerMaterialRenderer : public Component {
 public:
  std::vector<ColorMaterialPair> colorMaterialPairs;
  // May be set beforehand; Awake looks for a Graphic on the object only when it is null.
  Ref<runtime::Graphic> cachedRenderer;

 protected:
  // Overridden to colour a different player's piece; -1 means no campaign data.
  virtual int colorIndex() const;

 private:
  void Awake() override;
  void Start() override;
};

class CryptsRivalMaterialRenderer : public CryptsPlayerMaterialRenderer {
 protected:
  int colorIndex() const override;
};

/// Shows the rival's meeple and cube.
class CryptsRivalRenderer : public Component {
 public:
  std::vector<Ref<SceneObject>> meeples;
  std::vector<Ref<SceneObject>> cubes;

 private:
  void Start() override;
};

}  // namespace crypts
