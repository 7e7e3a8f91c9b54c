#pragma once

#include "runtime/assets/content_bundle.h"
#include "shell/broadcast/broadcast_content.h"

/// A broadcast that arrives when the test says so, with texts and panels in one bundle.
class FixedBroadcast : public boardgames::src::broadcast::BroadcastContent {
 public:
  void Deliver(runtime::ContentBundle::Entries entries) {
    bundle = std::make_shared<runtime::ContentBundle>(std::move(entries));
  }

  Bundle BroadcastedAssets() const override { return bundle; }
  bool InitializedAssets() const override { return bundle != nullptr; }
  bool InitializedLoc() const override { return bundle != nullptr; }
  Bundle BroadcastedLoc() const override { return bundle; }

 private:
  Bundle bundle;
};
