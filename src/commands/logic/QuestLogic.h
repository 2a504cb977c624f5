#pragma once

namespace brinehold {

class IQuestDataProvider {
public:
    virtual ~IQuestDataProvider() = default;
};

class IQuestLogic : public IQuestDataProvider {};

/// The game logic has no rules for quests, which belong to the chapter system.
class QuestLogic : public IQuestLogic {};

}  // namespace brinehold
