/*
 * Asks the session for the message of the day and stores the answer. `Request` gets the source,
 * creating it if need be, and the source writes one `GetMotd`, holding back others until an answer
 * or a disconnect clears `loadingMotd`.
 */
#include "online/broadcast/motd.h"

using hfi::core::session::SessionProvider;

KestMotdSource::KestMotdSource(Ref<KestMotd> motd, Ref<SessionProvider> sessionProvider)
    : KestSource(sessionProvider), motd(std::move(motd)) {
  sessionProvider->AddListener<SessionProvider::Disconnected>(this, &KestMotdSource::onDisconnected);
  sessionProvider->AddListener<NoMotdSet>(this, &KestMotdSource::onNoMotdSet);
  sessionProvider->AddListener<Motd>(this, &KestMotdSource::onMotd);
}

void KestMotdSource::Initialize() {
  if (loadingMotd) return;
  sessionProvider->Write(std::make_shared<GetMotd>());
  // Set after the write, so that a write that throws does not block the next request.
  loadingMotd = true;
}

void KestMotdSource::onMotd(const Motd& message) {
  loadingMotd = false;
  motd->setInitialized(message.Title.Text().DisplayText(), message.Message.Text().DisplayText());
}

void KestMotdSource::onNoMotdSet() {
  loadingMotd = false;
  // Having no message is an answer too: it marks the data as initialized, and `Request` then does
  // not ask again.
  motd->setInitialized("", "");
}

void KestMotdSource::onDisconnected() {
  loadingMotd = false;
  motd->hasBeenViewed = false;
}

void KestMotd::Request() {
  if (!Initialized()) {
    requireSource().Initialize();
  }
}

void KestMotd::setInitialized(std::string newTitle, std::string newBody) {
  title = std::move(newTitle);
  body = std::move(newBody);
  SetInitialized(true);
}

KestMotdSource& KestMotd::requireSource() {
  if (!*source) {
    *source = std::make_unique<KestMotdSource>(this, SessionProvider::Find());
  }
  return **source;
}
