/*
 * Records an absent row as a reported exception under one fixed title, with its kind and id in the
 * message.
 */
#include "data/queries/MissingRows.h"

#include "analytics/errors/ErrorReporting.h"
#include "platform/core/Format.h"

namespace brinehold {

void ReportMissingRow(std::string_view kind, std::string_view id) {
    ErrorReporting::RecordException("Missing table row", Format("There is no {0} \"{1}\".", kind, id));
}

}  // namespace brinehold
