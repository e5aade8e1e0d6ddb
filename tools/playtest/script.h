#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A script plays the game, one step a line. A step adds itself from its own file. Its usage gives its name and then its
// arguments, of which those in brackets are optional:
//
//     const ScriptStep kGive{"give ITEM [AMOUNT]", "Puts items into the bag", [](Driver& driver, const Words& words) {
//         ...
//     }};

namespace playtest {

class Driver;

/// The arguments on a step's line.
class Words {
public:
    Words(std::vector<std::string> words, std::filesystem::path script)
        : _words(std::move(words)), _script(std::move(script)) {}

    bool Has(std::size_t index) const { return index < _words.size(); }
    const std::string& operator[](std::size_t index) const { return _words.at(index); }
    double Number(std::size_t index, double fallback = 0) const;
    int Int(std::size_t index, int fallback = 0) const { return static_cast<int>(Number(index, fallback)); }
    /// Reads "90", "90s", "5m", "2h" or "3d".
    double Seconds(std::size_t index, double fallback = 0) const;
    /// The file that the line is in.
    const std::filesystem::path& Script() const { return _script; }

private:
    std::vector<std::string> _words;
    std::filesystem::path _script;
};

struct ScriptStep {
    using Run = void (*)(Driver&, const Words&);

    ScriptStep(std::string usage, std::string summary, Run run);

    std::string usage;
    std::string summary;
    Run run;
};

/// Throws a Failure that gives file and line.
void RunScript(const std::filesystem::path& script, Driver& driver);

/// One line of a script, for steps and verbs that are made of others.
void RunStep(Driver& driver, const std::string& line);

/// A line of usage and summary for each step.
std::vector<std::string> DescribeSteps();

}  // namespace playtest
