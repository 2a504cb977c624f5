#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/BuildInfo.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

struct ApplicationOptions {
    /// Holds the save, the preferences and everything else that the game writes.
    std::filesystem::path dataFolder;
    /// Searched in order for every asset.
    std::vector<std::filesystem::path> contentFolders = BuildInfo::ContentFolders();
    /// Where the remote peers answer, such as "http://127.0.0.1:7350". Empty when there are none.
    std::string backendUrl;
};

/// One run of the program. Everything that code reaches statically lives in one of its slots, so destroying an
/// application and making another is a true restart, and a test can keep two side by side.
///
/// A slot is any default-constructible type; it is made on first use. When the application ends, every slot that has a
/// `Shutdown()` is told so while all the others still exist, and then they are destroyed; both go newest first.
class Application : public LifetimeOwner {
public:
    /// The new application becomes this thread's current one.
    explicit Application(ApplicationOptions options = {});
    ~Application() override;

    /// Throws when this thread has none.
    static Application& Current();
    static Application* CurrentOrNull();
    /// For worker threads, and for tests that switch between two applications.
    static void SetCurrent(Application* application);

    const ApplicationOptions& Options() const { return options; }

    template <class T>
    T& Slot() {
        static const std::size_t index = ReserveSlot();
        return *static_cast<T*>(FindOrMake(index, {&Make<T>, &Shutdown<T>, &Destroy<T>}));
    }

private:
    static constexpr std::size_t MaxSlots = 1024;

    struct SlotType {
        void* (*make)();
        void (*shutdown)(void*);
        void (*destroy)(void*);
    };

    struct MadeSlot {
        std::size_t index;
        SlotType type;
    };

    template <class T>
    static void* Make() {
        return new T();
    }

    template <class T>
    static void Shutdown(void* slot) {
        if constexpr (requires(T& candidate) { candidate.Shutdown(); }) {
            static_cast<T*>(slot)->Shutdown();
        }
    }

    template <class T>
    static void Destroy(void* slot) {
        delete static_cast<T*>(slot);
    }

    static std::size_t ReserveSlot();
    void* FindOrMake(std::size_t index, const SlotType& type);
    std::vector<MadeSlot> MadeSlots();
    void ShutDownSlots();
    void DestroySlots();

    ApplicationOptions options;
    std::array<std::atomic<void*>, MaxSlots> slots{};
    std::vector<MadeSlot> made;
    std::recursive_mutex making;
};

/// The current application's one `T`.
template <class T>
T& Slot() {
    return Application::Current().Slot<T>();
}

}  // namespace brinehold
