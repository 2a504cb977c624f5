#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

class TutorialActionHandler;

/// Runs one tutorial at a time, led by the triggers that the whole game sends.
// TODO(progression): everything.
class TutorialService : public virtual ISystem {
public:
    bool IsTutorialActive() const { return false; }
    void Notify(const std::string& /*trigger*/) {}
    void AddActionHandler(Ref<TutorialActionHandler> /*handler*/) {}
};

}  // namespace brinehold
