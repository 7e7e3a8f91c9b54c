/*
 * Makes the online module ready for use by entering its message types, its text styles for player
 * names and its screens with the runtime, the theme and the shell. It is all done from one
 * function, which the program calls.
 */
#include "online/online.h"

#include "online/broadcast/motd.h"
#include "online/broadcast/system_messages.h"
#include "online/challenges/challenge_messages.h"
#include "online/games/game_records.h"
#include "online/leaderboards/leaderboard_commands.h"
#include "online/matchmaking/queue_messages.h"
#include "online/screens/game_previews.h"
#include "online/screens/social_previews.h"
#include "runtime/text/markup.h"
#include "theme/palette.h"

namespace online {
namespace {

// The types are template arguments, so a new message is not picked up by itself: it has to be put
// in one of these lists.
void RegisterMessages() {
  using namespace qiv::challenges;
  using namespace qiv::src::matchMaking::messages;
  runtime::RegisterWireTypes<ReconnectableGame, ResignedFromGame>();
  runtime::RegisterWireTypes<QueueList, GetQueuesAccountIsIn, LeaveSpecificQueue, SpecificQueueLeft,
                             MatchQueuePlayerEntered>();
  runtime::RegisterWireTypes<GetMotd, Motd, NoMotdSet, SystemMessage, SystemMessageULB>();
  runtime::RegisterWireTypes<qiv::leaderboards::GetFriendRanks>();
  runtime::RegisterWireTypes<SyncChallenges, ResetChallenges, SyncChallengesSuccess>();
}

// A disabled player and an "ai" share the muted colour; only the italics tell them apart.
void DefinePlayerStyles() {
  runtime::DefineMarkupStyle("disabledplayer", {.color = theme::kLodge.muted});
  runtime::DefineMarkupStyle("ai", {.italic = true, .color = theme::kLodge.muted});
  runtime::DefineMarkupStyle("currentturnplayer", {.weight = 600, .color = theme::kLodge.accent});
}

}  // namespace

void Register() {
  RegisterMessages();
  DefinePlayerStyles();
  RegisterSocialScreens();
  RegisterGameScreens();
}

}  // namespace online
