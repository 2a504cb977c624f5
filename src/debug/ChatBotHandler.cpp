/*
 * Runs a scripted chat poster on a scene node of its own, with at most one registered at a time.
 * Create removes the previous bot, builds the node, picks the channel and stores the handle in a
 * slot that Current and Clear read. From then on the script drives itself: Start fetches the chat
 * service, and Update counts down one timer to the next line and another to the end of the bot's
 * life.
 */
#include "debug/ChatBotHandler.h"

#include "online/chat/ChatService.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/scene/Node.h"

namespace brinehold {

namespace {

struct RunningBot {
    Handle<ChatBotHandler> bot;
};

}  // namespace

const std::array<std::string, ChatBotHandler::MESSAGE_COUNT>& ChatBotHandler::Messages() {
    // Built once and kept for the whole run, so the reference that each bot holds in msgs stays
    // valid.
    static const std::array<std::string, MESSAGE_COUNT> messages = {
        "We've added 10 NEW LEVELS for you to enjoy!",
        " Stay tuned for more fun events that will bring you wonderful creatures.",
        " Includes minor bug fixes and improvements.",
        " Wir haben 10 NEUE LEVEL für euch hinzugefügt!",
        " Bleibt dran für weitere lustige Events mit wundervollen Kreaturen.",
        " Enthält kleinere Fehlerbehebungen und Verbesserungen.",
        " ¡Hemos añadido 10 NIVELES NUEVOS para que los disfrutes!",
        " Atento a más eventos divertidos que te traerán criaturas maravillosas.",
        " Incluye pequeñas correcciones de errores y mejoras.",
        " Nous avons ajouté 10 NOUVEAUX NIVEAUX pour vous !",
        " Restez à l'écoute pour d'autres événements amusants avec de merveilleuses créatures.",
        " Comprend des corrections de bugs mineurs et des améliorations.",
        " Abbiamo aggiunto 10 NUOVI LIVELLI da goderti!",
        " Resta sintonizzato per altri eventi divertenti con creature meravigliose.",
        " Include piccole correzioni di bug e miglioramenti.",
        " 10の新しいレベルを追加しました！",
        " 素敵な生き物が登場する楽しいイベントをお楽しみに。",
        " 軽微なバグ修正と改善が含まれます。",
        " 즐길 수 있는 새로운 레벨 10개가 추가되었습니다!",
        " 멋진 생물이 등장하는 즐거운 이벤트를 기대해 주세요.",
        " 사소한 버그 수정 및 개선 사항이 포함되어 있습니다.",
        " We hebben 10 NIEUWE LEVELS toegevoegd!",
        " Blijf op de hoogte voor meer leuke evenementen met prachtige wezens.",
        " Bevat kleine bugfixes en verbeteringen.",
        " Adicionamos 10 NOVOS NÍVEIS para você curtir!",
        " Fique ligado em mais eventos divertidos com criaturas maravilhosas.",
        " Inclui pequenas correções de erros e melhorias.",
        " Мы добавили 10 НОВЫХ УРОВНЕЙ!",
        " Следите за новыми весёлыми событиями с чудесными существами.",
        " Содержит мелкие исправления ошибок и улучшения.",
        " Keyfini çıkarman için 10 YENİ SEVİYE ekledik!",
        " Harika yaratıklar getirecek eğlenceli etkinlikler için takipte kal.",
        " Küçük hata düzeltmeleri ve iyileştirmeler içerir.",
        " 我们新增了10个关卡，快来体验吧！",
        " 敬请期待更多带来奇妙生物的有趣活动。",
        " 包含一些小错误修复和改进。",
    };
    return messages;
}

Handle<ChatBotHandler> ChatBotHandler::Create(bool toGlobal) {
    // Clearing comes first, because the slot has room for one handle and would otherwise lose
    // track of the older bot.
    Clear();
    const Handle<Node> node = Node::Create(NODE_NAME);
    const Handle<ChatBotHandler> bot = node->AddScript<ChatBotHandler>();
    if (toGlobal) {
        bot->SetAsGlobal();
    } else {
        bot->SetAsFleet();
    }
    Slot<RunningBot>().bot = bot;
    return bot;
}

void ChatBotHandler::Clear() {
    if (const Handle<ChatBotHandler> bot = Current()) {
        // The whole node goes, not just the script, since Create made it for this bot alone.
        bot->GetNode().Destroy();
    }
    Slot<RunningBot>().bot = nullptr;
}

Handle<ChatBotHandler> ChatBotHandler::Current() {
    return Slot<RunningBot>().bot;
}

void ChatBotHandler::Start() {
    chatService = Injected<ChatService>().Get();
}

void ChatBotHandler::Update() {
    nextMessageTime -= Time::DeltaTime();
    if (nextMessageTime <= 0) {
        // Without a connection the turn passes but currentIndex stays, so the same line is tried
        // again 0.8 seconds later.
        const bool connected = chatService && (global ? chatService->IsConnectedToGlobalChannel()
                                                      : chatService->IsConnectedToFleetChannel());
        if (connected) {
            SendNextMessage();
        }
        // The delay is set afresh, not added to the remainder, so a long frame yields one line and
        // no burst: at 0.02 left, a frame of 0.05 gives -0.03, then 0.8.
        nextMessageTime = delayBetweenMessages;
    }
    // Lifetime runs down whether or not anything could be posted.
    timeLeft -= Time::DeltaTime();
    if (timeLeft <= 0) {
        GetNode().Destroy();
    }
}

void ChatBotHandler::SendNextMessage() {
    if (!chatService) {
        return;
    }
    // Wraps after the last line: at index 35 the test is 36 > 36 and the line is sent, at 36 it is
    // 37 > 36 and the index returns to 0.
    if (currentIndex + 1 > std::ssize(msgs)) {
        currentIndex = 0;
    }
    // Nobody waits for the answer: a bot that fails to post simply goes on to its next line.
    const std::string& text = msgs.at(currentIndex);
    if (global) {
        chatService->SendGlobalMessage(text);
    } else {
        chatService->SendFleetMessage(text);
    }
    ++currentIndex;
}

}  // namespace brinehold
