#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "app/base/constants/EventIds.h"
#include "app/base/events/IEventListener.h"

namespace brinehold::CloudSaveEvents {

/// The cloud save has settled: the progress is where it belongs.
inline constexpr std::array<const char*, 9> Finished = {
    Constants::EVENT_ON_INTERNET_RECONNECT,
    Constants::EVENT_ON_CLOUD_ATTACHED_ORVOID_SUCCESS,
    Constants::EVENT_ON_CLOUD_LINK_NEW_DEVICE_SUCCESS,
    Constants::EVENT_ON_CLOUD_SAVE_FOUND,
    Constants::EVENT_ON_CLOUD_CREATE_NEW_SAVE,
    Constants::EVENT_ON_CLOUD_SAVE_CORRUPTED,
    Constants::EVENT_ON_CLOUD_SAVE_LOADED,
    Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_SUCCESS,
    Constants::EVENT_ON_CLOUD_SAVE_SUCCESS,
};

/// The cloud save is at work.
inline constexpr std::array<const char*, 9> Working = {
    Constants::EVENT_ON_CLOUD_LOAD_LAST_TIME_SAVED_FOUND,
    Constants::EVENT_ON_CLOUD_SAVE_ALL_TO_CLOUD_INITIALIZED,
    Constants::EVENT_ON_CLOUD_SAVE_TO_CLOUD_INITIALIZED,
    Constants::EVENT_ON_CLOUD_LOAD_CLOUD_SAVE_INITIALIZED,
    Constants::EVENT_ON_CLOUD_ATTACH_ORVOID_INITIALIZED,
    Constants::EVENT_ON_CLOUD_LOAD_CATALOG_FROM_CLOUD_INITIALIZED,
    Constants::EVENT_ON_CLOUD_LOAD_LAST_TIME_SAVE_INITIALIZED,
    Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_INITIALIZED,
    Constants::EVENT_ON_CLOUD_ATTACH_NEW_DEVICE_INITIALIZED,
};

/// The device is offline or another one holds the save.
inline constexpr std::array<const char*, 2> Offline = {
    Constants::EVENT_ON_INTERNET_DISCONNECT,
    Constants::EVENT_ON_CLOUD_SWITCHED_TO_OTHER_DEVICE,
};

/// The failures, which carry a message.
inline constexpr std::array<const char*, 5> Failed = {
    Constants::EVENT_ON_CLOUD_FAILED_TO_CHECK_CLOUD_DATA,
    Constants::EVENT_ON_CLOUD_SAVE_FAIL,
    Constants::EVENT_ON_CLOUD_SAVE_FATAL_FAIL,
    Constants::EVENT_ON_CLOUD_LINK_NEW_DEVICE_FAIL,
    Constants::EVENT_ON_CLOUD_SAVE_FAILED_DOWNLOADING,
};

/// Subscribes `listener` to every event above that carries nothing, but `skipped`, and `failures` to the failures.
void SubscribeToAll(IEventListener<>& listener, IEventListener<std::string>& failures, std::string_view skipped = {});

template <std::size_t N>
bool Contains(const std::array<const char*, N>& events, std::string_view eventId) {
    return std::ranges::any_of(events, [eventId](const char* each) { return eventId == each; });
}

}  // namespace brinehold::CloudSaveEvents
