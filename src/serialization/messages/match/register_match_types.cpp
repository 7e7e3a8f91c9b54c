/*
 * Registers the wire types of match messages, one namespace at a time. Each block limits its
 * using-directive to its own braces, so the short names of one group cannot clash with those of
 * the next. The lists are written out by hand, so a new message type has to be added to one of
 * them to be registered here.
 */
#include "serialization/json/reflection_type_initializer.h"
#include "serialization/messages/match/client_actions.h"
#include "serialization/messages/match/effects.h"
#include "serialization/messages/match/game_state.h"
#include "serialization/messages/match/selection_answers.h"
#include "serialization/messages/match/selection_requests.h"
#include "serialization/messages/match/sequences.h"
#include "serialization/messages/match/target_information.h"
#include "serialization/messages/match/target_responses.h"
#include "serialization/messages/match/timers.h"

using runtime::RegisterWireTypes;

// The leading :: on the namespaces starts lookup at global scope, so a namespace of the same name
// nested in hfi::core::data cannot be picked instead.
void hfi::core::data::ReflectionTypeInitializer::registerMatchTypes() {
  {
    using namespace ::Networking::eventtriggers::clientactions;
    // ClientEventResponse is not listed: it is a plain record carried inside InstallEventResponse.
    RegisterWireTypes<InstallEventResponse, UninstallEventResponse, ShowPopup>();
  }
  {
    using namespace ::Tessel::messages::effect;
    // PlayFXUnit derives from FXUnitMessage but is declared in this namespace, so it belongs in
    // this block.
    RegisterWireTypes<EffectMessage, EffectPlayed, AIDelayEffect, CameraTransitionEffect, PlayFXUnit>();
  }
  {
    using namespace ::Networking::game::messages::effect;
    // Both are listed although DespawnFXUnit adds no fields, since only the type tells the two
    // apart.
    RegisterWireTypes<FXUnitMessage, DespawnFXUnit>();
  }
  RegisterWireTypes<AnimationDelayEffect, GameEffectMessage, GameLogMessage, AttributesReset,
                    ArchetypeCustomChoiceRequired, MulliganChoiceRequired, TargetInfo,
                    MultipleSelectionWithTargetsRequired, RevealDetailedEntityListTargetInformation>();
  {
    using namespace ::Tessel::messages;
    // SerializedEntity is absent because it is a plain record that travels inside
    // SerializedGameState.
    RegisterWireTypes<SerializedGameState, ActivePlayerSet, AttributeModified, EntityAdded, EntityDestroyed,
                      EntityIntroduced, EntityMoved, Shuffled, IdleResignFromGame>();
  }
  {
    using namespace ::Networking::selection::messages::outgoing;
    RegisterWireTypes<SelectionWithTargets, SelectionFinished>();
  }
  RegisterWireTypes<::hfi::core::match::messages::outgoing::GameCustomChoice>();
  {
    using namespace ::Networking::selection::messages;
    // This directive does not reach into the nested outgoing namespace, so that one needs its own
    // block above.
    RegisterWireTypes<CustomChoiceRequired, IntChoiceRequired, SelectionWithTargetsRequired>();
  }
  {
    using namespace ::Tessel::messages::sequence;
    RegisterWireTypes<StartSequence, SequenceMessage, StopSequence>();
  }
  {
    using namespace ::Networking::selection::targetinformation;
    RegisterWireTypes<CustomChoiceTargetInformation, EntityGroupingTargetInformation,
                      EntityListTargetInformation, RevealEntityListTargetInformation, XTargetInformation>();
  }
  {
    using namespace ::Networking::selection::targetresponse;
    RegisterWireTypes<EntityListTargetResponse, IntTargetResponse>();
  }
  {
    using namespace ::Tessel::messages::timer;
    RegisterWireTypes<SetTimer, SetSimultaneousTimer, ClearTimer, ClearSimultaneousTimer, DisplayTimer,
                      HideTimer>();
  }
}
