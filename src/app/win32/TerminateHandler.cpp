#include <cstdlib>

// What ends the program when an exception is thrown that nothing catches, in place of the C++
// library's own handler. That one prints the exception's type to the standard error stream,
// which a program without a console does not have, and for it brings in the library's whole
// name demangler (46 KB of the 300 KB that the program may take). Like it, this one aborts.
// The library calls it by this name; defining it here keeps its own out of the program.
namespace __gnu_cxx {

void __verbose_terminate_handler()
{
    std::abort();
}

}  // namespace __gnu_cxx
