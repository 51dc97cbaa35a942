#pragma once
// A command run by the shell as a child process: its exit code and what it wrote to standard
// output (standard error goes where the command sends it: "2>&1" joins it to the output).
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace mg::test {

struct ShellRun {
    int exitCode = -1;  // -1 also when the command could not be started or was killed
    std::string out;
};

inline ShellRun RunShell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace mg::test
