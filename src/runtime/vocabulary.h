#pragma once

// The words in which the whole app is written, usable without their namespace. Everything else of the
// runtime is included on its own and spelt with `runtime::`.

#include "runtime/core/event.h"
#include "runtime/core/exceptions.h"
#include "runtime/core/log.h"
#include "runtime/core/ordered_map.h"
#include "runtime/core/scope_exit.h"
#include "runtime/core/statics.h"
#include "runtime/core/time.h"
#include "runtime/core/transient.h"
#include "runtime/core/type_info.h"
#include "runtime/maths/color.h"
#include "runtime/maths/geometry.h"
#include "runtime/routines/waits.h"
#include "runtime/scene/scene_object.h"

namespace Log = runtime::Log;
namespace Time = runtime::Time;

using runtime::Event, runtime::Object, runtime::Ref, runtime::Subscription;
using runtime::OrderedMap, runtime::ScopeExit, runtime::Static, runtime::Transient;
using runtime::TypeInfo, runtime::TypeOf;

using runtime::ArgumentException, runtime::ArgumentNullException, runtime::FormatException,
    runtime::InvalidCastException, runtime::InvalidOperationException, runtime::KeyNotFoundException,
    runtime::MissingReferenceException, runtime::NotSupportedException, runtime::OutOfRangeException;

using runtime::Assemble, runtime::Destroy, runtime::DestroyImmediate, runtime::Instantiate;
using runtime::Component, runtime::ISceneObject, runtime::SceneObject, runtime::Transform;
using runtime::Inactive, runtime::Keep;

using runtime::NextFrame, runtime::StepThrough, runtime::WaitForEndOfFrame, runtime::WaitForFixedUpdate,
    runtime::WaitForSeconds, runtime::WaitForSecondsRealtime, runtime::WaitFrames, runtime::WaitUntil,
    runtime::WaitWhile;
using runtime::Routine, runtime::RoutineHandle, runtime::Yield;

using runtime::Bounds, runtime::Color, runtime::Matrix4, runtime::Quaternion, runtime::Ray, runtime::Rect,
    runtime::Vector2, runtime::Vector3, runtime::Vector4;
