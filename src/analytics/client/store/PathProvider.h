#pragma once

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Ref.h"
#include "platform/device/DataFolder.h"

namespace brinehold::analytics {

class IPathProvider {
public:
    virtual ~IPathProvider() = default;

    /// Where the client writes.
    virtual std::filesystem::path GetPersistentDataPath() const = 0;
    /// Where the game's own content is.
    virtual std::filesystem::path GetDataPath() const = 0;
};

class EnginePathProvider : public IPathProvider {
public:
    std::filesystem::path GetPersistentDataPath() const override { return DataFolder::Path(); }
    std::filesystem::path GetDataPath() const override {
        const auto& folders = Application::Current().Options().contentFolders;
        return folders.empty() ? std::filesystem::path() : folders.back();
    }
};

/// The folders of the analytics client. Assign to `instance()` to move them.
class PathProvider {
public:
    static Ref<IPathProvider>& instance() { return Slot<PathProvider>().provider; }
    static std::filesystem::path persistentDataPath() { return instance()->GetPersistentDataPath(); }
    static std::filesystem::path dataPath() { return instance()->GetDataPath(); }

private:
    Ref<IPathProvider> provider = MakeRef<EnginePathProvider>();
};

}  // namespace brinehold::analytics
