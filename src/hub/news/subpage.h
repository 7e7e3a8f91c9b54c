#pragma once

#include "data/subscriptions/subscription_provider.h"
#include "hub/news/tile_data.h"
#include "runtime/animation/animator.h"

namespace hfi::core::quillBytes {

/// Opens the whole story of a news tile that was pressed.
class ShowQuillByteNews : public Component {
 public:
  void AttemptShowSubpage(const Ref<SubscriptionProvider>& subpageDataOrigin);
  void HideSubpage() { hideSubpage(); }

 protected:
  virtual bool preventShowing() const = 0;
  virtual void showSubpage(const std::shared_ptr<QuillByteTileNewsSubpageData>& subpageData) = 0;
  virtual void hideSubpage() = 0;
};

/// Shows the story in one view that all the tiles share.
class ShowQuillBytesNewsSubpage : public ShowQuillByteNews {
 public:
  Ref<SubscriptionProvider> subpage;
  /// Without one, the subpage's object is switched on and off.
  Ref<runtime::Animator> subpageAnim;
  std::string subpageParam = "QuillbyteVisible";
  Ref<SceneObject> learnMoreButton;
  /// Opens the news dialog on this object.
  bool showOnStart = false;

 private:
  void Start() override;
  bool preventShowing() const override { return false; }
  void showSubpage(const std::shared_ptr<QuillByteTileNewsSubpageData>& subpageData) override;
  void hideSubpage() override { setShown(false); }
  void setShown(bool shown);
};

}  // namespace hfi::core::quillBytes
