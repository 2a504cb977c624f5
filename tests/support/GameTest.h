#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Lifetime.h"
#include "support/Player.h"
#include "support/platform/ReportWatcher.h"

namespace brinehold {

/// The fixture of tests that need the whole game: a new player on their first level, with the shipped content and the
/// local backend. Call the game's services through `Get`, or play it through `player`.
class GameTest : public testing::Test, public virtual LifetimeOwner {
protected:
    explicit GameTest(const PlayerOptions& options = {}) : player(options) {}

    template <class T>
    T& Get() const {
        return player.Get<T>();
    }

    Player player;
    ReportWatcher& reports = player.reports;
};

}  // namespace brinehold
