#pragma once

#include <optional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Variant.h"

namespace brinehold {

/// A script that the support desk calls, on the main thread.
class ISupportDeskReceiver : public virtual LifetimeOwner {
public:
    virtual void didReceiveUnreadMessagesCount(const std::string& count) = 0;
    virtual void helpshiftSessionEnded() = 0;
};

/// The support desk's side, as a slot. Its screens are a page of the backend, shown in the player's browser. What the
/// game says about the player is only noted, and is not put into the address.
class SupportDesk : public LifetimeOwner {
public:
    static constexpr char ReceiverNameKey[] = "receiverName";
    static constexpr char InAppNotificationKey[] = "enableInAppNotification";
    static constexpr char FallbackLanguageKey[] = "enableDefaultFallbackLanguage";
    static constexpr char CustomMetadataKey[] = "hs-custom-metadata";

    /// The configuration names the scene node that carries the receiver. Throws `ArgumentError` for an empty text.
    void Install(const std::string& apiKey, const std::string& domain, const std::string& appId, VariantMap config);
    /// The browser does not tell when a page is closed, so each session ends in the next frame.
    void ShowFAQs(VariantMap config);
    void ShowConversation(VariantMap config);
    /// Answers in the next frame.
    void RequestUnreadMessagesCount(bool fetchFromServer);

    /// The configuration of the last screen.
    const VariantMap& ShownWith() const { return shownWith; }

    /// What the desk will answer.
    int unreadMessages = 0;

private:
    void Show(const std::string& section, VariantMap config);
    Handle<ISupportDeskReceiver> Receiver() const;

    std::optional<VariantMap> installation;
    VariantMap shownWith;
};

}  // namespace brinehold
