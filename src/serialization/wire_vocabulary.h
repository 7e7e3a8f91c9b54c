#pragma once

// What the declaration of a wire message or record needs, unqualified.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ids/ids.h"
#include "runtime/json/members.h"
#include "serialization/json/network_message_event.h"
#include "serialization/json/text_forms.h"

using runtime::JsonMessage;
using runtime::JsonValue;
using runtime::MemberList;
using runtime::OrderedMap;
using runtime::StringMap;
using runtime::TypeHinted;
using runtime::WireObject;
using Tessel::json::events::HFIEvent;
using Tessel::json::events::NetworkMessageEvent;
using Tessel::utils::ids::AbilityID;
using Tessel::utils::ids::AccountID;
using Tessel::utils::ids::ArchetypeID;
using Tessel::utils::ids::ClientEventResponseID;
using Tessel::utils::ids::EntityID;
using Tessel::utils::ids::GameID;
using Tessel::utils::ids::PopupID;
using Tessel::utils::ids::SequenceID;
using Tessel::utils::ids::TimerID;
using Tessel::utils::localization::LocalizableText;
using Tessel::utils::localization::LocalizableTextVariables;
