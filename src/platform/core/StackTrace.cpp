/*
 * Collects the calling thread's return addresses and describes each on a line of its own. A frame
 * falls back from a symbol name to a file with an offset, and then to the bare address.
 */
#include "platform/core/StackTrace.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace brinehold {
namespace {

// A deeper stack loses its outermost frames.
constexpr int FrameLimit = 48;

std::string DescribeFrame(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        return fmt::format("{}", address);
    }
    if (!info.dli_sname) {
        // Counted from where the file is loaded, as that address can change between runs.
        const std::ptrdiff_t offset = static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase);
        return fmt::format("{}+{:#x}", info.dli_fname, offset);
    }
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    // A name that cannot be demangled, such as a C function's, is used as it is.
    return Strings::Replace(name ? name.get() : info.dli_sname, "::", ".");
}

}  // namespace

std::string CurrentStackTrace() {
    std::array<void*, FrameLimit> frames{};
    const auto count = static_cast<std::size_t>(backtrace(frames.data(), FrameLimit));
    std::string trace;
    for (const void* frame : std::span(frames).first(count)) {
        trace += (trace.empty() ? "" : "\n") + DescribeFrame(frame);
    }
    return trace;
}

}  // namespace brinehold
