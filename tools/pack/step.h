#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The packer is a list of independent steps, each of which turns some of `content/` into files that the game loads,
// or checks the result. A step adds itself from its own file:
//
//     const pack::Step kSounds{"sounds", pack::Phase::Build, {"sounds"}, PackSounds};

namespace pack {

namespace fs = std::filesystem;

/// A 64-bit FNV-1a digest of content.
class Hash {
public:
    Hash& Add(std::string_view bytes);
    /// Adds the names and contents of a file, or of all files below a folder.
    Hash& AddFiles(const fs::path& path);
    std::string Text() const;

private:
    std::uint64_t _value = 0xcbf29ce484222325;
};

/// A fault in the content. Thrown, it ends the step; `Context::Report` lets the step go on and find more.
class ContentError : public std::runtime_error {
public:
    /// Line 0 stands for the file as a whole.
    ContentError(const fs::path& file, int line, std::string_view reason);
};

/// What a step works with: the two folders, its errors, and the memory of what it wrote last time.
class Context {
public:
    using Outputs = std::map<std::string, std::string>;

    Context(fs::path source, fs::path output, Outputs previous = {});

    /// The `content/` folder.
    const fs::path& Source() const { return _source; }
    /// The folder that the game loads.
    const fs::path& Output() const { return _output; }

    /// Claims a file or folder, given relative to `Output()`, and tells whether it has to be written because it is
    /// missing or was made from other input. What a step no longer claims is deleted.
    bool NeedsWriting(const fs::path& output, const Hash& input);

    void Error(const fs::path& file, int line, std::string_view reason) { Report(ContentError(file, line, reason)); }
    void Report(const std::exception& error) { _errors.emplace_back(error.what()); }

    const std::vector<std::string>& Errors() const { return _errors; }
    const Outputs& Claimed() const { return _claimed; }

private:
    fs::path _source;
    fs::path _output;
    Outputs _previous;
    Outputs _claimed;
    std::vector<std::string> _errors;
};

/// Checks run once every building step has succeeded, so they can load the output as the game does.
enum class Phase { Build, Check };

struct Step {
    /// `inputs` are files or folders of `content/`. The step is skipped while they and the packer are unchanged.
    Step(std::string name, Phase phase, std::vector<fs::path> inputs, void (*run)(Context&));

    std::string name;
    Phase phase;
    std::vector<fs::path> inputs;
    void (*run)(Context&);
};

/// Runs the steps that are due and returns their errors, each as "file:line: reason". `packerVersion` changes
/// whenever the code of the steps may have.
std::vector<std::string> RunSteps(const fs::path& source, const fs::path& output, std::string_view packerVersion,
                                  std::string_view onlyStep = {});

/// The files below `folder` in name order: all, or those with an extension such as ".svg". No folder, no files.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension = {});
std::string ReadFile(const fs::path& file);
/// Creates the folders on the way.
void WriteFile(const fs::path& file, std::string_view bytes);

}  // namespace pack
