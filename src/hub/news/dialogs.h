#pragma once

#include "data/subscriptions/subscription_provider.h"
#include "hub/news/provider.h"
#include "runtime/ui/widgets/toggle.h"
#include "shell/vocabulary.h"

namespace hfi::core::quillBytes {

/// Shows a copy of a template for each of the provider's tiles. They are made when the dialog is first shown
/// and kept, whatever the provider gets later, until it is left by `GoBack`.
class QuillBytesTilesDialogRenderer : public DialogRenderer {
 public:
  void Hide() override;
  void GoBack() override;

  /// Inactive; its copies go just before it.
  Ref<SubscriptionProvider> tileTemplate;
  /// Empty for every tile.
  std::vector<std::string> tileTypes;
  /// If set, it can be pressed only while there are tiles of those types, and goes off with the dialog.
  Ref<runtime::Toggle> dialogToggle;

 protected:
  virtual Ref<SubscriptionProvider> getTileTemplate(const TilePtr& tileData) const;
  virtual void buildTiles();
  virtual void clearTiles();

  Ref<QuillBytesProvider> quillBytesProvider;

 private:
  void Start() override;
  Routine show() override;
  Routine refreshToggle();
  bool isListed(const TilePtr& tile) const;

  std::vector<Ref<SubscriptionProvider>> tiles;
  bool isBuilt = false;
};

}  // namespace hfi::core::quillBytes

namespace lib::quillbytes {

/// Also reports each news tile that it builds.
class QuillBytesNewsTilesDialogRenderer : public hfi::core::quillBytes::QuillBytesTilesDialogRenderer {
 protected:
  void buildTiles() override;
};

/// Shows the alert in `tileTemplate` itself, which stays without data when there is none.
class QuillBytesAlertDialogRenderer : public hfi::core::quillBytes::QuillBytesTilesDialogRenderer {
 public:
  void Event_ShowAlert() { CommandUtil::Execute(Show()); }

 private:
  void buildTiles() override;
  void clearTiles() override;
};

}  // namespace lib::quillbytes

namespace ldg::ui::menus {

/// The hub's news. One story gets the large template: a featured one before the others, then the lowest
/// priority, then the earliest.
class LodgeQuillByteTilesMenu : public lib::quillbytes::QuillBytesNewsTilesDialogRenderer {
 public:
  Ref<SubscriptionProvider> featuredTemplate;

 private:
  using TilePtr = hfi::core::quillBytes::TilePtr;

  Ref<SubscriptionProvider> getTileTemplate(const TilePtr& tileData) const override;
  void buildTiles() override;

  TilePtr featuredData;
};

}  // namespace ldg::ui::menus
