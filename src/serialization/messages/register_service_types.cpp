/*
 * Registers the wire types of the service messages and a few records with RegisterWireTypes, all
 * in a single pass through registerServiceTypes. A type is chosen by naming it as a template
 * argument, so the header that declares it has to be included above. The calls are grouped by
 * namespace, and most groups sit in a block with a using-directive of its own. Message types that
 * can be created are listed; a shared base such as GameSessionPresence and a nested plain record
 * such as Feature are not.
 */
#include "serialization/json/reflection_type_initializer.h"
#include "serialization/messages/authentication.h"
#include "serialization/messages/chat.h"
#include "serialization/messages/collection.h"
#include "serialization/messages/leaderboards.h"
#include "serialization/messages/lobby.h"
#include "serialization/messages/lobby_chat.h"
#include "serialization/messages/localization.h"
#include "serialization/messages/matchmaking.h"
#include "serialization/messages/message_bundle.h"
#include "serialization/messages/push_notifications.h"
#include "serialization/messages/service.h"
#include "serialization/messages/switchboard.h"
#include "serialization/records/deck.h"
#include "serialization/records/rewards.h"

using runtime::RegisterWireTypes;

void hfi::core::data::ReflectionTypeInitializer::registerServiceTypes() {
  // Name lookup in this member starts inside hfi::core::data, so the leading :: ties a qualified
  // name to the global namespace even if a nested namespace has the same name.
  RegisterWireTypes<::hfi::core::account::SerializableAccount>();
  RegisterWireTypes<AuthenticationSuccessful, AuthenticationFailed, AuthenticationError, DigestSalt,
                    GrantedSession, RequestedUsername, AllArchetypesChecksumMatch, DeckRetrievalFailed,
                    ItemsAddedToCollection, ItemsRemovedFromCollection, ProductsFulfilled,
                    LeaderBoardRankings, MessageBundleMessage>();
  {
    using namespace ::Tessel::game::messages::chat;
    // The using-directive ends with its block. In one common scope, a short name that two of these
    // namespaces share could become ambiguous.
    RegisterWireTypes<AddGameChat, GameChatAdded, GetGameChat, GameChatMessages>();
  }
  {
    using namespace ::ArchetypeCommands;
    RegisterWireTypes<GetProtobufAllArchetypesList, GetProtobufArchetypesList, GetProtobufArchetypesLists,
                      SaveDeck>();
  }
  {
    using namespace ::hfi::core::data::leaderboards;
    RegisterWireTypes<GetLeaderBoardRankings, GetUserRankingView, LeaderBoardUserRankings,
                      LeaderBoardQueryFailed>();
  }
  {
    using namespace ::Networking::lobby;
    RegisterWireTypes<RegisterLobbyUser, GetLobbyGames, GetAllLobbyGames, CreateLobbyGame, JoinLobbyGame,
                      LeaveLobbyGame, StartLobbyGameEarly, UpdateLobbyGamePlayerMetadata, GetLobbyChat,
                      AddLobbyChat>();
  }
  {
    using namespace ::Networking::lobby::responses;
    RegisterWireTypes<LobbyUserRegistered, LobbyGameList, AllLobbyGameList, LobbyGameAdded, LobbyJoined,
                      LobbyJoinFailed, LobbyLeft, LobbyGameRemoved, LobbyGameStarted,
                      LobbyGamePlayerMetadataUpdated, LobbyChatMessages, LobbyChatMessageAdded>();
  }
  RegisterWireTypes<::Tessel::utils::localization::service::messages::outgoing::GetAllLocalizationReleases>();
  RegisterWireTypes<::Tessel::utils::localization::service::messages::incoming::AllLocalizationReleases>();
  {
    using namespace ::Tessel::messages;
    RegisterWireTypes<PBMMatchFound, PBMTurnReady, PBMGameEnded>();
  }
  RegisterWireTypes<::Networking::game::messages::pbm::PBMGameResigned>();
  {
    using namespace ::qiv::src::matchMaking::messages;
    RegisterWireTypes<ResignPBMGame, PlayPBMTurn, PBMTurnFinished, CancelPBMTurn, DismissPBMGame,
                      RequestPBMFriendMatch>();
  }
  {
    using namespace ::hfi::core::matchmaking::messages::incoming;
    RegisterWireTypes<MatchFound, MatchQueueEntered>();
  }
  RegisterWireTypes<::hfi::core::pushnotifications::messages::RegisterDeviceForPushNotifications>();
  {
    using namespace ::Networking::service;
    // GameSessionJoined and GameSessionLeft inherit the same fields from GameSessionPresence and
    // differ only in type, so each needs an entry of its own.
    RegisterWireTypes<JoinGameSession, ReJoinGameSession, GameSessionJoined, GameSessionLeft, JoinGameError,
                      AckMsg, PingMsg, PongMsg, LeaveWithoutResigningSession, ServerResign>();
  }
  {
    using namespace ::hfi::core::switchboard::messages;
    RegisterWireTypes<FeatureIsOpen, FeatureIsClosed, GetFeatureStatuses_v2, AllFeatureStatuses_v2>();
  }
  {
    using namespace ::hfi::core::deck;
    // DeckValidationDetail is listed in its own right, although it also travels inside the results
    // of DeckValidationResult.
    RegisterWireTypes<DeckValidationDetail, DeckValidationResult>();
  }
  // The base RewardDefinition has a protected constructor and cannot be created by itself, so the
  // concrete reward is listed.
  RegisterWireTypes<::products::rewards::NoReward>();
}
