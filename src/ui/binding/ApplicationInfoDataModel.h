#pragma once

#include <string>

#include "ui/binding/BindableProperty.h"

namespace brinehold {

/// What the loading screen says about the running game. It outlasts reloads.
class ApplicationInfoDataModel {
public:
    ApplicationInfoDataModel();

    BindableProperty<std::string> applicationVersion;
    /// The version of the game's data.
    BindableProperty<std::string> configurationVersion;
    BindableProperty<std::string> userId;
    /// A start-up task has failed.
    BindableProperty<bool> loadingError;
    /// The start failed because neither the save nor its backup could be read, not for want of a connection.
    BindableProperty<bool> damagedSave;
    /// The preferences were damaged past repair, and the start waits until the player has read that it goes on as a
    /// new player. The player's answer sets it back.
    BindableProperty<bool> lostPreferences;
    /// This version is older than the oldest that may still be played.
    BindableProperty<bool> forceUpdate;
};

}  // namespace brinehold
