#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform::sim {

// The simulated machine's 8-bit code page, as Windows' "A" functions read text: one of the code
// pages that Windows runs as its system code page (874, 932, 936, 949, 950, 1250 to 1254, 1256
// and 1257; not 1255 and 1258, whose accents glibc joins to their letters and Windows does not).
class CodePage {
public:
    // Throws std::invalid_argument for a number that is none of those.
    explicit CodePage(unsigned number);

    // Whether Windows runs `number` as a system code page, so that the sim can too.
    static bool isKnown(unsigned number);

    // The code page that `text`, a number in decimal, names, when it is a known one.
    static std::optional<unsigned> fromText(const std::string& text);

    // The known code pages, for a message.
    static constexpr const char* KnownNumbers = "874, 932, 936, 949, 950, 1250 to 1254, 1256, 1257";

    unsigned number() const { return number_; }

    // `bytes` as UTF-8, or nothing when a byte, or a lead byte with what follows it, is no
    // character of the code page. As on Windows, a byte from 80 to 9F that a code page of one
    // byte a character leaves unused reads as the C1 control character of that number.
    std::optional<std::string> toUtf8(const std::string& bytes) const;

private:
    class Converter;

    bool singleByte() const;

    unsigned number_;
    std::shared_ptr<Converter> converter_;
};

}  // namespace platform::sim
