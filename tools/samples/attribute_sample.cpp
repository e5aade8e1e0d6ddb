// How fields are marked for an editor. There is no behaviour here: each marker sits beside the field that it describes.

#include "engine/scene/binder.h"
#include "framework/utils/attributes.h"

namespace samples {
namespace {

using Marker = framework::ConditionalHideInspectorAttribute;

// Declares a set of fields whose markers name the field that each depends on. The sources are the
// plain members flag, text, number and object, and the helpers Hidden and Locked build the markers
// that refer to them. kInverse goes into every marker, so the two components derived from this
// template carry the same fields with opposite settings.
template <bool kInverse>
struct ConditionalFields : engine::Component {
    struct Field {
        Marker marker;
        int value = 0;
    };

    static Field Hidden(const char* source) { return {{.ConditionalSourceField = source, .Inverse = kInverse}}; }
    // Differs from Hidden only in turning HideInInspector off, where Hidden leaves that member at
    // its default.
    static Field Locked(const char* source) {
        return {{.ConditionalSourceField = source, .HideInInspector = false, .Inverse = kInverse}};
    }

    bool flag = false;
    std::string text;
    int number = 0;
    engine::Ref<engine::Node> object;

    // The sources are strings that repeat member names, so renaming a member compiles without
    // complaint and its string must be changed by hand.
    Field hiddenByFlag = Hidden("flag");
    Field lockedByText = Locked("text");
    Field hiddenByNumber = Hidden("number");
    Field lockedByObject = Locked("object");
    // Written out in full because the helpers accept one source and this marker has two.
    Field hiddenByBoth{{.ConditionalSourceField = "flag", .ConditionalSourceField2 = "text", .Inverse = kInverse}};
};

struct ConditionalHideInspectorSample final : ConditionalFields<false> {};
struct ConditionalHideInspectorInverseSample final : ConditionalFields<true> {};

}  // namespace

QS_COMPONENT(ConditionalHideInspectorSample);
QS_COMPONENT(ConditionalHideInspectorInverseSample);

}  // namespace samples
