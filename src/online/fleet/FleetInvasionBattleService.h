#pragma once

namespace brinehold {

/// The server's side of a fleet invasion battle.
// TODO(online): everything.
class FleetInvasionBattleService {
public:
    int GetScore() const { return 0; }
    int WavesCompleted() const { return 0; }
    float GetTotalDamageReceived() const { return 0; }
    float GetTotalDamageDone() const { return 0; }
};

}  // namespace brinehold
