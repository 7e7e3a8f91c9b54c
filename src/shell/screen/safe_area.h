#pragma once

#include "data/propagation/update_manager.h"
#include "runtime/vocabulary.h"

/// Announces each change of the screen's size or safe area to the `UpdateManager`.
class SafeAreaManager : public Component {
 public:
  /// Both in pixels.
  Rect SafeArea() const;
  Rect ScreenSize() const;

 private:
  void Awake() override { record(); }
  void Start() override;
  void Update() override;
  void record();

  Rect lastResolution;
  Rect lastSafeArea;
  Ref<amber::UpdateManager> updateManager;
};

/// Insets a rectangle that is stretched over its canvas, so that no notch or system bar covers it.
class SafeAreaTransform : public amber::DirtyBehaviour {
 public:
  void DirtyUpdate() override;

  /// How much of each inset applies: x is the left one, y the bottom, width the right and height the top.
  /// With 0, that side reaches the edge of the screen.
  Rect percentages{1, 1, 1, 1};

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SafeAreaManager> safeAreaManager;
  Ref<amber::UpdateManager> updateManager;
};
