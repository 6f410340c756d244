#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

// Moves the test process into a mount namespace of its own, so that what it mounts (SmallDisk,
// UnwritableFolder) is seen by it and its children alone and goes away with it. A user who is not
// root enters a user namespace of their own as well, in which they are root and may mount; their
// files keep their real owner outside it. Call it from the test's initMain(), while the process
// has one thread: a process with more cannot enter a user namespace. Where the system allows
// neither, nothing changes, and the mounts the tests try fail.
inline void enterOwnMountNamespace()
{
    const auto write = [](const char *path, const std::string &text) {
        const int file = ::open(path, O_WRONLY | O_CLOEXEC);
        if (file < 0)
            return false;
        const bool written = ::write(file, text.data(), text.size()) == ssize_t(text.size());
        ::close(file);
        return written;
    };
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return;
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return;
        // The user's own ids become root's; no other id is there.
        if (!write("/proc/self/setgroups", "deny") ||
            !write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return;
    }
    // Nothing mounted from now on reaches the namespace the process came from.
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
}
