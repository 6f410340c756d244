#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Makes file modes bind root as they bind everyone else, for tests of files the user cannot read
// or write: root's override of them is lowered on the calling thread, and so on the threads it
// starts from now on, until this goes away. Other users are bound by modes anyway.
class FileModesBindRoot {
public:
    FileModesBindRoot()
    {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~FileModesBindRoot()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    FileModesBindRoot(const FileModesBindRoot &) = delete;
    FileModesBindRoot &operator=(const FileModesBindRoot &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_lowered = false;
};
