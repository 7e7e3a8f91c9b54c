/*
 * Registers the rule classes with the runtime's JSON wire types in three calls, one each for the
 * ally, event and story triggers.
 */
#include "companions/barrow/rules/triggers.h"

#include "runtime/json/wire_types.h"

namespace barrow {

// A trigger class has to stand in one of these lists before a chapter's file can name it, so a new
// class needs an entry here too.
void RegisterTriggers() {
  using runtime::RegisterWireTypes;
  RegisterWireTypes<TriggerAddAlly, TriggerAddAllyIfEventCompleted, TriggerAddSelectedAllyIfEventsCompleted,
                    TriggerSelectAlly>();
  RegisterWireTypes<TriggerActiveOnStartup, TriggerAddEvents, TriggerRemoveEvent, TriggerEnableInLocation,
                    TriggerDisabledIfEventIncomplete, TriggerDisabledIfHacked,
                    TriggerEnabledIfBeaconPlanted>();
  RegisterWireTypes<TriggerDisplayMessage, TriggerDisplayMessageInLocation,
                    TriggerDisplayLocationBasedMessage, TriggerDisplayBoardIcon, TriggerHackDataPort,
                    TriggerPlantBeacon, TriggerAddArtifacts, TriggerSetPlayerValue,
                    TriggerCompleteEncounter>();
}

}  // namespace barrow
