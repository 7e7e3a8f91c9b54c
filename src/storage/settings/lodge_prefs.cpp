/*
 * Defines the registry's constructor and destructor, and hands out the instance that
 * runtime::Static holds.
 */
#include "storage/settings/lodge_prefs.h"

#include "runtime/core/statics.h"

LodgePrefsRegistry::LodgePrefsRegistry() = default;
LodgePrefsRegistry::~LodgePrefsRegistry() = default;

LodgePrefsRegistry& LodgePrefs() { return runtime::Static<LodgePrefsRegistry>(); }
