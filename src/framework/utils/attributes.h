// Markers that describe a template field to an editor: when to show it, where to look its component up, which picker
// to offer. They only carry their arguments; nothing in the running game reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace framework {

/// Hides (or locks) a field while one or two other fields of the component are off, or differ from `IntValue`.
struct ConditionalHideInspectorAttribute {
    std::string ConditionalSourceField;
    std::optional<std::string> ConditionalSourceField2 = std::nullopt;
    int IntValue = -1;
    bool HideInInspector = true;
    bool Inverse = false;
};

/// The base of the markers that fill a field with a component, optionally from the object of a given name.
class GetComponentBaseAttribute {
public:
    explicit GetComponentBaseAttribute(std::optional<std::string> name = std::nullopt) : _name(std::move(name)) {}
    const std::optional<std::string>& Name() const { return _name; }

private:
    std::optional<std::string> _name;
};

struct GetComponentAttribute : GetComponentBaseAttribute {};

struct GetComponentInChildrenAttribute : GetComponentBaseAttribute {
    using GetComponentBaseAttribute::GetComponentBaseAttribute;
};

struct GetComponentsInChildrenAttribute : GetComponentBaseAttribute {
    using GetComponentBaseAttribute::GetComponentBaseAttribute;
};

struct GetComponentInParentAttribute : GetComponentBaseAttribute {
    using GetComponentBaseAttribute::GetComponentBaseAttribute;
};

struct FindComponentAttribute : GetComponentBaseAttribute {
    using GetComponentBaseAttribute::GetComponentBaseAttribute;
};

struct FindComponentsAttribute : GetComponentBaseAttribute {
    using GetComponentBaseAttribute::GetComponentBaseAttribute;
};

/// Shows a field while the method named `Condition` accepts `Parameters`.
struct ShowAttribute {
    std::string Condition;
    std::vector<std::variant<bool, int, float, std::string>> Parameters;
};

/// The field names a row of the dome skin table.
struct DomeSkinIdAttribute {};

/// The field names a sorting layer.
struct SortingLayerAttribute {};

struct ButtonAttribute {
    std::optional<std::string> Name;
};

struct FileSelectAttribute {
    explicit FileSelectAttribute(std::vector<std::string> filters = {}) : Filters(std::move(filters)) {
        if (Filters.empty()) Filters = {"All files", "*"};
    }

    std::vector<std::string> Filters;  ///< Pairs of label and pattern.
};

struct FolderAttribute {
    bool AbsolutePath = false;
};

struct OnChangedAttribute {
    std::string methodName;
};

struct PassWordAttribute {};

struct ReadOnlyAttribute {
    bool runtimeOnly;
};

struct RequiredAttribute {
    static constexpr std::string_view ToString() { return "[Required]"; }
};

struct TextLabelAttribute {
    std::string Text;
};

}  // namespace framework
