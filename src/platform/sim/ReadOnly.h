#pragma once

#include <sys/stat.h>

namespace platform::sim {

// The read-only attribute of Windows is a file without any write permission bit; the bits are
// looked at here because root may write to such a file on the host.
inline bool isReadOnly(const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace platform::sim
