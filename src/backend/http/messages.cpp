#include "backend/http/messages.h"

#include "base/record.h"

namespace backend {

void ResponseStatus::Fields(base::FieldList& fields) {
    fields("code", Code);
    fields("message", Message);
    fields("timestamp", Timestamp);
}

void ErrorInfo::Fields(base::FieldList& fields) {
    fields("path", Path);
    fields("errorType", ErrorType);
    fields("numericCode", NumericCode);
    fields("exception", Exception);
}

}  // namespace backend
