#include "platform/Error.h"

#include <new>

// The C++ library's containers and strings raise a caller's mistake (a position past the end, a
// length over the limit) through these functions. The library's own versions throw its
// std::logic_error family, whose texts are kept in a second string type of the library's, and
// bring that type's code into the program whole (about 50 KB). Defined here, the library's are
// left out: the mistakes come as ProgramFault, with the library's text, and are caught and
// reported as every other exception is. Out of memory stays std::bad_alloc.
namespace std {

void __throw_bad_alloc()
{
    throw bad_alloc();
}

void __throw_bad_array_new_length()
{
    throw bad_array_new_length();
}

void __throw_logic_error(const char* what)
{
    throw platform::ProgramFault(what);
}

void __throw_length_error(const char* what)
{
    throw platform::ProgramFault(what);
}

void __throw_out_of_range(const char* what)
{
    throw platform::ProgramFault(what);
}

// The text is a format with the values left out: enough to find the mistake.
void __throw_out_of_range_fmt(const char* format, ...)
{
    throw platform::ProgramFault(format);
}

void __throw_invalid_argument(const char* what)
{
    throw platform::ProgramFault(what);
}

}  // namespace std
