#pragma once

// All of `SceneObjectUtil`.

#include "engine/scene/component_lookups.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/instantiation.h"
#include "engine/scene/interface_lookups.h"
