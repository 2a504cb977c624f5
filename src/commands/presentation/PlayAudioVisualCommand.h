#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// "PLAY_AUDIO_VISUAL": only the effect and the sound, which the tail plays.
class PlayAudioVisualCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& /*run*/) override {}
};

}  // namespace brinehold
