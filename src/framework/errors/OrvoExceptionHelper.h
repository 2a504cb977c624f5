#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/errors/OrvoException.h"

namespace brinehold {

/// The dotted name of the class in which an error arose; empty when it is not known.
struct ErrorSource {
    std::string_view typeName;
};

/// Words the framework's failures alike: the code in brackets, then the text. The text is the code's registered
/// template when a source is given, and otherwise the exception or the message that is given.
/// Text from outside belongs in `args`, never in `message`, which is a format.
class OrvoExceptionHelper {
public:
    using Args = std::vector<std::string>;

    static std::string CreateErrorMessage(int errorCode, ErrorSource source, const Args& args = {});
    static std::string CreateErrorMessage(int errorCode, const std::exception_ptr& exception, const Args& args = {});
    static std::string CreateErrorMessage(int errorCode, std::string_view message, const Args& args = {});

    static OrvoException CreateException(int errorCode, ErrorSource source, const Args& args = {});
    static OrvoException CreateException(int errorCode, const std::exception_ptr& exception, const Args& args = {});
    static OrvoException CreateException(int errorCode, std::string_view message, const Args& args = {});

    static std::string ArrayToString(const Args& args);
};

}  // namespace brinehold
