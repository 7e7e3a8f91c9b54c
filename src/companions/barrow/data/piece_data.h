#pragma once

#include <string>

#include "companions/barrow/data/link.h"
#include "runtime/maths/color.h"

// What comes in the box. Here and in all authored records, words are text keys, `art` and the like are
// resource paths, and an `icon` is the name of a Material icon unless it says otherwise.

namespace barrow {

/// A colour that a file gives as "#RRGGBB".
struct HexColor : runtime::Color {
  static HexColor ReadJson(runtime::JsonReader& reader);
  void WriteJson(runtime::JsonWriter& writer) const;
};

/// One player colour.
struct PlayerPieceData {
  std::string ColorName() const;

  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  std::string key;
  HexColor color{runtime::Color::White()};
  HexColor bannerColor{runtime::Color::White()};
  std::string colorName;
  /// The figure, as it is shown on the board and everywhere else.
  std::string boardMeeple;
  HexColor cubeColor{runtime::Color::White()};
  /// The colour whose cubes stand for the threat when this colour plays alone.
  HexColor threatCubeColor{runtime::Color::White()};
};

struct ArtifactData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  std::string key;
  int points = 0;
  std::string artifactName;
  std::string art;
};

/// One side of a board module, or a part of the board that is always there.
struct BoardPieceData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  int id = 0;
  std::string key;
  std::string boardPieceName;
  /// Three wide by two high.
  std::string boardArt;
};

struct BoardModuleData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  Link<BoardPieceData> sideA;
  Link<BoardPieceData> sideB;
};

/// A mark that a campaign event leaves on a location.
struct BoardIconData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  std::string key;
  std::string icon;
};

/// A one-shot aid in a campaign encounter.
struct AllyData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  int id = 0;
  std::string key;
  std::string allyName;
  std::string infoText;
  std::string buttonText = "use.ally";
  std::string confirmationText;
  std::string confirmationTextTitle = "ally.confirmation.text.title";
  /// Both are square pictures: one for the bar, and one for the card.
  std::string icon;
  std::string image;
  /// A thing rather than a person: it goes on the second bar, and starts no tutorial.
  bool altLayout = false;
};

}  // namespace barrow
