/*
 * Loads settings, atlases and template addresses in the constructor, then parses the JSON assets
 * on a second thread whose outcome is held in a future.
 */
#include "platform/engine/ContentCheck.h"

#include "platform/core/Application.h"
#include "platform/device/Assets.h"
#include "platform/device/Settings.h"
#include "platform/json/JsonValue.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Templates.h"

namespace brinehold {

ContentCheck::ContentCheck() {
    Settings::Load();
    Sprites::Atlases();
    Templates::Addresses();
    jsonFiles = std::async(std::launch::async, [application = &Application::Current()] {
        Application::SetCurrent(application);
        for (const std::string& address : Assets::List("", ".json")) {
            JsonValue::Parse(Assets::Read(address), address);
        }
    });
}

void ContentCheck::Finish() {
    // Rethrows what the thread threw. It also empties the future, so this may be called only once.
    jsonFiles.get();
}

}  // namespace brinehold
