#pragma once

namespace setup {

// Keeps the program from loading DLLs out of its own folder or the current directory. An
// installer is run from wherever it was downloaded to, where a planted DLL named like a
// system one would otherwise be loaded with the installer's rights. To be called first, before
// anything loads a DLL on demand.
void restrictDllSearchOrder();

}  // namespace setup
