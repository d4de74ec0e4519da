// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

// Runs `work` in a child process (POSIX), for faults that must not reach the
// test itself: limits, signals, aborts. Returns the text `work` gave, or
// nothing when the child ended another way (an exception, an abort). The
// child never returns into the test.
inline std::optional<std::string> InChildProcess(const std::function<std::string()>& work) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        try {
            const std::string text = work();
            (void)!::write(pipeEnds[1], text.data(), text.size());
            ::_exit(0);
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}
