/*
 * Keeps the listed tasks of a graph and, apart from them, those that have completed, both looked
 * up by id. `InitialiseTasks` empties only the first list, and `CreateTask` then takes a completed
 * task from the second in place of a new one. Ids must therefore stay the same from one build to
 * the next, or finished work would run again.
 */
#include "app/startup/BaseBootstrapper.h"

#include <algorithm>

#include "analytics/errors/ErrorReporting.h"

namespace brinehold {

namespace {

Ref<BootstrapTask> WithId(const std::vector<Ref<BootstrapTask>>& tasks, const std::string& id) {
    const auto found = std::ranges::find_if(tasks, [&id](const Ref<BootstrapTask>& task) { return task->Id() == id; });
    return found == tasks.end() ? nullptr : *found;
}

}  // namespace

void BaseBootstrapper::InitialiseTasks() {
    tasks.clear();
    DeclareTasks();
}

void BaseBootstrapper::TaskCompleted(const Ref<BootstrapTask>& task) {
    completedTasks.push_back(task);
}

Ref<BootstrapTask> BaseBootstrapper::CompletedTasksContainsId(const std::string& id) const {
    return WithId(completedTasks, id);
}

Ref<BootstrapTask> BaseBootstrapper::FindTask(const std::string& id) const {
    return WithId(tasks, id);
}

void BaseBootstrapper::AddDependencies(const std::string& id, std::initializer_list<const char*> ids) {
    const std::vector<Ref<BootstrapTask>> dependencies = GetTasks(ids);
    const Ref<BootstrapTask> task = FindTask(id);
    if (!task) {
        ErrorReporting::RecordException(ErrorName, "Task " + id + " is missing");
        return;
    }
    task->AddDependencies(dependencies);
}

std::vector<Ref<BootstrapTask>> BaseBootstrapper::GetTasks(std::initializer_list<const char*> ids) const {
    std::vector<Ref<BootstrapTask>> found;
    for (const std::string id : ids) {
        // An empty entry stays in the list, and `BootstrapTask::AddDependencies` skips it, so one
        // wrong id does not cost the task its other edges.
        found.push_back(FindTask(id));
        if (!found.back()) {
            ErrorReporting::RecordException(ErrorName, "Can't find a task - issue with id: " + id);
        }
    }
    return found;
}

}  // namespace brinehold
