/*
 * Opens a support page in the browser and reports back to a script found by its node's name. Show
 * needs an earlier Install, whose configuration also names that node. Asking for the unread count
 * needs no installation, but goes unanswered without a receiver.
 */
#include "platform/vendors/SupportDesk.h"

#include <utility>

#include "platform/async/Routine.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/scene/Scene.h"

namespace brinehold {

void SupportDesk::Install(const std::string& apiKey, const std::string& domain, const std::string& appId,
                          VariantMap config) {
    if (apiKey.empty() || domain.empty() || appId.empty()) {
        throw ArgumentError("The support desk needs an API key, a domain and an app id");
    }
    installation = std::move(config);
}

void SupportDesk::ShowFAQs(VariantMap config) {
    Show("#questions", std::move(config));
}

void SupportDesk::ShowConversation(VariantMap config) {
    Show("#contact", std::move(config));
}

void SupportDesk::RequestUnreadMessagesCount(bool /*fetchFromServer*/) {
    // The receiver and the count are read when the answer is due, so a change made in the meantime
    // is what gets reported.
    CallNextFrame(this, [this] {
        if (const Handle<ISupportDeskReceiver> receiver = Receiver()) {
            receiver->didReceiveUnreadMessagesCount(ToText(unreadMessages));
        }
    });
}

void SupportDesk::Show(const std::string& section, VariantMap config) {
    // Checked before anything is stored, so a refused call leaves the last screen's configuration
    // as it was.
    if (!installation) {
        throw InvalidOperationError("The support desk is not installed");
    }
    shownWith = std::move(config);
    Device::OpenUrl(Settings::Get("support.url") + section);
    CallNextFrame(this, [this] {
        if (const Handle<ISupportDeskReceiver> receiver = Receiver()) {
            receiver->helpshiftSessionEnded();
        }
    });
}

Handle<ISupportDeskReceiver> SupportDesk::Receiver() const {
    // Searched anew for each answer, so the node may be replaced between calls.
    const Handle<Node> node = installation ? Scene::Find(installation->GetOr(ReceiverNameKey).ToString()) : nullptr;
    return node ? node->GetScript<ISupportDeskReceiver>() : nullptr;
}

}  // namespace brinehold
