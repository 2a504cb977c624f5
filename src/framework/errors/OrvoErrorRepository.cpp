/*
 * Keeps one table of message templates by error code and fills a template on lookup. The table
 * lives in an application slot, so the static methods share it. Registration checks each code and
 * refuses bad input by throwing, while a lookup starts the table by itself if nothing has done so
 * yet.
 */
#include "framework/errors/OrvoErrorRepository.h"

#include <map>

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"

namespace brinehold {
namespace {

constexpr char InvalidParameters[] = "Cannot register error to repository. Reason: Invalid parameters...";
constexpr char AlreadyRegistered[] = "Cannot register error to repository. Reason: Error code already registered...";

struct ErrorRegistry {
    std::map<int, std::string> errorRepo;
    bool started = false;
};

[[noreturn]] void Refuse(const char* reason) {
    // This overload words the message from the text alone and looks nothing up here, so a refusal
    // works even while Reset is filling the table.
    throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::ErrorRepositoryCannotRegister, reason);
}

}  // namespace

void OrvoErrorRepository::Start() {
    if (!IsStarted()) {
        Reset();
        // Set only after Reset has succeeded, so a start that throws is tried again on the next
        // call.
        Slot<ErrorRegistry>().started = true;
    }
}

bool OrvoErrorRepository::IsStarted() {
    return Slot<ErrorRegistry>().started;
}

void OrvoErrorRepository::Reset() {
    Slot<ErrorRegistry>().errorRepo.clear();
    RegisterError(OrvoCoreErrors::ErrorMessageMap());
}

void OrvoErrorRepository::RegisterError(const ErrorMap& errorMap) {
    if (errorMap.empty()) {
        Refuse(InvalidParameters);
    }
    // Entries go in one by one: when the third is refused, the first two stay registered.
    for (const auto& [errorCode, errorMessage] : errorMap) {
        RegisterError(errorCode, errorMessage);
    }
}

void OrvoErrorRepository::RegisterError(int errorCode, const std::string& errorMessage) {
    if (errorCode < 1 || errorMessage.empty()) {
        Refuse(InvalidParameters);
    }
    std::map<int, std::string>& errorRepo = Slot<ErrorRegistry>().errorRepo;
    // The code used for refusals is reserved and counts as taken even when the table is empty.
    if (errorCode == OrvoCoreErrors::ErrorRepositoryCannotRegister || errorRepo.contains(errorCode)) {
        Refuse(AlreadyRegistered);
    }
    errorRepo.emplace(errorCode, errorMessage);
}

std::optional<std::string> OrvoErrorRepository::GetErrorMessage(int errorCode, const std::vector<std::string>& args) {
    Start();
    const std::map<int, std::string>& errorRepo = Slot<ErrorRegistry>().errorRepo;
    if (!errorRepo.contains(errorCode)) {
        return std::nullopt;
    }
    const std::string& messageTemplate = errorRepo.at(errorCode);
    // Without arguments the template is returned as it stands, placeholders included.
    return args.empty() ? messageTemplate : FormatList(messageTemplate, args);
}

std::optional<std::string> OrvoErrorRepository::FormatErrorMessage(int errorCode,
                                                                   const std::vector<std::string>& args) {
    return GetErrorMessage(errorCode, args);
}

}  // namespace brinehold
