/*
 * Parses and compares product versions, and says in words why a version or another detail can't be
 * accepted. versionProblem() runs the same parser and turns its exception into a message, so the
 * two can't disagree on what a version is. The parser's messages are therefore clauses that must
 * still read well with the general rule added after them.
 */
#include "package/ProductDetails.h"

#include "platform/Error.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <string>

namespace package {

ProductVersion ProductVersion::parse(const std::string& text)
{
    ProductVersion version;
    version.text_ = text;
    // `part` is the number being filled and `digits` its length so far. An empty part is caught at
    // the next dot, as in "1..2", or after the loop, as in "1.".
    std::size_t part = 0;
    std::size_t digits = 0;
    for (const char c : text) {
        if (c == '.') {
            if (digits == 0)
                throw platform::Error("each of its parts must be a number");
            // Checked before the next digit is stored, so `part` is below MaxParts whenever it is
            // used as an index.
            if (++part == MaxParts)
                throw platform::Error("it has more than " + std::to_string(MaxParts) + " parts");
            digits = 0;
            continue;
        }
        if (c < '0' || c > '9')
            throw platform::Error("it holds '" + std::string(1, c) + "', where only digits and dots may stand");
        std::uint32_t& number = version.parts_[part];
        number = number * 10 + static_cast<std::uint32_t>(c - '0');
        ++digits;
        // Checked at each digit, so the number never grows past what it can hold.
        if (number > MaxPart)
            throw platform::Error("a part is larger than " + std::to_string(MaxPart));
    }
    if (digits == 0)
        throw platform::Error("each of its parts must be a number");
    return version;
}

int ProductVersion::compare(const ProductVersion& other) const
{
    // The first differing part decides: 1.10.0 against 1.9.5 gives 1, because 10 exceeds 9. The
    // text isn't compared, so "1.02" equals "1.2".
    const auto difference = std::mismatch(parts_.begin(), parts_.end(), other.parts_.begin());
    if (difference.first == parts_.end())
        return 0;
    return *difference.first < *difference.second ? -1 : 1;
}

std::optional<std::string> versionProblem(const std::string& text)
{
    try {
        ProductVersion::parse(text);
        return std::nullopt;
    } catch (const platform::Error& error) {
        return std::string(error.what()) + ": a version is one to four numbers of at most 65535, such as 1.2.3";
    }
}

std::optional<std::string> detailProblem(const std::string& text)
{
    // The limit counts code points, so a letter of two bytes uses up one.
    const std::u32string characters = platform::utf8::codePoints(text);
    if (std::any_of(characters.begin(), characters.end(), platform::utf8::isControl))
        return std::string("it holds a control character");
    if (characters.size() > MaxDetailCharacters)
        return "it has " + std::to_string(characters.size()) + " characters, more than the " +
               std::to_string(MaxDetailCharacters) + " allowed";
    return std::nullopt;
}

}  // namespace package
