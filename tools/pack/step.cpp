/*
 * Runs the registered steps and remembers, in one stamp file per step, what each read and wrote. A
 * step whose input digest and outputs still match its stamp is skipped; otherwise it runs and
 * claims its outputs through the context, which compares each with the digest from last time.
 * Success deletes outputs no longer claimed and saves a new stamp, while failure saves one that
 * forces another run. Digests depend on file order, so file lists are sorted.
 */
#include "pack/step.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pack {
namespace {

// Steps register while static objects are being constructed, in no fixed order between source
// files. A local static exists from the first call, whichever file comes first.
std::vector<const Step*>& Steps() {
    static std::vector<const Step*> steps;
    return steps;
}

/// What a step last read and wrote: the digest of its input, then a line of digest and name for each output.
struct Stamp {
    std::string input;
    Context::Outputs outputs;

    // A missing file gives an empty input digest, which matches no real one, so the step runs.
    static Stamp Load(const fs::path& file) {
        Stamp stamp;
        std::ifstream stream(file);
        std::getline(stream, stamp.input);
        // The name takes the rest of the line, so it may contain spaces.
        for (std::string digest, name; stream >> digest >> std::ws && std::getline(stream, name);) {
            stamp.outputs[name] = digest;
        }
        return stamp;
    }

    void Save(const fs::path& file) const {
        std::string text = input + '\n';
        for (const auto& [name, digest] : outputs) text += fmt::format("{} {}\n", digest, name);
        WriteFile(file, text);
    }
};

// Real digests are 16 hexadecimal digits, so this equals none of them.
constexpr std::string_view kUnknownDigest = "?";

/// After a failure, any output that the step was about to rewrite may be in either state.
Stamp StampOfFailure(Stamp stamp, const Context::Outputs& claimed) {
    stamp.input = kUnknownDigest;
    for (const auto& [name, digest] : claimed) {
        // Outputs not claimed before the failure keep their entries, so a later successful run can
        // still delete them.
        if (stamp.outputs[name] != digest) stamp.outputs[name] = kUnknownDigest;
    }
    return stamp;
}

std::vector<std::string> RunStep(const Step& step, const fs::path& source, const fs::path& output, Hash input) {
    for (const fs::path& path : step.inputs) input.AddFiles(source / path);

    const fs::path stampFile = output / ".stamps" / step.name;
    const Stamp last = Stamp::Load(stampFile);
    const auto exists = [&](const auto& entry) { return fs::exists(output / entry.first); };
    // Deleting an output by hand is enough to make its step run again.
    if (last.input == input.Text() && std::all_of(last.outputs.begin(), last.outputs.end(), exists)) return {};

    Context context(source, output, last.outputs);
    try {
        step.run(context);
    } catch (const std::exception& error) {
        context.Report(error);
    }
    if (!context.Errors().empty()) {
        StampOfFailure(last, context.Claimed()).Save(stampFile);
        return context.Errors();
    }

    for (const auto& [name, digest] : last.outputs) {
        // Done only after success, since a failed step may have stopped before claiming
        // everything. An output can be a folder, hence `remove_all`.
        if (!context.Claimed().contains(name)) fs::remove_all(output / name);
    }
    Stamp{input.Text(), context.Claimed()}.Save(stampFile);
    return {};
}

}  // namespace

Hash& Hash::Add(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    for (const unsigned char byte : bytes) _value = (_value ^ byte) * kPrime;
    // Mixing in the length marks where each piece ends, so that adding "ab" and "c" differs from
    // adding "a" and "bc".
    _value = (_value ^ bytes.size()) * kPrime;
    return *this;
}

Hash& Hash::AddFiles(const fs::path& path) {
    if (fs::is_regular_file(path)) return Add(ReadFile(path));
    // Names are relative, so moving the whole content folder changes nothing. A path that does not
    // exist adds nothing.
    for (const fs::path& file : ListFiles(path)) Add(file.lexically_relative(path).string()).Add(ReadFile(file));
    return *this;
}

std::string Hash::Text() const {
    return fmt::format("{:016x}", _value);
}

ContentError::ContentError(const fs::path& file, int line, std::string_view reason)
    : runtime_error(line > 0 ? fmt::format("{}:{}: {}", file.string(), line, reason)
                             : fmt::format("{}: {}", file.string(), reason)) {}

Context::Context(fs::path source, fs::path output, Outputs previous)
    : _source(std::move(source)), _output(std::move(output)), _previous(std::move(previous)) {}

bool Context::NeedsWriting(const fs::path& output, const Hash& input) {
    const std::string name = output.string();
    // Claimed even when the answer is no. A step must therefore ask about all its outputs in each
    // run, or `RunStep` deletes the rest.
    _claimed[name] = input.Text();
    fs::create_directories((_output / output).parent_path());
    return _previous[name] != _claimed[name] || !fs::exists(_output / output);
}

Step::Step(std::string name, Phase phase, std::vector<fs::path> inputs, void (*run)(Context&))
    : name(std::move(name)), phase(phase), inputs(std::move(inputs)), run(run) {
    // Keeps the address, so a step has to stay in place until `RunSteps` is done.
    Steps().push_back(this);
}

std::vector<std::string> RunSteps(const fs::path& source, const fs::path& output, std::string_view packerVersion,
                                  std::string_view onlyStep) {
    std::vector<const Step*> steps = Steps();
    // Registration order can vary, so sorting by name keeps the order of runs and errors steady.
    std::sort(steps.begin(), steps.end(), [](const Step* a, const Step* b) { return a->name < b->name; });

    std::vector<std::string> errors;
    for (const Phase phase : {Phase::Build, Phase::Check}) {
        for (const Step* step : steps) {
            if (step->phase != phase || (!onlyStep.empty() && step->name != onlyStep)) continue;
            const auto found = RunStep(*step, source, output, Hash().Add(packerVersion));
            errors.insert(errors.end(), found.begin(), found.end());
        }
        // The other steps of a phase still run after one fails, but the next phase does not begin.
        if (!errors.empty()) break;
    }
    return errors;
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, and the digests need one.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file, 0, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing first brings out errors, such as a full disk, that the destructor would swallow.
    if (!(stream << bytes).flush()) throw ContentError(file, 0, "cannot be written");
}

}  // namespace pack
