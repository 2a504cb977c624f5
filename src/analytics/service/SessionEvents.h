#pragma once

#include "platform/core/Event.h"

namespace brinehold {

/// How the rest of the game hears that the player has left for the background, quit, or come back.
class SessionEvents {
public:
    /// Events can still be tracked while this is raised, and not again until `OnSessionCreated`.
    Event<> OnSessionEnding;
    Event<> OnSessionEnded;
    /// Raised on every return, also when the old session goes on. The session of the start is not announced.
    Event<> OnSessionCreated;

protected:
    /// Raises the three whenever `source` does, for as long as `owner` lives.
    void RelaySessionEvents(SessionEvents& source, const Owner& owner) {
        source.OnSessionEnding.Add(owner, [this] { OnSessionEnding.Raise(); });
        source.OnSessionEnded.Add(owner, [this] { OnSessionEnded.Raise(); });
        source.OnSessionCreated.Add(owner, [this] { OnSessionCreated.Raise(); });
    }
};

}  // namespace brinehold
