#pragma once

#include <string>

#include "app/base/routines/AsyncRoutine.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class IGameServices;

/// Types a text out letter by letter and then rests. Its owner gives it the next one when the routine completes.
class TextTypingCarouselView : public Script {
public:
    void Init(Ref<IGameServices> gameServices);
    /// A text that is still being typed is dropped, and its routine never completes.
    Ref<IAsyncRoutine<>> SetText(std::string text);
    /// Drops the text under way; its routine never completes.
    void Stop();

    Ref<IGameServices> services;

private:
    Routine Type(std::string labelText);

    Child<Text> label{this, "label"};
    Setting<float> newLetterAppearTime{this, "newLetterAppearTime", 0.2f};
    Setting<float> carouselIdleTime{this, "carouselIdleTime", 3};
    Ref<IAsyncRoutine<>> routine;
};

}  // namespace brinehold
