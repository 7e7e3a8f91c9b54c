/*
 * Gives callers one shared, modifiable set of scene names.
 */
#include "shell/lodge_scenes.h"

#include "runtime/core/statics.h"

LodgeSceneNames& LodgeScenes() { return runtime::Static<LodgeSceneNames>(); }
