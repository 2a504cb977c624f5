#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/TimeSpan.h"
#include "platform/inject/Injected.h"
#include "support/platform/driver/Driver.h"
#include "support/platform/driver/Installation.h"

namespace brinehold {

struct PlayerOptions {
    /// Runs before the game is composed, at every start: the place to override a service or to listen.
    Action<> prepare;
    /// Off for a test of the start-up itself. The constructor then returns before the first frame.
    bool waitForStart = true;
    /// Otherwise the opening story is put away at each start, without setting the tutorial off.
    bool watchesIntro = false;
    InstallationOptions installation;
};

/// Somebody with the whole game on their device. It is running, on its first level, when the constructor returns.
///
/// A command that fails where the command system only logs it fails the test, unless `expectsFailedCommands` is set.
class Player : public Driver {
public:
    explicit Player(const PlayerOptions& options = {});
    /// A second player on the first one's backend and clock, to be destroyed before the first.
    explicit Player(Player& first, const PlayerOptions& options = {});
    ~Player();

    /// A service of this player's game. Ask again after a restart.
    template <class T>
    T& Get() const {
        MakeCurrent();
        return *Injected<T>();
    }

    bool HasStarted() const;
    /// Waits until the start-up has finished and the systems have run once. Throws, with the reason, if it fails.
    /// A legal notice on the way is accepted with a tap.
    void WaitUntilStarted();
    /// Both wait for the game to be running again. `Driver::Restart` does not.
    void Restart(TimeSpan closedFor = {});
    void Reload();

    /// Lets the starter pack's offer run out through the player's record, and saves it, so that a pirate level of 3
    /// or more opens no offer over what a test is doing.
    void PassStarterPackOffer();
    /// Runs a command of the game's own table, as a chapter or a tutorial would, for a test that starts past the
    /// chapter that runs it: `RunCommand("ui_enable_pvp_hud")`.
    void RunCommand(const std::string& commandId);
    /// Puts away each level-up popup as it comes, as a player does, until none has come for two seconds.
    void PutTheLevelUpsAway();

    bool expectsFailedCommands = false;

private:
    bool watchesIntro;
};

}  // namespace brinehold
