/*
 * Names the JSON members of three small records; the viewer configuration nests `UrlEntry` records
 * under "urls".
 */
#include "api/records/viewer_records.h"

namespace api {

using enum base::Presence;

void BaseResponse::Fields(base::FieldList& fields) {
    fields("responseStatus", ResponseStatus, Required);
    fields.Extensions(AdditionalProperties);
}

void UrlEntry::Fields(base::FieldList& fields) {
    fields("url", Url, OptionalNonNull);
    fields("name", Name, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void SwaggerConfig::Fields(base::FieldList& fields) {
    fields("configUrl", ConfigUrl, OptionalNonNull);
    // Separate from "urls" below: nothing here makes one exclude the other.
    fields("url", Url, OptionalNonNull);
    fields("urls", Urls, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

}  // namespace api
