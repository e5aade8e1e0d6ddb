/*
 * Offers the packer's command line with three subcommands: packing the content, reporting on its
 * texts and drawing sprites on a sheet. The arguments are parsed into locals of `main`, which then
 * hands them to the one function that does the work. Errors come back as a list or as an
 * exception; either way they go to stderr and make the exit code a failure.
 */
#include "pack/art/preview.h"
#include "pack/data/translations.h"
#include "pack/step.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

namespace {

/// The steps call into the game, so any relinking may have changed what they do.
std::string PackerVersion() {
    // Uses the modification time of the running executable, found through Linux's /proc. Touching
    // the file without relinking also gives a new version.
    return fmt::to_string(std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count());
}

int Pack(const std::string& source, const std::string& output, const std::string& onlyStep) {
    const std::vector<std::string> errors = pack::RunSteps(source, output, PackerVersion(), onlyStep);
    for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::vector<game::eLanguage> ParseLanguages(const std::vector<std::string>& codes) {
    std::vector<game::eLanguage> languages;
    for (const std::string& code : codes) {
        const auto language = base::ParseEnum<game::eLanguage>(code);
        // `none` is an enumerator and so parses like a language, which is why it is refused
        // separately. The exception ends in the handler of `main`.
        if (!language || *language == game::eLanguage::none) throw std::invalid_argument("no language " + code);
        languages.push_back(*language);
    }
    return languages;
}

int ReportTexts(const std::string& source, const std::vector<std::string>& complete,
                const std::vector<std::string>& listed) {
    const std::vector<std::string> errors =
        pack::ReportTranslations(source, ParseLanguages(complete), ParseLanguages(listed));
    for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Turns the text sources of content/ into what the game loads, and checks them.");
    // Exactly one subcommand must be given, which lets them share `source` and `output` and leaves
    // one case to the end of the dispatch.
    commandLine.require_subcommand(1);
    std::string source;
    std::string output;
    std::string onlyStep;
    std::string prefix;
    // Stays at 200 unless --cell is given.
    int cellSize = 200;

    CLI::App* build = commandLine.add_subcommand("build", "Pack whatever has changed");
    build->add_option("content", source, "The content folder")->required()->check(CLI::ExistingDirectory);
    build->add_option("output", output, "The folder that the game loads")->required();
    build->add_option("--step", onlyStep, "Only this step, such as art");

    // The options write to these variables during the parse, so they must live at least until
    // then.
    std::vector<std::string> complete;
    std::vector<std::string> listed;
    CLI::App* texts = commandLine.add_subcommand("texts", "Check the texts, and count what each language lacks");
    texts->add_option("content", source, "The content folder")->required()->check(CLI::ExistingDirectory);
    texts->add_option("--complete", complete, "Languages that may lack no text, such as kr jp");
    texts->add_option("--keys", listed, "Languages whose missing keys to list");

    CLI::App* preview = commandLine.add_subcommand("preview", "Draw sprites on a labelled sheet");
    preview->add_option("art", source, "A file or atlas folder of content/art")->required()->check(CLI::ExistingPath);
    preview->add_option("png", output, "The sheet to write")->required();
    preview->add_option("--only", prefix, "Only the sprites whose names start with this");
    preview->add_option("--cell", cellSize, "Pixels for each sprite")->check(CLI::Range(32, 2048));

    // On --help or wrong arguments this macro prints the message and returns from `main` itself,
    // before any work begins.
    CLI11_PARSE(commandLine, argc, argv);
    try {
        if (*build) return Pack(source, output, onlyStep);
        if (*texts) return ReportTexts(source, complete, listed);
        // Neither of the others was given, so it must be `preview`.
        pack::WritePreview(source, prefix, cellSize, output);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
