/*
 * Starts child programs with fork and exec, optionally with pipes on their standard input and
 * output, and waits for them against deadlines. A caller can let run() do the whole exchange, or
 * call start() and then use write_all(), line_reader and wait_for_exit() on the returned pid and
 * descriptors. Those descriptors are plain ints, which the caller has to close. Reads go through
 * poll first, so a silent child cannot block the caller past its deadline.
 */
#include "process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace win32_test {

child_process start(const std::vector<std::string>& command, child_output output)
{
    int input[2] = { -1, -1 };
    int from[2] = { -1, -1 };
    const bool piped = output == child_output::piped;
    // Close-on-exec keeps our ends out of children started later; a stray copy of a write end
    // would hide the end of the stream from its reader. The copies dup2 makes below lose the flag,
    // so they survive the exec.
    if (piped && (pipe2(input, O_CLOEXEC) != 0 || pipe2(from, O_CLOEXEC) != 0)) {
        throw std::runtime_error("pipe failed");
    }
    // Built before the fork, so the child only has system calls left to make. The pointers borrow
    // from command.
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);

    child_process child;
    child.pid = fork();
    if (child.pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child.pid == 0) {
        // No X server or wine process outlives a test run that crashed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (piped) {
            dup2(input[0], STDIN_FILENO);
            dup2(from[1], STDOUT_FILENO);
        } else if (output == child_output::discarded) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(argv[0], argv.data());
        // Reached only when exec fails. _exit skips the parent's exit handlers and buffered
        // output, which the child has copies of.
        _exit(127);
    }
    if (piped) {
        close(input[0]);
        // While we held this write end, reading from the child would never reach its end.
        close(from[1]);
        child.to_child = input[1];
        child.from_child = from[0];
    }
    return child;
}

int wait_for_exit(pid_t pid, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            // Reaps the killed child, so no zombie stays behind.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// Until the descriptor has something to read (or its end); false when the deadline comes first.
bool readable_by(int fd, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd watched { fd, POLLIN, 0 };
        // A negative timeout would make poll wait forever. With 0, a passed deadline still reports
        // data that is already there.
        const int ready = poll(&watched, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        if (ready > 0) {
            return true;
        }
        if (ready == 0) {
            return false;
        }
        if (errno != EINTR) {
            throw std::runtime_error("poll failed");
        }
    }
}

// Whatever is there to read now, appended; false at the end of the stream.
bool read_some(int fd, std::string& into)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        into.append(buffer, static_cast<std::size_t>(got));
        return true;
    }
}

} // namespace

std::string run(
    const std::vector<std::string>& command, std::chrono::milliseconds timeout, int* code)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const child_process child = start(command, child_output::piped);
    close(child.to_child);
    std::string out;
    // Read before waiting for the exit: a child blocked on a full pipe would never end.
    while (readable_by(child.from_child, deadline) && read_some(child.from_child, out)) { }
    close(child.from_child);
    const auto left = std::max(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   deadline - std::chrono::steady_clock::now()),
        std::chrono::milliseconds(0));
    const int status = wait_for_exit(child.pid, left);
    if (code != nullptr) {
        *code = status;
    }
    return out;
}

bool line_reader::next(
    std::string& line, std::chrono::steady_clock::time_point deadline, const std::string& who)
{
    std::size_t end = buffered_.find('\n');
    while (end == std::string::npos) {
        if (!readable_by(fd_, deadline)) {
            throw std::runtime_error(who + " did not answer in time");
        }
        if (!read_some(fd_, buffered_)) {
            return false;
        }
        end = buffered_.find('\n');
    }
    // With "ok\r\nno" buffered, end is 3 and the line becomes "ok"; erasing 4 characters leaves
    // "no" for the next call.
    line.assign(buffered_, 0, end > 0 && buffered_[end - 1] == '\r' ? end - 1 : end);
    buffered_.erase(0, end + 1);
    return true;
}

void write_all(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        // A pipe may take only part of the text, so the loop continues from done.
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            throw std::runtime_error("write to a child failed");
        }
        done += static_cast<std::size_t>(wrote);
    }
}

} // namespace win32_test
