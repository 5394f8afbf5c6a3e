// Included first in every file of the Windows release build. The C++ library declares its
// std::string and std::wstring members as instantiated in the library itself, so a program
// that uses them links the library's whole instantiation (about 30 KB), what it calls or not.
// With those declarations switched off, the members used are compiled with the program and
// the rest left out. Nothing else about the library changes.
#include <bits/c++config.h>
#undef _GLIBCXX_EXTERN_TEMPLATE
#define _GLIBCXX_EXTERN_TEMPLATE -1
