#pragma once

#ifdef BRINEHOLD_DEBUG_TOOLS

#include <concepts>
#include <functional>
#include <map>
#include <string>

#include "platform/core/Ref.h"
#include "platform/debug/DebugOptions.h"

namespace brinehold {

/// A page that the console has made, with what it offers.
struct DebugPage {
    Ref<IDebuggerOptions> options;
    DebugMembers members;
};

/// The console's pages by class name. A tab names the class whose page it shows.
class DebugOptionsRegistry {
public:
    using Factory = std::function<DebugPage()>;

    /// The class must be a page, and it says what it offers through `Members()`.
    template <class Page>
    static void Register(const std::string& className) {
        static_assert(std::derived_from<Page, IDebuggerOptions>, "A console page implements IDebuggerOptions.");
        Factories()[className] = [] {
            const auto page = MakeRef<Page>();
            return DebugPage{page, page->Members()};
        };
    }

    /// Empty when no class of that name is registered.
    static std::optional<DebugPage> Create(const std::string& className);
    static bool Has(const std::string& className);

private:
    static std::map<std::string, Factory>& Factories();
};

}  // namespace brinehold

#endif
