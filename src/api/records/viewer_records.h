#pragma once

#include "api/common_records.h"

/// The configuration of the API's documentation viewer, and an answer with nothing but a status.
namespace api {

struct BaseResponse : backend::MessageBase {
    backend::ResponseStatus ResponseStatus;

    void Fields(base::FieldList& fields);
};

struct UrlEntry : backend::MessageBase {
    std::optional<std::string> Url;
    std::optional<std::string> Name;

    void Fields(base::FieldList& fields);
};

struct SwaggerConfig : backend::MessageBase {
    std::optional<std::string> ConfigUrl;
    std::optional<std::string> Url;
    std::optional<std::vector<UrlEntry>> Urls;

    void Fields(base::FieldList& fields);
};

}  // namespace api
