#pragma once

#include <optional>
#include <string>

#include "data/records/common/FloatRange.h"
#include "data/records/common/TableRoot.h"
#include "data/records/enums/AudioExecutionType.h"
#include "data/records/enums/AudioLevelType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A sound or a piece of music.
struct AudioData {
    std::string id;
    /// The clip, by its id in the asset manifest.
    std::string assetId;
    /// The source that plays it. Tables call it "template".
    std::string viewTemplate;
    AudioExecutionType executionType = AudioExecutionType::BGM;
    AudioLevelType levelType = AudioLevelType::World;
    /// Drawn each time it plays; 1 when absent.
    std::optional<FloatRange> volumeRange;
    /// Drawn each time it plays; 1 when absent.
    std::optional<FloatRange> pitchRange;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    bool loop = false;

    JSON_RECORD(AudioData, id, assetId, (viewTemplate, "template"), executionType, levelType, volumeRange, pitchRange,
                fadeInDuration, fadeOutDuration, loop);
};

TABLE_ROOT(AudioDataRoot, AudioData);

}  // namespace brinehold
