#include "framework/errors/ExceptionSummary.h"

#include "platform/core/Errors.h"

namespace brinehold {

ExceptionSummary::ExceptionSummary(const std::exception& exception)
    : typeName(ErrorTypeName(exception)), message(exception.what()) {}

ExceptionSummary::ExceptionSummary(const std::exception_ptr& exception) : typeName("Exception") {
    if (!exception) {
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        *this = ExceptionSummary(error);
    } catch (...) {
        message = "of an unknown type";
    }
}

}  // namespace brinehold
