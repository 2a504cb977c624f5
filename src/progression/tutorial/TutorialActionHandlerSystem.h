#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "progression/tutorial/TutorialActionHandler.h"

namespace brinehold {

class GestureService;

/// Carries out the actions of tutorial steps.
// TODO(progression): everything.
class TutorialActionHandlerSystem : public TutorialActionHandler {
public:
    std::vector<Ref<GestureService>> gestureServices;
};

}  // namespace brinehold
