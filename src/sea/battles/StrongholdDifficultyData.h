#pragma once

#include "platform/core/Ref.h"

namespace brinehold {

struct SkirmishData;

/// One of the battles that a stronghold offers.
// TODO(sea): every other field.
struct StrongholdDifficultyData {
    Ref<brinehold::SkirmishData> SkirmishData;
};

}  // namespace brinehold
