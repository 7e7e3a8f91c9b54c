#pragma once

#include "hub/news/provider.h"
#include "shell/vocabulary.h"

namespace hfi::core::quillBytes {

/// Opens something once the provider is initialized, however long that takes.
class QuillBytesOpener : public Component {
 public:
  bool IsWaiting() const { return isWaiting; }
  /// For when the player has gone elsewhere meanwhile. Hiding does this too.
  void StopWaiting() { isWaiting = false; }

  /// Unless set, the scene's.
  Ref<QuillBytesProvider> quillBytesProvider;

 protected:
  QuillBytesOpener() = default;

  void runOnceReady(Routine opening);

 private:
  Routine waitAndRun(Routine opening);

  bool isWaiting = false;
};

class DisplayQuillBytesTilesOnSelect : public QuillBytesOpener {
 public:
  void Event_ShowQuillBytes() { runOnceReady(showQuillBytes()); }
  void Event_HideQuillBytes();

 protected:
  virtual Routine showQuillBytes() = 0;
  virtual void hideQuillBytes() = 0;
};

class DisplayQuillBytesAlertOnSelect : public QuillBytesOpener {
 public:
  void Event_DisplayPrompt() { runOnceReady(showQuillbyteAlert()); }
  void Event_HidePrompt();

 protected:
  virtual Routine showQuillbyteAlert() = 0;
  virtual void hideQuillByteAlert() = 0;
};

/// Opens the scene's news dialog.
class DisplayQuillBytesNewsDialogRendererOnSelect : public DisplayQuillBytesTilesOnSelect {
  Routine showQuillBytes() override;
  void hideQuillBytes() override;

  Ref<DialogRenderer> tilesDialogRenderer;
};

/// Opens the scene's alert dialog.
class DisplayQuillBytesesAlertDialogRendererOnSelect : public DisplayQuillBytesAlertOnSelect {
  Routine showQuillbyteAlert() override;
  void hideQuillByteAlert() override;

  Ref<DialogRenderer> alertDialogRenderer;
};

}  // namespace hfi::core::quillBytes
