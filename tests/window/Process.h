/*
 * Runs a program as a child process and reads its standard output through a pipe. The destructor
 * ends a child that has not been waited for, so a temporary `Process` lasts just as long as its
 * expression.
 */
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quill::test {

/// A program started by a test. It is asked to end when the test does.
class Process {
public:
    explicit Process(std::vector<std::string> command) {
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& argument : command)
            arguments.push_back(argument.data());
        // `execvp` finds the end of the arguments by this null.
        arguments.push_back(nullptr);

        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0 || (pid = fork()) < 0)
            throw std::runtime_error("cannot start " + command.front());
        if (pid == 0) {
            dup2(ends[1], STDOUT_FILENO);
            execvp(arguments.front(), arguments.data());
            // Reached only if the program could not be run; 127 is what a shell reports then.
            _exit(127);
        }
        // While the parent held this end open, `readLine` would never see the end of the output.
        close(ends[1]);
        output = fdopen(ends[0], "r");
    }
    ~Process() {
        if (pid > 0)
            terminate();
        std::fclose(output);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    std::string readLine() {
        std::string line;
        for (int c = std::fgetc(output); c != EOF && c != '\n'; c = std::fgetc(output))
            line += static_cast<char>(c);
        return line;
    }

    /// The exit status, or -1 after a crash.
    int wait() {
        int status = 0;
        // Clearing `pid` keeps the destructor from signalling a process that has already been
        // reaped.
        waitpid(std::exchange(pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int terminate() {
        kill(pid, SIGTERM);
        return wait();
    }

private:
    pid_t pid = 0;
    std::FILE* output = nullptr;
};

} // namespace quill::test
