#include "platform/sim/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

namespace platform::sim {

namespace {

// Not 1255 and 1258: glibc joins their accents to the letter before them, which Windows does not.
const std::array<unsigned, 12> SystemCodePages{874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1256, 1257};

// glibc's converter names Windows' code pages "CP" and the number.
std::string converterName(unsigned number)
{
    return "CP" + std::to_string(number);
}

}  // namespace

// One iconv descriptor, opened once for every conversion of the machine's code page.
class CodePage::Converter {
public:
    explicit Converter(unsigned number) : descriptor_(iconv_open("UTF-8", converterName(number).c_str())) {}
    ~Converter()
    {
        if (opened())
            iconv_close(descriptor_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool opened() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t descriptor() const { return descriptor_; }

private:
    iconv_t descriptor_;
};

CodePage::CodePage(unsigned number) : number_(number)
{
    if (!isKnown(number))
        throw std::invalid_argument("the sim knows no code page " + std::to_string(number));
    converter_ = std::make_shared<Converter>(number);
}

bool CodePage::isKnown(unsigned number)
{
    return std::find(SystemCodePages.begin(), SystemCodePages.end(), number) != SystemCodePages.end() &&
           Converter(number).opened();
}

// Windows' code pages for East Asia (932, 936, 949, 950) take one or two bytes a character.
bool CodePage::singleByte() const
{
    return number_ != 932 && number_ != 936 && number_ != 949 && number_ != 950;
}

std::optional<unsigned> CodePage::fromText(const std::string& text)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto number = static_cast<unsigned>(std::stoul(text));
    if (!isKnown(number))
        return std::nullopt;
    return number;
}

std::optional<std::string> CodePage::toUtf8(const std::string& bytes) const
{
    const iconv_t descriptor = converter_->descriptor();
    // A conversion that failed may have left the descriptor part way through a character.
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    // UTF-8 takes at most three bytes for a character that one or two bytes of these code
    // pages hold, so three times the input always suffices.
    std::string text(3 * bytes.size(), '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    const auto failed = static_cast<std::size_t>(-1);
    while (iconv(descriptor, &in, &inLeft, &out, &outLeft) == failed) {
        // A byte without a character (EILSEQ) fails, but for the unused C1 bytes of a code page
        // of single bytes; so does a lead byte at the end (EINVAL).
        const auto byte = static_cast<unsigned char>(*in);
        if (errno != EILSEQ || !singleByte() || byte < 0x80 || byte > 0x9f)
            return std::nullopt;
        // U+0080 to U+009F in UTF-8: C2 and the byte itself.
        *out++ = static_cast<char>(0xc2);
        *out++ = static_cast<char>(byte);
        outLeft -= 2;
        ++in;
        --inLeft;
    }
    text.resize(text.size() - outLeft);
    return text;
}

}  // namespace platform::sim
