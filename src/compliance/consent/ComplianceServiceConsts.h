#pragma once

#include <functional>

#include "platform/async/Task.h"

// TODO(compliance): the other constants.
namespace brinehold::ComplianceServiceConsts {

/// Erases the player's data from the device at once. The task ends, within a time-out, with whether their data in the
/// cloud is gone too; only then may the player be told that everything was deleted.
using DeleteDataFromDevice = std::function<Task<bool>()>;

}  // namespace brinehold::ComplianceServiceConsts
