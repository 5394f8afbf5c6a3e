#pragma once

namespace platform {

// The registry hives the installer writes: the user's own, or the machine's, which only an
// elevated process may change. The machine's comes in two views: the program's own, which for a
// 32-bit program on 64-bit Windows puts keys under Software into Software\WOW6432Node, and the one
// 64-bit programs see, where the entries of 64-bit programs belong. Elsewhere the two are one.
enum class RegistryHive { CurrentUser, LocalMachine, LocalMachine64 };

inline bool isMachineHive(RegistryHive hive)
{
    return hive != RegistryHive::CurrentUser;
}

}  // namespace platform
