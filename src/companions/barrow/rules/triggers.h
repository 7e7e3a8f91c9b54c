#pragma once

#include "companions/barrow/rules/ally_triggers.h"
#include "companions/barrow/rules/event_triggers.h"
#include "companions/barrow/rules/story_triggers.h"

namespace barrow {

/// Lets a chapter's file name each kind of rule by its class.
void RegisterTriggers();

}  // namespace barrow
