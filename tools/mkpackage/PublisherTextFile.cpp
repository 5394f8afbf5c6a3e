/*
 * Turns a publisher's text file into the bytes a package carries. readPublisherText takes in a
 * bounded number of bytes and passes them to carriedForm, which picks the encoding by the leading
 * mark, brings the text to UTF-8, rewrites its line ends and then asks package::carriedTextProblem
 * about the result. Inside, a failure travels as a std::runtime_error holding a bare clause;
 * readPublisherText wraps it in a Refusal that names the option and the file.
 */
#include "PublisherTextFile.h"

#include "Refusal.h"
#include "Text.h"
#include "package/PublisherTexts.h"
#include "platform/StartsWith.h"
#include "platform/Utf8.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace mkpackage {

namespace {

const std::string Utf8Mark = "\xEF\xBB\xBF";
const std::string Utf16LittleMark = "\xFF\xFE";
const std::string Utf16BigMark = "\xFE\xFF";

// UTF-16 after its mark, as UTF-8; a surrogate without its pair or an odd byte is no text.
std::string fromUtf16(const std::string& bytes, bool bigEndian)
{
    // An odd count is refused first, so that unit() can read bytes[i + 1] without a bounds check
    // of its own.
    if (bytes.size() % 2 != 0)
        throw std::runtime_error("it is not valid UTF-16: it ends in half a character");
    std::string text;
    // Starts at 2 to skip the mark; `at` counts bytes from zero, and the messages add 1 to count
    // from one.
    for (std::size_t at = 2; at < bytes.size(); at += 2) {
        const auto unit = [&](std::size_t i) -> char32_t {
            const auto first = static_cast<unsigned char>(bytes[i]);
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            return bigEndian ? (first << 8) | second : (second << 8) | first;
        };
        char32_t c = unit(at);
        if (c >= 0xDC00 && c <= 0xDFFF)
            throw std::runtime_error("it is not valid UTF-16 (a low surrogate without its pair at byte " +
                                     std::to_string(at + 1) + ")");
        if (c >= 0xD800 && c <= 0xDBFF) {
            // A high surrogate that is the last unit gets 0 for its partner, which the range test
            // below refuses.
            const char32_t low = at + 3 < bytes.size() ? unit(at + 2) : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                throw std::runtime_error("it is not valid UTF-16 (a high surrogate without its pair at byte " +
                                         std::to_string(at + 1) + ")");
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra step then passes
            // over the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
        }
        platform::utf8::append(text, c);
    }
    return text;
}

// Every line end, CR LF, LF or a lone CR, as CR LF.
std::string withCrLf(const std::string& text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // Takes the LF along with its CR, so that the pair yields one line end, not two.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            result += "\r\n";
        } else if (text[i] == '\n') {
            result += "\r\n";
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

std::string carriedForm(const std::string& bytes)
{
    std::string text;
    if (platform::startsWith(bytes, Utf8Mark))
        text = bytes.substr(Utf8Mark.size());
    else if (platform::startsWith(bytes, Utf16LittleMark))
        text = fromUtf16(bytes, false);
    else if (platform::startsWith(bytes, Utf16BigMark))
        text = fromUtf16(bytes, true);
    else
        text = bytes;
    // Comes after the mark is dropped, so a file holding nothing but a mark counts as empty too.
    if (text.empty())
        throw std::runtime_error("it is empty");
    // Done before the check because each lone LF or CR grows by a byte, and the grown text is what
    // gets carried.
    text = withCrLf(text);
    if (const auto problem = package::carriedTextProblem(text))
        throw std::runtime_error(*problem);
    return text;
}

std::string readPublisherText(const std::filesystem::path& file, const std::string& option)
{
    std::ifstream in(file, std::ios::binary);
    const std::string subject = option + " " + quoted(file.u8string());
    if (!in)
        throw Refusal(subject + " cannot be read. Give the path of a text file.");
    // Read no further than a file that could still fit once converted: UTF-16 takes at most
    // twice as many bytes as UTF-8 needs for the same letters here, plus its mark.
    std::string bytes;
    bytes.resize(2 * package::CarriedTextLimit + 3);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // Thrown outside the try below, since a Refusal is itself a std::runtime_error and would be
    // wrapped a second time.
    if (in.gcount() == static_cast<std::streamsize>(2 * package::CarriedTextLimit + 3))
        throw Refusal(subject + ": it is larger than the " + std::to_string(package::CarriedTextLimit) +
                      " bytes of UTF-8 that a package may carry. Shorten the text.");
    try {
        return carriedForm(bytes);
    } catch (const std::runtime_error& problem) {
        throw Refusal(subject + ": " + problem.what() +
                      ". Save it as plain text in UTF-8, or in UTF-16 with a byte-order mark, without control "
                      "characters, lines of at most " +
                      std::to_string(package::LongestTextLine) + " characters, and at most " +
                      std::to_string(package::CarriedTextLimit) + " bytes as UTF-8.");
    }
}

}  // namespace mkpackage
