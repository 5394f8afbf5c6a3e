#pragma once

#include <string>
#include <string_view>

namespace platform {

// Windows compares names without regard to case by upper-casing them one UTF-16 code unit at a
// time through a fixed table: letters of the Basic Multilingual Plane only, each to a single
// letter, and only where that capital's small letter is the letter again. So "Ä" and "ä" name
// one file, and so do "ᾀ" and "ᾈ" (whose full capital is two letters), while "Straße" and
// "STRASSE" name two ("ß" has no one-letter capital), final sigma stays apart from sigma, and
// characters outside the plane (emoji, say) match only themselves.
char32_t upperCaseLetter(char32_t letter);

// The UTF-8 name with every letter upper-cased as above; malformed bytes read as U+FFFD.
std::string upperCaseName(std::string_view name);

// Whether two UTF-8 names are the same name to Windows.
bool sameNameIgnoringCase(std::string_view left, std::string_view right);

}  // namespace platform
