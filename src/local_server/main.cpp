// quellspire-server: the local server as a program of its own.

#include <csignal>
#include <cstdio>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "local_server/http_host.h"
#include "platform/platform.h"

namespace {

constexpr int kDefaultPort = 8470;

struct Options {
    std::string dataFolder;
    std::string servedFolder;
    int versionOffset = 0;
    int port = kDefaultPort;
};

/// Threads that start later inherit the mask, which leaves these signals to `sigwait`.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // The mask applies to the calling thread and is inherited by those it starts, so this has to
    // run before any other thread exists.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// The order of the locals matters. Signals are blocked before anything can start a thread, and the
// platform exists before the configuration asks for the current one. On return they are destroyed
// in reverse, the host before the server that it uses.
void ServeUntilStopped(const Options& options) {
    const sigset_t stopSignals = BlockStopSignals();
    // The content is found beside the executable, whatever the working directory is.
    const auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    const platform::Platform platform({.dataFolder = options.dataFolder, .contentFolder = content, .isHeadless = true});
    local_server::Server server(
        local_server::ServerConfig::OfThisPlatform(options.servedFolder, options.versionOffset));
    const local_server::HttpHost host(server, options.port);

    fmt::print("Listening on {}\n", host.Url());
    // Output to a pipe is buffered in full, so without the flush a script waiting for the address
    // would not see it.
    std::fflush(stdout);
    int signal = 0;
    // Sleeps until one of the blocked signals arrives, then lets the destructors above run.
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Quellspire's local server. Play against it with: quellspire --server URL");
    command.add_option("--data-dir", options.dataFolder, "Where the accounts are kept; not the game's own folder")
        ->required();
    command.add_option("--port", options.port, "On 127.0.0.1; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    command.add_option("--serve", options.servedFolder, "A packed content folder to offer for download")
        ->check(CLI::ExistingDirectory);
    // Has no effect without `--serve`.
    command.add_option("--version-offset", options.versionOffset, "Added to the versions of the served content");
    // The macro returns from `main` by itself after a wrong option or a request for help.
    CLI11_PARSE(command, argc, argv);

    try {
        ServeUntilStopped(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
