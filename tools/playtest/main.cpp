/*
 * Turns the registered verbs into subcommands and runs the one that the command line names.
 * Parsing writes the parameters into that verb's own map and then calls its callback, which hands
 * the map to Run. The result goes to standard output as JSON, while warnings and errors go to
 * standard error.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "playtest/verb.h"

namespace {

using playtest::Verb;
using Values = std::map<std::string, std::string>;

/// The subcommand for a name of one or two words. Verbs that share a first word share its subcommand.
CLI::App* AddCommand(CLI::App& root, const Verb& verb) {
    const std::size_t space = verb.name.find(' ');
    if (space == std::string::npos) return root.add_subcommand(verb.name, verb.summary);

    const std::string first = verb.name.substr(0, space);
    const auto groups = root.get_subcommands([&](CLI::App* group) { return group->get_name() == first; });
    CLI::App* group = groups.empty() ? root.add_subcommand(first, fmt::format("See {} --help", first)) : groups.front();
    // The group's name alone is not a command, so one of its subcommands is required.
    return group->require_subcommand(1)->add_subcommand(verb.name.substr(space + 1), verb.summary);
}

void AddParameters(CLI::App& command, const Verb& verb, Values& values) {
    for (const auto& [name, help, fallback] : verb.parameters) {
        values[name] = fallback;
        // The option keeps a reference to the map's string and writes the parsed value there. The
        // fallback must be in place first, because capture_default_str reads it at once for the
        // help text.
        command.add_option(name, values[name], help)->capture_default_str()->required(!name.starts_with("--"));
    }
}

int Run(const Verb& verb, const Values& values) {
    std::string firstError;
    const base::ScopedLogSink sink([&](base::LogLevel level, std::string_view message) {
        if (level != base::LogLevel::Info) fmt::print(stderr, "{}\n", message);
        if (level == base::LogLevel::Error && firstError.empty()) firstError = message;
    });

    base::Json result;
    try {
        result = verb.run(playtest::Arguments(values));
    } catch (const std::exception& error) {
        // Logging the exception sends it through the sink, so it fails the run just as a logged
        // error does.
        base::LogError(error.what());
    }
    if (!firstError.empty()) result.Set("error", firstError);
    fmt::print("{}\n", result.Dump());
    return firstError.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Drives the real game with no display, on a stepped clock. See docs/testing.md.", "playtest");
    commandLine.require_subcommand(1);
    int exitCode = EXIT_FAILURE;
    // It must outlive the parse, and a map does not move its entries as more are added, so the
    // references in options and callbacks stay valid.
    std::map<std::string, Values> valuesOfVerb;
    for (const Verb* verb : Verb::All()) {
        Values& values = valuesOfVerb[verb->name];
        CLI::App* command = AddCommand(commandLine, *verb);
        AddParameters(*command, *verb, values);
        command->callback([&exitCode, &values, verb] { exitCode = Run(*verb, values); });
    }
    CLI11_PARSE(commandLine, argc, argv);
    return exitCode;
}
