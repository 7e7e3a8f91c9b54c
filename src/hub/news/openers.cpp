/*
 * Delays the opening of a dialog until the tile provider is initialized. A show event hands a
 * routine to runOnceReady, which raises a flag and starts a wait; a hide event drops that flag, so
 * that a pending wait ends without opening anything, and then hides the dialog. Derived classes
 * supply the showing and the hiding.
 */
#include "hub/news/openers.h"

#include "hub/news/dialogs.h"

namespace hfi::core::quillBytes {

void QuillBytesOpener::runOnceReady(Routine opening) {
  // Looked up once and kept. The lookup may throw, so it comes before the flag is raised.
  if (!quillBytesProvider) {
    quillBytesProvider = Finder::FindOrThrow<QuillBytesProvider>();
  }
  isWaiting = true;
  CommandUtil::Execute(waitAndRun(std::move(opening)));
}

Routine QuillBytesOpener::waitAndRun(Routine opening) {
  while (isWaiting && !quillBytesProvider->Initialized()) {
    co_yield NextFrame();
  }
  // Of several presses during one wait, only the first to get here opens anything.
  if (std::exchange(isWaiting, false)) {
    co_yield opening;
  }
}

void DisplayQuillBytesTilesOnSelect::Event_HideQuillBytes() {
  StopWaiting();
  hideQuillBytes();
}

void DisplayQuillBytesAlertOnSelect::Event_HidePrompt() {
  StopWaiting();
  hideQuillByteAlert();
}

Routine DisplayQuillBytesNewsDialogRendererOnSelect::showQuillBytes() {
  tilesDialogRenderer = Finder::FindOrThrow<lib::quillbytes::QuillBytesNewsTilesDialogRenderer>();
  CommandUtil::Execute(tilesDialogRenderer->Show());
  co_return;
}

void DisplayQuillBytesNewsDialogRendererOnSelect::hideQuillBytes() {
  // Null until the first showing has run, so an earlier hide does nothing.
  if (tilesDialogRenderer) {
    tilesDialogRenderer->Hide();
  }
}

Routine DisplayQuillBytesesAlertDialogRendererOnSelect::showQuillbyteAlert() {
  alertDialogRenderer = Finder::FindOrThrow<lib::quillbytes::QuillBytesAlertDialogRenderer>();
  CommandUtil::Execute(alertDialogRenderer->Show());
  co_return;
}

void DisplayQuillBytesesAlertDialogRendererOnSelect::hideQuillByteAlert() {
  if (alertDialogRenderer) {
    alertDialogRenderer->Hide();
  }
}

}  // namespace hfi::core::quillBytes
