/*
 * Checks how error codes are registered, how messages and exceptions are put together from them,
 * and how an error is written as JSON.
 */
#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoErrorRepository.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using FrameworkErrorsTest = ApplicationTest;
using Helper = OrvoExceptionHelper;

TEST_F(FrameworkErrorsTest, EachCodeIsRegisteredOnceAndOnlyAfterTheStart) {
    // Before Start the registration is dropped without an exception, so code 1 has no message
    // later.
    OrvoErrorRepository::RegisterError(1, "too early");
    OrvoErrorRepository::Start();
    OrvoErrorRepository::RegisterError(2, "lost {0}");

    EXPECT_EQ(OrvoErrorRepository::GetErrorMessage(1), std::nullopt);
    EXPECT_EQ(OrvoErrorRepository::FormatErrorMessage(2, {"at sea"}), "lost at sea");
    // Code 0 is refused, 2 is already taken by the line above, and the two core codes cannot be
    // registered again either.
    for (const int code : {0, 2, OrvoCoreErrors::GenericException, OrvoCoreErrors::ErrorRepositoryCannotRegister}) {
        EXPECT_THROW(OrvoErrorRepository::RegisterError(code, "again"), OrvoException) << code;
    }
}

TEST_F(FrameworkErrorsTest, MessagesStartWithTheCode) {
    EXPECT_EQ(Helper::CreateErrorMessage(60400008, ErrorSource{}),
              "[60400008] Cannot validate response received. [source:undefined_source]");
    // For a code without a message the source and the argument are left out here, whereas the next
    // call, given an empty string, does list its arguments.
    EXPECT_EQ(Helper::CreateErrorMessage(60400014, ErrorSource{"Ship"}, {"a"}), "[60400014] [message_not_defined]");
    EXPECT_EQ(Helper::CreateErrorMessage(7, "", {"1", "2"}), "[7] [message_not_defined] [args:1, 2]");

    // The text of the cause is appended, and the cause itself keeps its type when rethrown.
    const OrvoException wrapped = Helper::CreateException(7, std::make_exception_ptr(IoError("disk")), {"save"});
    EXPECT_STREQ(wrapped.what(), "[7]  [args:save], IoError: disk");
    EXPECT_THROW(std::rethrow_exception(wrapped.RootException()), IoError);
}

TEST_F(FrameworkErrorsTest, AnErrorReadsAsJson) {
    // Missing parts are written as null, not omitted. The extra parentheses keep the macro from
    // splitting the braces at their commas.
    EXPECT_EQ((OrvoError{7, 1, "sunk"}).ToString(),
              R"({"ErrorCode":7,"SubErrorCode":1,"ErrorMessage":"sunk","DetailMessage":null,"RootException":null})");
}

}  // namespace
}  // namespace brinehold
