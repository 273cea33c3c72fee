// Time to window and to first paint, and peak memory, of several programs started side by side.
//
// One private Xvfb serves every run. For each run the program is forked and executed on it, with
// DISPLAY set and the toolkits told to use X (QT_QPA_PLATFORM=xcb, GDK_BACKEND=x11, no
// WAYLAND_DISPLAY), whatever the caller's environment says; the bench waits on X events (no polling
// of the program): MapNotify of its first top-level window, then the first DamageNotify on it,
// which means the client drew. The program is then asked to close (WM_DELETE_WINDOW, else SIGTERM)
// and its peak RSS read from wait4.
//
// Usage: startup_bench [--runs N] [--warmup W] NAME=COMMAND [NAME=COMMAND ...]
// The programs are run in turn, run by run, so that load on the machine hits all of them alike.
// The first program is the reference of the ratio columns. COMMAND is run by `sh -c "exec
// COMMAND"`: give environment variables with env(1). Exit code 1 if a program never painted.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

struct program {
    std::string name;
    std::string command; // run by /bin/sh, so that arguments and environment may be given
};

struct sample {
    double map_ms = 0;
    double paint_ms = 0;
    double rss_mib = 0;
    double cpu_ms = 0; // user and system time of the whole run, start to close: robust to load
};

[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

double ms_between(clock_type::time_point from, clock_type::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Starts Xvfb on a free display and returns its pid and display name.
std::pair<pid_t, std::string> start_xvfb()
{
    int fds[2];
    if (pipe(fds) != 0) {
        fail("pipe failed");
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp", "-screen",
            "0", "1280x1024x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        fail("Xvfb did not start (is it installed?)");
    }
    return { pid, ":" + number };
}

// The measured program shows on the bench's Xvfb, not on the platform the caller runs on (a
// caller's QT_QPA_PLATFORM=offscreen would paint nothing there).
void use_private_display(const std::string& display_name)
{
    setenv("DISPLAY", display_name.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("GDK_BACKEND", "x11", 1);
    unsetenv("WAYLAND_DISPLAY");
}

class x_session {
public:
    explicit x_session(const std::string& display_name)
    {
        for (int attempt = 0; attempt < 50 && display_ == nullptr; ++attempt) {
            display_ = XOpenDisplay(display_name.c_str());
            if (display_ == nullptr) {
                usleep(100'000);
            }
        }
        if (display_ == nullptr) {
            fail("cannot open " + display_name);
        }
        int error_base = 0;
        if (!XDamageQueryExtension(display_, &damage_event_base_, &error_base)) {
            fail("the X server has no DAMAGE extension");
        }
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        wm_protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        wm_delete_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        // Windows of a closed client vanish between our event and our request: ignore those errors.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XSync(display_, False);
    }
    ~x_session() { XCloseDisplay(display_); }
    x_session(const x_session&) = delete;
    x_session& operator=(const x_session&) = delete;

    // Runs one program to its first paint, closes it and returns what was measured.
    std::optional<sample> run(const program& p, const std::string& display_name)
    {
        drain();
        int start_pipe[2];
        if (pipe2(start_pipe, O_CLOEXEC) != 0) {
            fail("pipe failed");
        }
        const pid_t pid = fork();
        if (pid == 0) {
            use_private_display(display_name);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            // The clock starts just before exec; the pipe closes on exec.
            const auto now = clock_type::now().time_since_epoch().count();
            if (write(start_pipe[1], &now, sizeof now) != sizeof now) {
                _exit(126);
            }
            execl(
                "/bin/sh", "sh", "-c", ("exec " + p.command).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(start_pipe[1]);
        clock_type::rep started_rep = 0;
        if (read(start_pipe[0], &started_rep, sizeof started_rep) != sizeof started_rep) {
            fail("cannot start " + p.command);
        }
        close(start_pipe[0]);
        const clock_type::time_point started { clock_type::duration(started_rep) };

        std::map<Window, Damage> damages;
        Window shown = None;
        std::optional<clock_type::time_point> mapped;
        std::optional<clock_type::time_point> painted;
        const auto deadline = clock_type::now() + std::chrono::seconds(20);
        while (!painted && clock_type::now() < deadline) {
            if (!wait_for_event(deadline)) {
                break;
            }
            const auto now = clock_type::now();
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                damages[event.xcreatewindow.window]
                    = XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && shown == None
                && damages.contains(event.xmap.window)) {
                shown = event.xmap.window;
                mapped = now;
            } else if (event.type == damage_event_base_ + XDamageNotify) {
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (notify.drawable == shown) {
                    painted = now;
                }
                XDamageSubtract(display_, notify.damage, None, None);
            }
        }
        for (const auto& [window, damage] : damages) {
            XDamageDestroy(display_, damage);
        }
        close_window(pid, shown);
        const auto [rss, cpu] = reap(pid);
        if (!mapped || !painted) {
            std::fprintf(stderr, "%s: no window painted within 20 s\n", p.name.c_str());
            return std::nullopt;
        }
        return sample { ms_between(started, *mapped), ms_between(started, *painted), rss, cpu };
    }

private:
    bool wait_for_event(clock_type::time_point deadline)
    {
        while (XPending(display_) == 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - clock_type::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd fd { ConnectionNumber(display_), POLLIN, 0 };
            poll(&fd, 1, static_cast<int>(left.count()));
        }
        return true;
    }

    void drain()
    {
        XSync(display_, False);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    bool accepts_delete(Window window)
    {
        Atom* protocols = nullptr;
        int count = 0;
        bool found = false;
        if (XGetWMProtocols(display_, window, &protocols, &count) != 0) {
            found = std::find(protocols, protocols + count, wm_delete_) != protocols + count;
            XFree(protocols);
        }
        return found;
    }

    void close_window(pid_t pid, Window window)
    {
        if (window != None && accepts_delete(window)) {
            XEvent message {};
            message.xclient.type = ClientMessage;
            message.xclient.window = window;
            message.xclient.message_type = wm_protocols_;
            message.xclient.format = 32;
            message.xclient.data.l[0] = static_cast<long>(wm_delete_);
            message.xclient.data.l[1] = CurrentTime;
            XSendEvent(display_, window, False, NoEventMask, &message);
            XFlush(display_);
        } else {
            kill(pid, SIGTERM);
        }
    }

    // Waits for the program to end (killing it after 5 s); its peak RSS in MiB and CPU time in ms.
    static std::pair<double, double> reap(pid_t pid)
    {
        rusage usage {};
        int status = 0;
        bool ended = false;
        for (int tenth = 0; tenth < 50 && !ended; ++tenth) {
            ended = wait4(pid, &status, WNOHANG, &usage) == pid;
            if (!ended) {
                usleep(100'000);
            }
        }
        if (!ended) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
        }
        const auto ms = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
        };
        return { static_cast<double>(usage.ru_maxrss) / 1024.0,
            ms(usage.ru_utime) + ms(usage.ru_stime) };
    }

    Display* display_ = nullptr;
    Window root_ = None;
    int damage_event_base_ = 0;
    Atom wm_protocols_ = None;
    Atom wm_delete_ = None;
};

struct summary {
    double median, min, max;
};

summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return { median, values.front(), values.back() };
}

std::string cell(const summary& s, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f (%.*f–%.*f)", decimals, s.median, decimals, s.min,
        decimals, s.max);
    return text;
}

std::string ratio(double value, double floor)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value / floor);
    return text;
}

int usage()
{
    std::fputs("usage: startup_bench [--runs N] [--warmup W] NAME=COMMAND [NAME=COMMAND ...]\n"
               "The first program is the reference for the ratio columns.\n",
        stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 10;
    int warmup = 1;
    std::vector<program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--runs" || arg == "--warmup") && i + 1 < argc) {
            (arg == "--runs" ? runs : warmup) = std::atoi(argv[++i]);
        } else if (const auto eq = arg.find('='); eq != std::string::npos && eq > 0) {
            programs.push_back({ arg.substr(0, eq), arg.substr(eq + 1) });
        } else {
            return usage();
        }
    }
    if (programs.empty() || runs < 1 || warmup < 0) {
        return usage();
    }

    pid_t xvfb = 0;
    bool all_painted = true;
    try {
        auto [xvfb_pid, display_name] = start_xvfb();
        xvfb = xvfb_pid;
        x_session x(display_name);
        std::vector<std::vector<sample>> samples(programs.size());
        for (int run = -warmup; run < runs; ++run) {
            for (std::size_t i = 0; i < programs.size(); ++i) {
                const auto s = x.run(programs[i], display_name);
                if (run >= 0 && s) {
                    samples[i].push_back(*s);
                }
            }
        }

        double load[3] = {};
        getloadavg(load, 3);
        std::printf("%d runs each after %d warm-up, alternating; load average %.2f %.2f %.2f\n\n",
            runs, warmup, load[0], load[1], load[2]);
        std::printf("| program | to window, ms | to first paint, ms | peak RSS, MiB | CPU, ms "
                    "| window × ref | paint × ref | RSS × ref | CPU × ref |\n"
                    "|---|---|---|---|---|---|---|---|---|\n");
        std::optional<std::array<summary, 4>> reference;
        for (std::size_t i = 0; i < programs.size(); ++i) {
            if (samples[i].empty()) {
                all_painted = false;
                std::printf("| %s | failed | | | | | | | |\n", programs[i].name.c_str());
                continue;
            }
            std::vector<double> map, paint, rss, cpu;
            for (const sample& s : samples[i]) {
                map.push_back(s.map_ms);
                paint.push_back(s.paint_ms);
                rss.push_back(s.rss_mib);
                cpu.push_back(s.cpu_ms);
            }
            const std::array<summary, 4> row { summarise(map), summarise(paint), summarise(rss),
                summarise(cpu) };
            if (!reference) {
                reference = row;
            }
            std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n",
                programs[i].name.c_str(), cell(row[0], 1).c_str(), cell(row[1], 1).c_str(),
                cell(row[2], 1).c_str(), cell(row[3], 0).c_str(),
                ratio(row[0].median, (*reference)[0].median).c_str(),
                ratio(row[1].median, (*reference)[1].median).c_str(),
                ratio(row[2].median, (*reference)[2].median).c_str(),
                ratio(row[3].median, (*reference)[3].median).c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        if (xvfb != 0) {
            kill(xvfb, SIGTERM);
            waitpid(xvfb, nullptr, 0);
        }
        return 1;
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return all_painted ? 0 : 1;
}
