#include "lobby/chat/lodge_chat_view.h"

#include "engine/scene/hierarchy.h"
#include "foundation/text/l.h"
#include "input/module/event_system_extensions.h"
#include "lobby/chat/chat_channel.h"
#include "lobby/chat/lodge_lobby_chat_provider.h"
#include "lobby/room/base_game_lobby_view.h"
#include "lobby/vocabulary.h"
#include "online/account/login_form.h"
#include "online/catalog/catalog.h"
#include "online/chat/chat_view.h"
#include "online/friends/friend_list_renderer.h"
#include "online/session/lobby_session_provider.h"
#include "runtime/animation/animator.h"
#include "runtime/assets/resources.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/toggle.h"
#include "shell/status/spinner.h"
#include "theme/parts/scroll_area.h"

namespace ldg::ui::menus {
namespace {

using boardgames::chat::LobbySessionProvider;
using data::components::ChatChannelDataComponent;
using hfi::core::session::SessionProvider;
using runtime::Toggle;

constexpr const char* kSessionClient = "Ldg";
constexpr const char* kSubmenuVisible = "SubmenuVisible";
constexpr double kSelectDelaySeconds = 0.3;
/// A session that has not brought a channel's lines by then is not going to soon: a server that holds the
/// connection without answering keeps it open for a minute and more.
constexpr double kLongestLoadSeconds = 15;

Routine SelectSoon(Ref<Toggle> toggle) {
  co_yield WaitForSeconds(kSelectDelaySeconds);
  if (toggle && toggle->IsOn() && toggle->IsActiveAndEnabled()) {
    hfi::core::input::SelectIfAllowed(runtime::EventSystem::Current(), toggle);
  }
}

}  // namespace

void LodgeChatView::Awake() {
  chatView = GetComponent<amber::ChatView>();
  friendRenderer = GetComponent<qiv::src::menus::friendList::FriendListRenderer>();
  chatView->SetGameFilter("ldg");
  Finder::FindOrThrow<qiv::src::menus::LoginForm>().RegisterPostLoginAction(
      {this, &LodgeChatView::reopenSession},
      /*resetAfterClose=*/false);
}

void LodgeChatView::Start() {
  auto& session = LobbySessionProvider::Find();
  session.AddListener<Networking::lobby::responses::LobbyChatMessages>(this, &LodgeChatView::onHistory);
  // So do lines said in the room after the notice, one at a time.
  chatView->onChatReceivedExpanded.AddListener(this, &LodgeChatView::showLines);
  session.AddListener<SessionProvider::Disconnected>(
      this, [this](const SessionProvider::Disconnected& event) {
        if (event.reason == hfi::core::session::DisconnectReasons::Logout) signedOut();
      });
}

void LodgeChatView::OnDestroy() {
  if (const auto session = Finder::TryFind<LobbySessionProvider>()) session->RemoveListeners(this);
}

void LodgeChatView::signedOut() {
  // The chat needs an account; the way back to it is signing in.
  if (Visible()) GoBack();
}

void LodgeChatView::reopenSession() { tryInitializeChatSocket(/*forced=*/true); }

void LodgeChatView::tryInitializeChatSocket(bool forced) {
  auto& session = Finder::FindOrThrow<LobbySessionProvider>();
  if (forced || (!session.Initialized() && !session.Connecting())) {
    session.InitializeWithClient(kSessionClient);
  }
}

Routine LodgeChatView::Show() {
  // Over the waiting room the chat is about the match, whichever channel was chosen last.
  const std::optional<std::string> title = roomTitle();
  if (const Ref<SubscriptionProvider> channel = title ? channelOf(*title) : nullptr) {
    channel->GetComponent<Toggle>()->SetIsOn(true);
  }
  showChosenChannel();
  co_yield DialogRenderer::Show();
  animator->SetBool(kSubmenuVisible, true);
  co_yield catalog::WaitForCatalog();
  spawnChatChannels(title);
  if (friendRenderer) {
    friendRenderer->UpdateList();
  }
}

void LodgeChatView::ShowFrom(DialogRenderer& dialog) {
  CommandUtil::Execute(Show());
  opener = dialog;
}

void LodgeChatView::Event_Close() {
  const Ref<DialogRenderer> from = opener;
  Hide();
  if (from) {
    CommandUtil::Execute(from->Show());
  }
}

void LodgeChatView::Hide() {
  opener = nullptr;
  if (chatViewToggle) {
    chatViewToggle->SetIsOn(false);
  }
  DialogRenderer::Hide();
}

void LodgeChatView::Event_ToggleValueChanged(bool isOn) {
  if (isOn) {
    CommandUtil::Execute(Show());
  } else {
    Hide();
  }
}

void LodgeChatView::Event_Retry() {
  if (currentChannelProvider) loadChannel(/*isRetry=*/true);
}

void LodgeChatView::onHistory() {
  ++historiesReceived;
  showLines();
}

void LodgeChatView::showLines() {
  // Lines that come after all are shown, also where the notice of their failure already is.
  if (messageList) messageList->SetState(theme::ListView::State::Ready);
}

void LodgeChatView::Event_ChatLoaded() {
  if (chatViewToggle) {
    chatViewToggle->SetIsOn(true);
  }
}

void LodgeChatView::spawnChatChannels(const std::optional<std::string>& title) {
  Ref<SubscriptionProvider> candidate = currentChannelProvider;
  Ref<SubscriptionProvider> best;
  int bestPriority = -1;
  for (const auto& title : catalog::SortedByName(Finder::FindOrThrow<catalog::CatalogProvider>().Data())) {
    if (title.Id.find("internal.app") != std::string::npos || !instantiatedChannels.insert(title.Id).second)
      continue;
    const int priority = lobby::ParseInt(title.DisplayPriority).value_or(0);
    SubscriptionProvider& channel = addChannel(title, priority);
    if (priority > bestPriority) {
      candidate = best = channel;
      bestPriority = priority;
    }
  }
  // Only the best channel moves to the front: moving each new best there would stack the earlier ones in
  // reverse, and the rest of the list would lose its order by name.
  if (best) {
    best->sceneObject().SetAsFirstSibling();
  }
  // On the first show the room's channel has only now been made.
  if (const Ref<SubscriptionProvider> channel = title ? channelOf(*title) : nullptr) {
    candidate = channel;
  }
  if (candidate) {
    candidate->GetComponent<Toggle>()->SetIsOn(true);
    StartRoutine(SelectSoon(candidate->GetComponent<Toggle>()));
  }
}

SubscriptionProvider& LodgeChatView::addChannel(const catalog::CatalogGameboxData& title, int priority) {
  Log::Info(runtime::Format("priority {0}, {1}", priority, title.Name));
  const std::string icon = Finder::FindOrThrow<catalog::GameboxAssetsProvider>().GetGameboxIcon(title.Alias);
  SubscriptionProvider& channel = Instantiate(*chatChannelProvider, chatChannelContainer);
  channel.sceneObject().SetActive(true);
  channel.SetData(DataComposition::Create(std::make_shared<ChatChannelDataComponent>(
      title.Name, runtime::Resources::FindSprite(icon), title.Alias, priority)));
  channel.GetComponent<Toggle>()->SetGroup(channelToggleGroup);
  return channel;
}

void LodgeChatView::Event_ChangeChatChannel(SubscriptionProvider& channel) {
  if (currentChannelProvider == &channel) return;
  currentChannelProvider = channel;
  chatView->Reset();
  chatView->ForceScrollToEnd = true;
  showChosenChannel();
  loadChannel(/*isRetry=*/false);
}

void LodgeChatView::loadChannel(bool isRetry) {
  const std::string& alias = currentChannelProvider->Data()->GetOne<ChatChannelDataComponent>()->Alias();
  channelLoad.Stop();
  channelLoad = StartRoutine(
      qiv::src::menus::WithSpinner(initializeWithClient(alias, isRetry), spinnerAnimator, "Visible"));
}

void LodgeChatView::showChosenChannel() {
  if (chatViewToggle) {
    chatViewToggle->SetInteractable(static_cast<bool>(currentChannelProvider));
  }
  if (currentChannelProvider) {
    const auto channel = currentChannelProvider->Data()->GetOne<ChatChannelDataComponent>();
    chatHeader->SetText(L::LT("chat.gamechatchannel", L::LT(channel->ChannelName())));
  }
}

std::optional<std::string> LodgeChatView::roomTitle() const {
  if (!waitingRoom || !waitingRoom->Visible()) return std::nullopt;
  const auto& match = waitingRoom->PendingGame();
  if (!match || !match->game) return std::nullopt;
  return runtime::unicode::ToLower(*match->game);
}

Ref<SubscriptionProvider> LodgeChatView::channelOf(const std::string& alias) const {
  for (int index = 0; index < chatChannelContainer->ChildCount(); ++index) {
    const Ref<SubscriptionProvider> channel =
        chatChannelContainer->Child(index).GetComponent<SubscriptionProvider>();
    const auto data =
        channel && channel->Data() ? channel->Data()->TryGetOne<ChatChannelDataComponent>() : nullptr;
    if (data && runtime::unicode::ToLower(data->Alias()) == alias) return channel;
  }
  return nullptr;
}

Routine LodgeChatView::initializeWithClient(std::string client, bool isRetry) {
  animator->SetBool(kSubmenuVisible, false);
  if (messageList) messageList->SetState(theme::ListView::State::Ready);
  chatView->SetGameFilter(client);
  SceneObjectUtil::DestroyAllChildren(chatMessagesContainer);

  // Trying again does not wait for a session that went quiet.
  tryInitializeChatSocket(/*forced=*/isRetry);
  const Ref<LobbySessionProvider> session = Finder::FindOrThrow<LobbySessionProvider>();
  // A session that is still connecting asks for the provider's title as it opens.
  const unsigned historiesBefore = historiesReceived;
  Finder::FindOrThrow<chat::LodgeLobbyChatProvider>().GetChatForClient(client);
  co_yield WaitWhile(
      [&] {
        return historiesReceived == historiesBefore && (session->Initialized() || session->Connecting());
      },
      kLongestLoadSeconds);
  // Lines that came another way, as they do where the room is shown without its server, are not hidden
  // behind the notice.
  const auto showsLines = [&] {
    for (int index = 0; index < chatMessagesContainer->ChildCount(); ++index) {
      const SceneObject& line = chatMessagesContainer->Child(index);
      if (line.ActiveSelf() && !line.IsDoomed()) return true;
    }
    return false;
  };
  if (historiesReceived == historiesBefore && messageList && !showsLines()) {
    messageList->SetState(theme::ListView::State::Failed);
  }
  animator->SetBool(kSubmenuVisible, true);
}

}  // namespace ldg::ui::menus
