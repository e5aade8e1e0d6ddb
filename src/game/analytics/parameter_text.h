#pragma once

#include <string>

#include "base/format.h"
#include "base/json.h"

namespace game {

/// A parameter for a service that takes only text: numbers in their shortest form, "True" and "False", none as empty.
inline std::string ParameterText(const base::Json& value) {
    if (value.IsBool()) return base::ToString(value.AsBool());
    return value.IsNumber() && !value.IsInteger() ? base::ToString(value.AsDouble()) : value.ToString();
}

}  // namespace game
