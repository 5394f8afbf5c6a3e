/*
 * Upper-cases names one code point at a time through a binary search of the run table, and
 * compares two names by their upper-cased forms.
 */
#include "UnicodeCase.h"

#include "UpperCaseTable.h"
#include "Utf8.h"

#include <algorithm>

namespace platform {

char32_t upperCaseLetter(char32_t letter)
{
    if (letter >= 'a' && letter <= 'z')
        return letter - 'a' + 'A';
    const UpperCaseRun* end = upperCaseRuns + upperCaseRunCount;
    const UpperCaseRun* run = std::upper_bound(upperCaseRuns, end, letter,
                                               [](char32_t c, const UpperCaseRun& r) { return c < r.first; });
    // upper_bound gives the first run that starts after the letter, so only the run before it can
    // hold the letter; at the table's start there is none.
    if (run == upperCaseRuns)
        return letter;
    --run;
    if (letter > run->last || (letter - run->first) % run->step != 0)
        return letter;
    return static_cast<char32_t>(static_cast<std::int32_t>(letter) + run->delta);
}

std::string upperCaseName(std::string_view name)
{
    std::string upper;
    upper.reserve(name.size());
    for (char32_t letter : utf8::codePoints(name))
        utf8::append(upper, upperCaseLetter(letter));
    return upper;
}

bool sameNameIgnoringCase(std::string_view left, std::string_view right)
{
    return left == right || upperCaseName(left) == upperCaseName(right);
}

}  // namespace platform
