#include "pack/data/data_sources.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace pack {
namespace {

/// Holds the modules that scripts import, and no table.
constexpr std::string_view kLibraryFolder = "lib";

/// The system's, by its path: a version manager's stand-in on the PATH takes ten times as long to start.
constexpr const char* kPython = "/usr/bin/python3";

/// Runs a script with the library folder on its path, as if it had been started from the shell.
constexpr const char* kLauncher =
    "import sys\n"
    "sys.path.insert(0, sys.argv[1])\n"
    "sys.argv = sys.argv[2:]\n"
    "exec(compile(open(sys.argv[0], 'rb').read(), sys.argv[0], 'exec'), {'__name__': '__main__'})";

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 1 << 16> buffer;
    for (ssize_t size; (size = read(descriptor, buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), size);
    return text;
}

/// What the script prints. Its own errors go straight to the terminal.
std::string RunScript(const fs::path& script, const fs::path& library) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw ContentError(script, 0, "cannot make a pipe for the script");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const char* arguments[] = {kPython, "-BIS", "-Xutf8", "-c", kLauncher, library.c_str(), script.c_str(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);

    close(ends[1]);
    std::string text = ReadToEnd(ends[0]);
    close(ends[0]);

    if (failure != 0) throw ContentError(script, 0, std::string("cannot start ") + kPython);
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) throw ContentError(script, 0, "the script failed");
    return text;
}

DataSources::Groups ReadFolder(Context& context, const fs::path& folder) {
    const fs::path library = context.Source() / "tables" / kLibraryFolder;
    DataSources::Groups groups;
    for (const fs::path& file : ListFiles(folder)) {
        const std::string name = file.lexically_relative(folder).begin()->stem();
        const bool isScript = file.extension() == ".py";
        if (name == kLibraryFolder || (!isScript && file.extension() != ".csv")) continue;
        try {
            groups[name].push_back(CsvFile::Parse(file, isScript ? RunScript(file, library) : ReadFile(file)));
        } catch (const ContentError& error) {
            context.Report(error);
        }
    }
    std::erase_if(groups, [](const auto& group) { return group.second.empty(); });
    return groups;
}

}  // namespace

DataSources DataSources::Read(Context& context) {
    return {.tables = ReadFolder(context, context.Source() / "tables"),
            .stages = ReadFolder(context, context.Source() / "stages"),
            .texts = ReadTexts(context)};
}

DataSources::Groups DataSources::ReadTexts(Context& context) {
    return ReadFolder(context, context.Source() / "texts");
}

}  // namespace pack
