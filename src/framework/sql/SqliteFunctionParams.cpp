/*
 * Completes a pending SQL function call by placing its main argument between the literal arguments
 * that go before and after it.
 */
#include "framework/sql/SqliteFunctionParams.h"

#include "platform/core/Errors.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"

namespace brinehold::sql {

std::string FunctionCall::Complete(const std::string& mainArgument) {
    if (isUsed) {
        throw InvalidOperationError("This method is already used.");
    }
    // Set before the test for an empty word, so a bare argument uses up the call too.
    isUsed = true;
    if (word.empty()) {
        return mainArgument;
    }
    std::vector<std::string> arguments = Helper::ApplyLiteralList(argumentsBefore);
    arguments.push_back(mainArgument);
    Lists::AddRange(arguments, Helper::ApplyLiteralList(argumentsAfter));
    return word + "(" + Strings::Join(", ", arguments) + ")";
}

}  // namespace brinehold::sql
