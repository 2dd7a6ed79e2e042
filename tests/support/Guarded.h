// Runs a piece of a test in a forked copy of the test process, so a call
// that would hang (a FIFO opened for reading waits for a writer for ever) is
// killed at a generous deadline and reported, instead of stopping the suite.
// What the copy writes on standard error is captured.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

struct GuardedOutcome {
    int code = -1;       // the body's return value
    bool hung = false;   // killed at the deadline
    std::string err;     // standard error of the copy
};

inline GuardedOutcome RunGuarded(const std::function<int()>& body, double seconds = 30) {
    GuardedOutcome o;
    char log[] = "/tmp/velmora-guarded-XXXXXX";
    const int fd = ::mkstemp(log);
    if (fd < 0) return o;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The copy must never return into the test runner: it would run the
        // rest of the suite a second time.
        ::dup2(fd, 2);
        int code = 99;
        try {
            code = body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "exception: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "exception\n");
        }
        std::fflush(stderr);
        ::_exit(code);
    }
    ::close(fd);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (pid > 0) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            o.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (done < 0) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            o.hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));   // polling for the end, not a fixed wait
    }
    std::ifstream in(log);
    o.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ::unlink(log);
    return o;
}
