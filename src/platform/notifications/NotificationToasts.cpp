/*
 * Shows queued toasts one at a time through a single routine, which Show starts when none is
 * running and which ends once the queue is empty.
 */
#include "platform/notifications/NotificationToasts.h"

#include "platform/async/Waits.h"
#include "platform/core/Lists.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {
namespace {

constexpr char ToastTemplate[] = "scene/notification_toast";

class NotificationToastView : public Script {
public:
    void Setup(const NotificationToasts::Toast& toast) {
        title->SetText(toast.title);
        body->SetText(toast.text);
        // Without a sprite of that name the template's own icon stays.
        if (const Ref<Sprite> sprite = Sprites::Find(toast.icon)) {
            icon->SetSprite(sprite);
        }
    }

    Setting<float> duration{this, "duration"};

private:
    Child<Text> title{this, "title"};
    Child<Text> body{this, "body"};
    Child<Image> icon{this, "icon"};
};

}  // namespace

REGISTER_SCRIPT(NotificationToastView);

void NotificationToasts::Show(const Toast& toast) {
    if (!Lists::Contains(waiting, toast)) {
        waiting.push_back(toast);
    }
    if (!showing.IsRunning()) {
        showing = StartRoutine(this, ShowWaiting());
    }
}

Routine NotificationToasts::ShowWaiting() {
    while (!waiting.empty()) {
        const auto view = Templates::Instantiate<NotificationToastView>(ToastTemplate);
        view->Setup(waiting.front());
        co_await WaitRealSeconds(view->duration);
        view->GetNode().Destroy();
        // Removed only now, so that Show still finds the toast in the queue while it is on screen
        // and does not add an equal one.
        waiting.pop_front();
    }
}

}  // namespace brinehold
