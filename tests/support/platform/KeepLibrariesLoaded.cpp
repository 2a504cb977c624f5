#include <dlfcn.h>

/// Test programs never unload a library. The graphics driver keeps caches in its own globals, and once it is unloaded
/// the leak checker would take those for leaks, in frames that no suppression can name.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
