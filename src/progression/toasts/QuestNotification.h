#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace brinehold {

struct Sprite;

/// A toast about a task that moved on: its picture and words, and the progress reached. Several updates of one task
/// that wait together become one toast that shows the highest of them.
struct QuestNotification {
    QuestNotification() = default;
    QuestNotification(std::string id, Ref<Sprite> sprite, std::string title, int totalSteps,
                      std::vector<int> completedSteps, bool isNew)
        : id(std::move(id)),
          sprite(std::move(sprite)),
          title(std::move(title)),
          completedSteps(std::move(completedSteps)),
          totalSteps(totalSteps),
          isNew(isNew) {}

    bool IsComplete() const { return !completedSteps.empty() && completedSteps.back() >= totalSteps; }
    bool IsNew() const { return isNew; }
    std::string ToString() const;

    std::string id;
    Ref<Sprite> sprite;
    /// A term.
    std::string title;
    std::vector<int> completedSteps;
    int totalSteps = 0;
    bool isNew = false;
};

}  // namespace brinehold
