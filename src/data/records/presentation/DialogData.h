#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/SideType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One line of a conversation. Rows that share a dialog id are spoken in table order.
struct DialogData {
    /// Term.
    std::string characterName;
    std::string dialogId;
    /// Term.
    std::string text;
    std::string characterImage;
    SideType characterSide = SideType::Right;
    std::string tutorialTrigger;
    std::string onCompleteCommand;
    std::string onStartCommand;

    JSON_RECORD(DialogData, characterName, dialogId, text, characterImage, characterSide, tutorialTrigger,
                onCompleteCommand, onStartCommand);
};

TABLE_ROOT(DialogDataRoot, DialogData);

}  // namespace brinehold
