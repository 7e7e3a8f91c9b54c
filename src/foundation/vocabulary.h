#pragma once

// The runtime's vocabulary and the foundation's: results, commands and the service lookup.

#include "foundation/commands/command.h"
#include "foundation/commands/command_util.h"
#include "foundation/error_info.h"
#include "foundation/lookup/finder.h"
#include "runtime/vocabulary.h"

namespace CommandUtil = hfi::core::commands::CommandUtil;
namespace CoreErrors = hfi::core::CoreErrors;
namespace Finder = hfi::core::Finder;

using hfi::core::ErrorInfo;
using hfi::core::commands::Command, hfi::core::commands::Make;
using hfi::core::commands::Failable, hfi::core::commands::FailableCommand, hfi::core::commands::IFailable;
