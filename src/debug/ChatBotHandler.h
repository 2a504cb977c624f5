#pragma once

#include <array>
#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class ChatService;

/// A make-believe chatterbox for testing the chat: it posts the release notes, in twelve languages, one line after
/// another into the global or the fleet channel, and leaves after ten minutes.
class ChatBotHandler : public Script {
public:
    static constexpr char NODE_NAME[] = "chat bot";
    static constexpr int MESSAGE_COUNT = 36;

    void SetAsGlobal() { global = true; }
    void SetAsFleet() { global = false; }

    /// Replaces any bot that runs.
    static Handle<ChatBotHandler> Create(bool toGlobal);
    /// Removes the bot that runs, if any.
    static void Clear();
    static Handle<ChatBotHandler> Current();

    static const std::array<std::string, MESSAGE_COUNT>& Messages();

protected:
    void Start() override;
    void Update() override;

private:
    void SendNextMessage();

    /// The lines in the order they are posted.
    const std::array<std::string, MESSAGE_COUNT>& msgs = Messages();
    float delayBetweenMessages = 0.8f;
    float timeLeft = 600;
    float nextMessageTime = 1;
    ChatService* chatService = nullptr;
    int currentIndex = 0;
    bool global = false;
};

}  // namespace brinehold
