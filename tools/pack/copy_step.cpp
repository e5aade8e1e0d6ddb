// Copies the content that the game reads as it was written.

#include "pack/step.h"

namespace pack {
namespace {

// Serves both as the step's declaration and as the list Copy walks, so the two cannot drift apart.
// It must stay above kCopy, which is initialised from it.
const std::vector<fs::path> kCopied = {"templates", "settings.json", "local_server.json"};

void CopyFile(Context& context, const fs::path& file) {
    // The path relative to the source keeps the folder layout in the output.
    const fs::path name = file.lexically_relative(context.Source());
    const std::string bytes = ReadFile(file);
    if (context.NeedsWriting(name, Hash().Add(bytes))) WriteFile(context.Output() / name, bytes);
}

void Copy(Context& context) {
    for (const fs::path& name : kCopied) {
        const fs::path path = context.Source() / name;
        if (fs::is_regular_file(path)) CopyFile(context, path);
        for (const fs::path& file : ListFiles(path)) CopyFile(context, file);
    }
}

const Step kCopy{"copy", Phase::Build, kCopied, Copy};

}  // namespace
}  // namespace pack
