#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class SpriteAtlasService;
struct MailTemplateData;
struct RuntimePlayerMessageData;

/// One letter in the mailbox's list. A tap opens it.
class MailComponentViewPresenter : public Script {
public:
    void Setup(const Ref<RuntimePlayerMessageData>& messageData);

private:
    void Awake() override;
    void OpenLetter();
    /// "Inside: ..." with the names of what the letter encloses; empty when it names nothing.
    std::string Contents(const MailTemplateData& letter) const;

    Child<Button> button{this, "button"};
    Child<Node> readStateObject{this, "readStateObject"};
    Child<Node> notificationObject{this, "notificationObject"};
    Child<Image> icon{this, "icon"};
    Child<Text> titleText{this, "titleText"};
    Child<Text> descriptionText{this, "descriptionText"};
    Child<Text> contentsText{this, "contentsText"};
    Child<Text> dateText{this, "dateText"};
    Injected<GUIService> guiService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProvider;
    Ref<RuntimePlayerMessageData> message;
};

}  // namespace brinehold
