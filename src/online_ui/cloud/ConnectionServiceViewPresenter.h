/*
 * Declares a row that holds one social connection at a time and shows it in one of two states,
 * connected or connect, each with its own button and no-internet mark. Setup hands over the
 * connection and disabling the row drops it, so a pooled row can serve a different log-in next
 * time.
 */
#pragma once

#include "accounts/social/ISocialConnection.h"
#include "app/base/events/IEventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

// Forward declarations are enough here, because these types appear only as Injected arguments or
// behind references; the source file includes the full headers.
class CancellationTokenService;
class CloudService;
class CloudSystem;
class GUIService;
class SpriteAtlasService;
struct OrvoAccountLinkGlobalAuthIdErrorEventArgs;
struct OrvoAccountLinkGlobalAuthIdEventArgs;

/// One social log-in in the cloud settings: connect it to keep the progress in the cloud, or let it go. Linking a
/// log-in of another game account carries the whole game over to that account's save.
class ConnectionServiceViewPresenter : public Script,
                                       public IEventListener<>,
                                       public IEventListener<SocialProviderConnectionEventData> {
public:
    // Accepts null, and may be called again to show another connection.
    void Setup(const Ref<ISocialConnection>& connection);
    void Connect();
    void Disconnect();
    void SetInternetState(bool connected);

    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const SocialProviderConnectionEventData& value) override;

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowState();
    /// Without a network the buttons say so instead.
    bool CanReachProvider();
    bool IsMine(const std::string& provider) const;
    void OnLinkSucceeded(const OrvoAccountLinkGlobalAuthIdEventArgs& args);
    void OnLinkFailed(const OrvoAccountLinkGlobalAuthIdErrorEventArgs& args);
    // Runs only after the active tokens have been cancelled without an error.
    void SwapAccount();
    // The shared end of a failed swap: it logs out both the social connection and the game
    // account.
    void OnSwapFailed();

    Child<Image> iconImage{this, "iconImage"};
    Child<Text> nameText{this, "nameText"};
    Child<Node> connectedState{this, "connectedState"};
    Child<Text> nicknameText{this, "nicknameText"};
    Child<Button> connectedButton{this, "connectedButton"};
    Child<Node> connectedNoInternetMark{this, "connectedNoInternetMark"};
    Child<Node> connectState{this, "connectState"};
    Child<Text> connectText{this, "connectText"};
    Child<Button> connectButton{this, "connectButton"};
    Child<Node> connectNoInternetMark{this, "connectNoInternetMark"};
    Injected<CancellationTokenService> cancellationTokenService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<CloudService> cloudService;
    Injected<CloudSystem> cloudSystem;
    Injected<GUIService> guiService;
    // Null before Setup and again after OnDisable, so code reached from a click, an event or a
    // continuation must check it first.
    Ref<ISocialConnection> socialConnection;
    // Bounds the continuations of an account swap, which capture this row.
    Lifetime swap;
};

}  // namespace brinehold
