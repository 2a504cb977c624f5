/*
 * Builds the text of framework errors and the exceptions that carry it. Each CreateException
 * passes its arguments to the CreateErrorMessage of the same kind, and only the overload that
 * takes a source consults the error repository.
 */
#include "framework/errors/OrvoExceptionHelper.h"

#include "framework/errors/ExceptionSummary.h"
#include "framework/errors/OrvoErrorRepository.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace brinehold {
namespace {

constexpr char MessageNotDefined[] = "[message_not_defined]";

// The text is passed as an argument rather than joined to the format, so braces in it are not read
// as placeholders.
std::string WithCode(int errorCode, std::string_view text) {
    return Format("[{0}] {1}", errorCode, text);
}

}  // namespace

std::string OrvoExceptionHelper::CreateErrorMessage(int errorCode, ErrorSource source, const Args& args) {
    const std::optional<std::string> text = OrvoErrorRepository::GetErrorMessage(errorCode, args);
    // A code without a template yields only the code and the marker; the source and arguments are
    // left out.
    if (!text) {
        return WithCode(errorCode, MessageNotDefined);
    }
    const std::string_view sourceName = source.typeName.empty() ? "undefined_source" : source.typeName;
    return WithCode(errorCode, Format("{0} [source:{1}]", *text, sourceName));
}

std::string OrvoExceptionHelper::CreateErrorMessage(int errorCode, const std::exception_ptr& exception,
                                                    const Args& args) {
    return Format("[{0}] {1}, {2}", errorCode, ArrayToString(args), ExceptionSummary(exception));
}

std::string OrvoExceptionHelper::CreateErrorMessage(int errorCode, std::string_view message, const Args& args) {
    if (message.empty()) {
        return WithCode(errorCode, MessageNotDefined + ArrayToString(args));
    }
    // Code 12 with "Bad {0}" and the argument "x" gives "[12] Bad x". Without arguments the
    // message is not formatted at all, so its braces survive.
    return WithCode(errorCode, args.empty() ? std::string(message) : FormatList(message, args));
}

OrvoException OrvoExceptionHelper::CreateException(int errorCode, ErrorSource source, const Args& args) {
    return {errorCode, CreateErrorMessage(errorCode, source, args)};
}

OrvoException OrvoExceptionHelper::CreateException(int errorCode, const std::exception_ptr& exception,
                                                   const Args& args) {
    // The exception is also kept as the root, so a handler can still reach the original.
    return {errorCode, CreateErrorMessage(errorCode, exception, args), exception};
}

OrvoException OrvoExceptionHelper::CreateException(int errorCode, std::string_view message, const Args& args) {
    return {errorCode, CreateErrorMessage(errorCode, message, args)};
}

// The result starts with a space so that it can follow a message directly: "a" and "b" give "
// [args:a, b]".
std::string OrvoExceptionHelper::ArrayToString(const Args& args) {
    return args.empty() ? "" : " [args:" + Strings::Join(", ", args) + "]";
}

}  // namespace brinehold
