#include "sea_ui/joystick/JoystickHUD.h"

namespace brinehold {

REGISTER_SCRIPT(JoystickHUD);

void JoystickHUD::Show(bool shown) {
    if (const Handle<Node> content = GetNode().Find("content")) {
        content->SetActive(shown);
    }
}

}  // namespace brinehold
