#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"
#include "base/json.h"

// A verb is one thing that playtest can do. It adds itself from its own file, returns the JSON object that becomes the
// last line of the output, and fails by throwing or by logging an error:
//
//     const Verb kBattle{"battle", "Lets a bot play a battle", {{"--stage", "Which one", "1"}}, PlayBattle};

namespace playtest {

struct Parameter {
    /// "--name" for an option; a bare name for a required argument.
    std::string name;
    std::string help;
    std::string fallback;
};

/// The values of a verb's own parameters, and of --seed, --language and --size, which every verb takes.
class Arguments {
public:
    explicit Arguments(std::map<std::string, std::string> values) : _values(std::move(values)) {}

    const std::string& Text(const std::string& name) const { return _values.at(name); }
    int Int(const std::string& name) const;
    double Number(const std::string& name) const;
    uint64_t Seed() const;
    /// A headless game as the common options describe it.
    app::AppOptions Options() const;

private:
    std::map<std::string, std::string> _values;
};

struct Verb {
    using Run = base::Json (*)(const Arguments&);

    /// The name may be two words, as in "bench swarm".
    Verb(std::string name, std::string summary, std::vector<Parameter> parameters, Run run);

    static std::span<const Verb* const> All();

    std::string name;
    std::string summary;
    std::vector<Parameter> parameters;
    Run run;
};

/// Throws for anything but a number.
double ParseNumber(std::string_view text);
/// "en", "ko", "zh-TW" and so on, or a name such as "Korean".
platform::SystemLanguage ParseLanguage(std::string_view code);
engine::PixelSize ParseScreenSize(std::string_view text);

}  // namespace playtest
