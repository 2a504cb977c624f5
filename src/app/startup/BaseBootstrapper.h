#pragma once

#include <string>
#include <vector>

#include "app/startup/BootstrapTask.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// A graph of start-up tasks. Tasks that do not wait for each other start in the order in which they are listed.
class BaseBootstrapper {
public:
    static constexpr char ErrorName[] = "[Bootstrap] Initialisation";

    virtual ~BaseBootstrapper() = default;

    /// Builds the graph. Building it again keeps the tasks that have completed and makes the others anew.
    void InitialiseTasks();
    void TaskCompleted(const Ref<BootstrapTask>& task);
    /// Both are empty when there is no such task.
    Ref<BootstrapTask> CompletedTasksContainsId(const std::string& id) const;
    Ref<BootstrapTask> FindTask(const std::string& id) const;
    const std::vector<Ref<BootstrapTask>>& Tasks() const { return tasks; }

    bool HasFinished = false;

protected:
    /// Lists the tasks with `CreateTask`, then their edges with `AddDependencies`.
    virtual void DeclareTasks() = 0;

    template <class T, class... Arguments>
    void CreateTask(const std::string& id, Arguments... arguments) {
        const Ref<BootstrapTask> completed = CompletedTasksContainsId(id);
        tasks.push_back(completed ? completed : MakeRef<T>(arguments...));
        tasks.back()->SetId(id);
    }

    /// An id that names no task is reported, and its edges are left out.
    void AddDependencies(const std::string& id, std::initializer_list<const char*> ids);

private:
    std::vector<Ref<BootstrapTask>> GetTasks(std::initializer_list<const char*> ids) const;

    std::vector<Ref<BootstrapTask>> tasks;
    std::vector<Ref<BootstrapTask>> completedTasks;
};

}  // namespace brinehold
