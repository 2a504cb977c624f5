#include "platform/engine/ContentCheck.h"

#include "platform/device/Assets.h"
#include "platform/device/Settings.h"
#include "platform/json/JsonValue.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Templates.h"

namespace brinehold {

void CheckContent() {
    Settings::Load();
    Sprites::Atlases();
    Templates::Addresses();
    for (const std::string& address : Assets::List("", ".json")) {
        JsonValue::Parse(Assets::Read(address), address);
    }
}

}  // namespace brinehold
