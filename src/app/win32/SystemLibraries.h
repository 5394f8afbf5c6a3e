#pragma once

namespace setup {

// Loads, from the system folder by full path, the DLLs that the system's own modules load by
// name on demand while the program makes its windows and draws them (input methods, alpha
// blending). Once loaded, a later load by name finds them in the process and searches
// no folder at all. Windows itself searches only the system folder once restrictDllSearchOrder
// has run; Wine's modules do not (they load on demand through the program's folder, and Wine
// knows no KnownDLLs), nor does Windows 7 without KB2533623. A DLL that cannot be loaded is
// left to the module that wants it.
void preloadSystemLibraries();

}  // namespace setup
