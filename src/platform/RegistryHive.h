#pragma once

namespace platform {

// The registry hives the installer writes: the user's own, or the machine's, which only an
// elevated process may change.
enum class RegistryHive { CurrentUser, LocalMachine };

}  // namespace platform
