#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/propagation/managed_data.h"
#include "platform/vocabulary.h"
#include "shell/vocabulary.h"

namespace runtime {
class Button;
class Label;
}  // namespace runtime

namespace qiv::src::menus::friendList {

/// The friends who are to be asked to a match.
class CreateFriendGameData : public boardgames::wicker::data::ManagedDataComponent {
 public:
  static constexpr int Length = 3;
  using Slot = std::optional<RosterEntry>;
  using Slots = std::array<Slot, Length>;

  void Init(Slots value);
  const Slot& operator[](int index) const { return slots.at(index); }
  /// An index that is no slot's is logged and ignored.
  void Set(int index, Slot occupant);

  /// In the order of their slots.
  std::vector<RosterEntry> Occupants() const;
  bool AnySlotsOccupied() const { return !Occupants().empty(); }

 private:
  Slots slots;
};

/// Gathers friends for a match, and asks the game service to start it.
class CreateFriendGame : public DialogRenderer {
 public:
  void Init(CreateFriendGameData::Slots setup);

  void Event_SelectFriend(int slot);
  void Event_RemoveFriend(int slot) { updateSlot(slot, std::nullopt); }
  void SendChallenge();
  /// To the friends list.
  void Back() { CommandUtil::Execute(showFriendsList()); }

  Ref<runtime::Button> createGameButton;
  std::string Client;

 private:
  void addDataToModel(DataComposition& composition) override;
  CreateFriendGameData& data();
  void updateSlot(int slot, CreateFriendGameData::Slot occupant);
  void updateButton();
  Routine sendChallenge();
  Routine showFriendsList();

  Transient<std::shared_ptr<CreateFriendGameData>> gameData;
};

/// Shows who is in one slot.
class CreateFriendGameSlot : public boardgames::wicker::data::ManagedDataObserver<CreateFriendGameData> {
 public:
  int slotNumber = 0;
  Ref<runtime::Label> nameLabel;
  Ref<SceneObject> removeButton;
  /// A text key.
  std::string emptyNameText;
  Color screenNameColor = Color::White();
  Color emptyColor{0.5F, 0.5F, 0.5F, 1};

 private:
  void dirtyUpdate() override;
};

}  // namespace qiv::src::menus::friendList
