/*
 * Checks text meant for config.txt and words values for messages. The check turns down malformed
 * UTF-8 before it decodes anything, while the quoting accepts any bytes and picks its way by
 * whether the whole text is well formed. Both spell a byte through the same helper.
 */
#include "Text.h"

#include "platform/HexDigits.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace mkpackage {

std::optional<std::string> lineTextProblem(const std::string& text)
{
    if (const auto malformed = platform::utf8::firstMalformed(text))
        return "the byte " + byteName(text[*malformed]) + " at offset " + std::to_string(*malformed) +
               " is not part of well-formed UTF-8, which mkpackage writes config.txt in";
    const std::u32string characters = platform::utf8::codePoints(text);
    if (std::any_of(characters.begin(), characters.end(), platform::utf8::isControl))
        return std::string("it holds a control character, which would break its line of config.txt or could not be "
                           "shown");
    return std::nullopt;
}

std::string byteName(char c)
{
    // The cast keeps a byte from 0x80 up from turning negative where char is signed.
    return "0x" + platform::hexDigits(static_cast<unsigned char>(c), 2, platform::HexLetters::Upper);
}

std::string counted(long long count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string quoted(const std::string& text)
{
    const auto escaped = [](const std::string& bytes) {
        std::string result;
        for (const char c : bytes)
            result += "\\x" + byteName(c).substr(2);
        return result;
    };
    std::string result = "'";
    // One malformed byte sends the whole text through here, so a well-formed "é" beside it becomes
    // \xC3\xA9 too.
    if (!platform::utf8::isWellFormed(text)) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            result += byte >= 0x20 && byte < 0x7f ? std::string(1, c) : escaped(std::string(1, c));
        }
        return result + "'";
    }
    for (const char32_t c : platform::utf8::codePoints(text)) {
        std::string character;
        platform::utf8::append(character, c);
        // A control character is escaped byte by byte: U+0085 becomes \xC2\x85.
        result += platform::utf8::isControl(c) ? escaped(character) : character;
    }
    return result + "'";
}

}  // namespace mkpackage
