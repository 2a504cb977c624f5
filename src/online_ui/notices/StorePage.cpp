/*
 * Appends the application's identifier to the configured store address and opens the result.
 */
#include "online_ui/notices/StorePage.h"

#include "platform/device/Device.h"
#include "platform/device/Settings.h"

namespace brinehold::StorePage {

void Open() {
    Device::OpenUrl(Settings::Get("store.appDetailsUrl") + Settings::Get("application.identifier"));
}

}  // namespace brinehold::StorePage
