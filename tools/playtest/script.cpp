/*
 * Keeps a table of script steps and plays scripts by looking up each line's first word in it.
 * Steps enter the table from their own constructors, wherever they are defined, so nothing here
 * names them. A line is split into words, checked against the step's usage and handed to the
 * step's function as Words, which turns the arguments into numbers and times. RunScript adds file
 * and line to whatever goes wrong, while RunStep runs a single line without a file.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "playtest/driver.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

// A static inside a function is built on first use. Steps are globals in several files whose order
// of construction is not fixed, so a plain global map might not exist yet when the first of them
// registers.
std::map<std::string, const ScriptStep*>& Steps() {
    static std::map<std::string, const ScriptStep*> steps;
    return steps;
}

/// Double quotes hold a word together, and a word that starts with # begins a comment.
std::vector<std::string> SplitLine(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A line such as tap "Big Button" # go gives two words, tap and Big Button. Only an unquoted #
    // at the start of a word ends the line, so "#1" in quotes is still an argument.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

void RunLine(std::vector<std::string> words, const std::filesystem::path& script, Driver& driver) {
    const auto found = Steps().find(words.front());
    if (found == Steps().end()) throw Failure(fmt::format("no step is named '{}'; see playtest steps", words.front()));

    const ScriptStep& step = *found->second;
    // The usage is split like a script line, so its name counts too. "give ITEM [AMOUNT]" has
    // three words and one bracket, which allows two to three words on the line.
    const auto most = std::ssize(SplitLine(step.usage));
    const auto least = most - std::count(step.usage.begin(), step.usage.end(), '[');
    if (std::ssize(words) < least || std::ssize(words) > most) throw Failure("the step reads: " + step.usage);

    // With the name gone, index 0 is the first argument.
    words.erase(words.begin());
    step.run(driver, Words(std::move(words), script));
    driver.CheckLog();
}

}  // namespace

double Words::Number(std::size_t index, double fallback) const {
    return Has(index) ? ParseNumber(_words[index]) : fallback;
}

double Words::Seconds(std::size_t index, double fallback) const {
    // "5m" gives 5 * 60 = 300. A number without a suffix is taken as seconds.
    constexpr std::pair<char, double> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3'600}, {'d', 86'400}};
    if (!Has(index)) return fallback;
    const std::string_view text = _words[index];
    for (const auto& [suffix, seconds] : kUnits) {
        if (text.ends_with(suffix)) return ParseNumber(text.substr(0, text.size() - 1)) * seconds;
    }
    return ParseNumber(text);
}

ScriptStep::ScriptStep(std::string usage, std::string summary, Run run)
    : usage(std::move(usage)), summary(std::move(summary)), run(run) {
    // The member is read through this because the parameter of the same name has been moved from.
    // The table keeps the address, so a step has to live as long as scripts may run.
    if (!Steps().emplace(SplitLine(this->usage).front(), this).second) {
        throw std::logic_error("Two script steps share the name of: " + this->usage);
    }
}

void RunScript(const std::filesystem::path& script, Driver& driver) {
    std::ifstream stream(script);
    if (!stream || std::filesystem::is_directory(script)) throw Failure(script.string() + " cannot be read");
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counted before blank lines and comments are skipped, so the number matches the one an
        // editor shows.
        ++number;
        try {
            auto words = SplitLine(line);
            if (words.empty()) continue;
            driver.SetPlace(fmt::format("{}:{}", script.filename().string(), number));
            RunLine(std::move(words), script, driver);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}", script.string(), number, error.what()));
        }
    }
}

void RunStep(Driver& driver, const std::string& line) {
    RunLine(SplitLine(line), {}, driver);
}

std::vector<std::string> DescribeSteps() {
    std::vector<std::string> lines;
    for (const auto& [name, step] : Steps()) lines.push_back(fmt::format("{:<36}{}", step->usage, step->summary));
    return lines;
}

}  // namespace playtest
