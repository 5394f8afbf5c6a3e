/*
 * Decodes and encodes UTF-8. Reading goes through decode, which takes one character and moves the
 * caller's offset on: firstMalformed stops where it fails, while codePoints puts U+FFFD there and
 * goes on. utf16Length counts over codePoints, so it accepts malformed text too.
 */
#include "Utf8.h"

namespace platform::utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes the character at `at`, advancing past it; nothing (and `at` past one byte) when the
// bytes there are not a well-formed character.
std::optional<char32_t> decode(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    std::size_t trailing = 0;
    char32_t code = 0;
    char32_t least = 0;
    // C0 and C1 could begin only overlong forms, and 80 to BF are trailing bytes, so none of them
    // is taken as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    // The offset is already past the lead byte and at most the text's size, so this subtraction
    // cannot wrap.
    if (text.size() - at < trailing)
        return std::nullopt;
    for (std::size_t i = 0; i < trailing; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    // The lead byte alone does not rule out overlong forms: E0 80 80 decodes to 0, below the least
    // value 0x800 for three bytes.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    // Moves on only after success. After a failure the next call starts right behind the lead
    // byte, so E2 82 41 reads as U+FFFD, U+FFFD, "A".
    at += trailing;
    return code;
}

}  // namespace

std::optional<std::size_t> firstMalformed(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (!decode(text, at))
            return start;
    }
    return std::nullopt;
}

std::u32string codePoints(std::string_view text)
{
    std::u32string points;
    for (std::size_t at = 0; at < text.size();)
        points += decode(text, at).value_or(Replacement);
    return points;
}

void append(std::string& text, char32_t codePoint)
{
    // U+20AC, for example, takes the three-byte branch and becomes E2 82 AC.
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::size_t utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (char32_t point : codePoints(text))
        units += point >= 0x10000 ? 2 : 1;
    return units;
}

}  // namespace platform::utf8
