#pragma once

namespace setup {

// Loads the system's common controls and registers the window classes that the windows use
// (the progress bar's among them). comctl32 is not among the DLLs that Windows always takes
// from its own folder, so it is loaded here, after restrictDllSearchOrder, rather than
// imported: an import is loaded before the program's first line runs, from the program's own
// folder first, and brings in what it imports itself (uxtheme, version, ...) the same way.
// Throws the system's error when the library cannot be loaded.
void loadCommonControls();

}  // namespace setup
