/*
 * Starts a driven game through a composer callback, waits for its start-up to end, and on
 * destruction turns a logged command failure into a test failure. Both constructors, unless told
 * not to wait, and both ways of starting again end in the same wait, which accepts the legal
 * notice, throws on a loading error and puts the intro away. The other helpers work on the running
 * game through services that are looked up at each call.
 */
#include "support/Player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/TimeService.h"
#include "app/composition/ComposeGame.h"
#include "app/startup/BootstrapService.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/loader/DataLoader.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Application.h"
#include "support/LegalNotice.h"
#include "support/platform/driver/DriverError.h"
#include "ui/binding/ApplicationInfoDataModel.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/intro_tutorial_panel.h"

namespace brinehold {

namespace {

Action<> Composer(const PlayerOptions& options) {
    // The callback is copied out of the options, because the composer runs again at later starts,
    // when the caller's options may be gone.
    return [prepare = options.prepare] {
        // Cleared before `prepare` runs, so that a test can still set a pace of its own there.
        Slot<DataLoaderPace>().pausePerTable = {};
        Invoke(prepare);
        ComposeGame();
    };
}

}  // namespace

Player::Player(const PlayerOptions& options)
    : Driver(Composer(options), options.installation), watchesIntro(options.watchesIntro) {
    if (options.waitForStart) {
        WaitUntilStarted();
    }
}

Player::Player(Player& first, const PlayerOptions& options)
    : Driver(Composer(options), first, options.installation), watchesIntro(options.watchesIntro) {
    if (options.waitForStart) {
        WaitUntilStarted();
    }
}

Player::~Player() {
    if (!expectsFailedCommands && reports.Logged(CommandSystem::FailureLogPrefix)) {
        ADD_FAILURE() << "A command failed. Its line in the log begins with " << CommandSystem::FailureLogPrefix;
    }
}

bool Player::HasStarted() const {
    return Get<BootstrapService>().HasFinished();
}

void Player::WaitUntilStarted() {
    const auto failed = [this] { return Get<ApplicationInfoDataModel>().loadingError.Value(); };
    const auto hasEnded = [&] { return HasStarted() || failed(); };
    // The first wait also ends on a failure, so a broken start-up is reported below with its log
    // instead of running into a timeout.
    WaitUntil("the start-up to end or ask", [&] { return hasEnded() || Sees(LegalNoticeButton); });
    if (!hasEnded()) {
        Tap(LegalNoticeButton);
        WaitUntil("the start-up to end", hasEnded);
    }
    if (failed()) {
        throw DriverError(fmt::format("The start-up failed: {}", fmt::join(reports.TakeAll(), "\n")));
    }
    if (!watchesIntro) {
        Get<GUIService>().ClosePanelView(Constants::PANEL_ID_TUTORIAL_INTRO);
    }
    Step();
}

void Player::Restart(TimeSpan closedFor) {
    Driver::Restart(closedFor);
    WaitUntilStarted();
}

void Player::Reload() {
    // The dispatch names no player, so this one's game has to be current before the event goes
    // out.
    MakeCurrent();
    EventDispatcherService<>::Dispatch(Constants::EVENT_RELOAD_GAME);
    WaitUntilStarted();
}

void Player::PassStarterPackOffer() {
    Get<RuntimePlayerDataService>().GetRuntimePlayerData()->starterPackEndTime = Get<TimeService>().GetServerTime();
    Get<DatabaseService>().Flush();
}

void Player::PutTheLevelUpsAway() {
    // Four looks in a row, half a second apart, must find no popup. One found at the third look
    // sets the count from 2 back to 0, so four more quiet looks are needed.
    for (int quiet = 0; quiet < 4;) {
        Wait(0.5);
        if (Sees("pirate_levelUp_dialog/closeButton")) {
            Tap("pirate_levelUp_dialog/closeButton");
            quiet = 0;
        } else {
            ++quiet;
        }
    }
}

void Player::RunCommand(const std::string& commandId) {
    const Ref<CommandData> command = Get<DataProviderSystem>().GetCommandData(commandId);
    if (!command) {
        throw DriverError("no command " + commandId + " in the table");
    }
    Get<CommandSystem>().Execute({}, command, nullptr);
}

}  // namespace brinehold
