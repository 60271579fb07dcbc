// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded with LD_PRELOAD: every fsync, fdatasync and syncfs waits
// VELOMIRA_SYNC_DELAY_MS (2000 by default) before it syncs, as on a network
// home, a USB stick or a busy sync folder.
#include <dlfcn.h>
#include <time.h>

#include <cstdlib>

namespace {

void holdTheSync()
{
    const char* text = std::getenv("VELOMIRA_SYNC_DELAY_MS");
    const long ms = text ? std::strtol(text, nullptr, 10) : 2000;
    timespec pause{ms / 1000, (ms % 1000) * 1000000};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    holdTheSync();
    return real(fd);
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    holdTheSync();
    return real(fd);
}

int syncfs(int fd)
{
    static const auto real = next<int (*)(int)>("syncfs");
    holdTheSync();
    return real(fd);
}

} // extern "C"
