// Waiting on descriptors a host watches besides its own input.
#pragma once

#include <poll.h>

#include <initializer_list>
#include <vector>

namespace host {

// Waits up to `timeoutMs` (-1: without end) until one of `fds` has something
// to read; answers the readable ones' indexes.
inline std::vector<std::size_t> ReadableAmong(std::initializer_list<int> fds, int timeoutMs) {
    std::vector<pollfd> watched;
    for (const int fd : fds) watched.push_back({fd, POLLIN, 0});
    std::vector<std::size_t> readable;
    if (poll(watched.data(), watched.size(), timeoutMs) <= 0) return readable;
    for (std::size_t i = 0; i < watched.size(); ++i) {
        if (watched[i].revents & (POLLIN | POLLHUP | POLLERR)) readable.push_back(i);
    }
    return readable;
}

}  // namespace host
