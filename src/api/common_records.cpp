/*
 * Binds the two parts of an error body to their JSON keys, both required.
 */
#include "api/common_records.h"

namespace api {

void ErrorResponseBody::Fields(base::FieldList& fields) {
    fields("responseStatus", ResponseStatus, base::Presence::Required);
    fields("errorInfo", ErrorInfo, base::Presence::Required);
    fields.Extensions(AdditionalProperties);
}

}  // namespace api
