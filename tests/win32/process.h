#pragma once

// Starting the programs a test needs (the X server, wine) and talking to them.

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace win32_test {

struct child_process {
    pid_t pid = -1;
    int to_child = -1; // its standard input, when piped
    int from_child = -1; // its standard output, when piped
};

enum class child_output { inherited, piped, discarded };

// Starts a program found on PATH; it is killed when this process dies. Piped: its standard input
// and output are ours to use. Our ends of pipes stay closed in every child.
child_process start(
    const std::vector<std::string>& command, child_output output = child_output::inherited);

// The exit code, or -1 after killing it when it does not end in time.
int wait_for_exit(pid_t pid, std::chrono::milliseconds timeout);

// Runs a program to its end; its standard output, and its exit code in code (-1: killed when it
// had not ended in time).
std::string run(const std::vector<std::string>& command, std::chrono::milliseconds timeout,
    int* code = nullptr);

// The lines a child writes to a pipe, each awaited until a deadline.
class line_reader {
public:
    explicit line_reader(int fd = -1)
        : fd_(fd)
    {
    }

    // The next line, without its line break; false at the end of the stream. Throws when no
    // whole line has come by the deadline, naming `who`.
    bool next(
        std::string& line, std::chrono::steady_clock::time_point deadline, const std::string& who);

private:
    int fd_;
    std::string buffered_;
};

void write_all(int fd, const std::string& text);

} // namespace win32_test
