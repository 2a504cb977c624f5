#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class HUD_Service;

/// A card of the battle's screen that a ship of the fight may sail under, such as a stronghold's challenges: while one
/// does, the card fades until she shows through it, and it comes back once she has sailed out. It goes on taking
/// touches, so that the plates of ships beneath still step out below it.
class SeeThroughOverShips : public Script {
public:
    /// How much of the card still shows over a ship.
    static constexpr float SeeThroughAlpha = 0.35f;
    /// How long it takes to fade or come back whole, in seconds of real time.
    static constexpr float FadeSeconds = 0.25f;

    /// Whether a ship or fort of the fight lies under it now.
    bool IsOverAShip();

private:
    void Update() override;

    Injected<HUD_Service> hudService;
};

}  // namespace brinehold
