/*
 * Types text into a label through a routine, of which at most one is kept at a time. Init has to
 * come before SetText, which starts the routine through the services.
 */
#include "ui/widgets/TextTypingCarouselView.h"

#include <utility>

#include "app/base/routines/IRoutineService.h"
#include "commands/logic/IGameServices.h"
#include "platform/core/Strings.h"

namespace brinehold {

REGISTER_SCRIPT(TextTypingCarouselView);

void TextTypingCarouselView::Init(Ref<IGameServices> gameServices) {
    services = std::move(gameServices);
}

Ref<IAsyncRoutine<>> TextTypingCarouselView::SetText(std::string text) {
    // Ends the earlier routine first, so that two never write to the same label.
    Stop();
    routine = services->RoutineService().StartAsyncRoutine(Type(std::move(text)));
    return routine;
}

void TextTypingCarouselView::Stop() {
    if (routine) {
        services->RoutineService().StopRoutine(std::exchange(routine, nullptr)->Routine());
    }
}

Routine TextTypingCarouselView::Type(std::string labelText) {
    label->SetText("");
    // Cutting by code points keeps a letter of several bytes, such as é, from being split.
    const std::u32string letters = Strings::ToCodePoints(labelText);
    for (std::size_t shown = 1; shown <= letters.size(); ++shown) {
        co_await WaitSeconds(newLetterAppearTime);
        label->SetText(Strings::FromCodePoints(letters.substr(0, shown)));
    }
    // With the default times, five letters take about 1 second to type and then rest for 3.
    co_await WaitSeconds(carouselIdleTime);
    // Clears the handle, so a later Stop leaves the finished routine alone.
    routine = nullptr;
}

}  // namespace brinehold
