#pragma once

#include <initializer_list>

#include "hub/screens/room/stage.h"

// What stands about in the room. Each is built on the origin of `spot`, an object of its own on a shelf.
namespace hub::room {

/// The pictures that the props print.
std::vector<Picture> PropPictures();
/// Lit, and one of the scene's few lights.
void BuildLamp(SceneObject& spot);
void BuildCandle(SceneObject& spot, float height);
void BuildClock(SceneObject& spot);
void BuildPlant(SceneObject& spot, Color pot);
/// Upright, from the origin to the right.
void BuildBooks(SceneObject& spot, std::initializer_list<Color> bindings);
/// Returns the spot on top of it.
SceneObject& BuildBookPile(SceneObject& spot, std::initializer_list<Color> bindings);
void BuildPawn(SceneObject& spot, Color color);
void BuildDie(SceneObject& spot, Color color, float turn);
void BuildHourglass(SceneObject& spot);
void BuildTrophy(SceneObject& spot);
/// Leans against the wall. Returns the middle of its face.
SceneObject& BuildFrame(SceneObject& spot, Vector2 size, MaterialPtr face);

}  // namespace hub::room
