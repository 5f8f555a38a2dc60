#include "ProgramRun.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A pseudo-terminal in raw mode, so what the program writes arrives as it was written.
struct Terminal {
    int master = -1;
    int slave = -1;
};

Terminal OpenTerminal() {
    Terminal terminal;
    terminal.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal.master < 0 || ::grantpt(terminal.master) != 0 || ::unlockpt(terminal.master) != 0)
        return terminal;
    terminal.slave = ::open(::ptsname(terminal.master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode{};
    if (terminal.slave >= 0 && ::tcgetattr(terminal.slave, &mode) == 0) {
        ::cfmakeraw(&mode);
        ::tcsetattr(terminal.slave, TCSANOW, &mode);
    }
    return terminal;
}

// Everything written to the terminal until the last writer closed it (Linux then reports EIO).
std::string ReadTerminal(int master) {
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(master, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return text;
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

// Pointers to `words` and a null after them, as a new program takes its arguments and environment.
std::vector<char*> NullTerminated(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ProgramResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const ProgramRunOptions& options) {
    // Output goes to files, not pipes: nothing can block however much the program writes.
    char outTemplate[] = "/tmp/tarvelo-out-XXXXXX";
    char errTemplate[] = "/tmp/tarvelo-err-XXXXXX";
    const int outFd = ::mkstemp(outTemplate);
    const int errFd = ::mkstemp(errTemplate);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const Terminal terminal = options.stdoutTerminal ? OpenTerminal() : Terminal{};
    if (options.stdoutTerminal)
        posix_spawn_file_actions_adddup2(&actions, terminal.slave, 1);
    else if (options.stdoutFile)
        posix_spawn_file_actions_addopen(&actions, 1, options.stdoutFile->c_str(), O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    posix_spawn_file_actions_addchdir_np(&actions, options.workingDir.c_str());

    std::vector<std::string> words{program.string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<std::string> pairs;
    for (const auto& [name, value] : options.env)
        pairs.push_back(name + "=" + value);
    const std::vector<char*> argv = NullTerminated(words);
    const std::vector<char*> envp = NullTerminated(pairs);

    ProgramResult result;
    pid_t pid = 0;
    const bool spawned =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
    if (options.stdoutTerminal) {
        ::close(terminal.slave);
        // Read while it runs: a terminal holds only a few kilobytes.
        if (spawned)
            result.out = ReadTerminal(terminal.master);
    }
    if (spawned) {
        int wait = 0;
        while (::waitpid(pid, &wait, 0) < 0 && errno == EINTR) {
        }
        result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(outFd);
    ::close(errFd);
    if (options.stdoutTerminal)
        ::close(terminal.master);
    else
        result.out = ReadAll(outTemplate);
    result.err = ReadAll(errTemplate);
    ::unlink(outTemplate);
    ::unlink(errTemplate);
    return result;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

ProgramRunOptions CleanRun(const std::filesystem::path& home, std::string lang) {
    ProgramRunOptions options;
    options.env = {{"HOME", home.string()},
                   {"XDG_DATA_HOME", (home / "data").string()},
                   {"XDG_CONFIG_HOME", (home / "config").string()},
                   {"XDG_DATA_DIRS", (home / "system").string()},
                   {"LANG", std::move(lang)}};
    options.workingDir = home;
    return options;
}
