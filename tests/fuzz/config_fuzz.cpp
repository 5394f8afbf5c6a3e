// Feeds arbitrary bytes to the configuration list, the package's description with its checksum
// list, and the integer parser, and aborts when an invariant that the rest of the installer relies
// on does not hold.
#include "config/ConfigList.h"
#include "config/IntegerLine.h"
#include "package/PackageDescription.h"
#include "package/PackageText.h"
#include "platform/sim/SimPlatform.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool isDigitOfBase(char c, int base)
{
    if (c >= '0' && c <= '9') {
        return true;
    }
    return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

bool allDigitsOfBase(const std::string& digits, int base)
{
    for (char c : digits) {
        if (!isDigitOfBase(c, base)) {
            return false;
        }
    }
    return true;
}

// An independent reading of the syntax through the C library, whose conversions accept more
// than the installer does (other blanks, over-long hex), so only the shape is checked by hand.
bool referenceValue(const std::string& text, std::int64_t& value)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    const std::string rest = text.substr(first);
    if (rest[0] == '$') {
        const std::string digits = rest.substr(1);
        if (digits.empty() || digits.size() > 8 || !allDigitsOfBase(digits, 16)) {
            return false;
        }
        const auto pattern = static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
        value = pattern > 0x7FFFFFFFu ? std::int64_t{pattern} - (std::int64_t{1} << 32) : pattern;
        return true;
    }
    const bool hasSign = rest[0] == '+' || rest[0] == '-';
    const std::string digits = rest.substr(hasSign ? 1 : 0);
    if (digits.empty() || !allDigitsOfBase(digits, 10)) {
        return false;
    }
    const std::size_t significant = digits.find_first_not_of('0');
    if (significant != std::string::npos && digits.size() - significant > 10) {
        return false;
    }
    const long long magnitude = std::strtoll(digits.c_str(), nullptr, 10);
    if (magnitude > 2147483647LL) {
        return false;
    }
    value = rest[0] == '-' ? -magnitude : magnitude;
    return true;
}

void checkInteger(const std::string& text)
{
    std::int64_t expected = 0;
    const bool valid = referenceValue(text, expected);
    std::int32_t value = 0;
    try {
        value = config::parseInteger(text);
    } catch (const config::ConversionError& error) {
        require(!valid);
        // The message is a C string, so a NUL in the text ends it there.
        const std::string expectedMessage = "'" + text + "' is not a valid integer value";
        require(std::strcmp(error.what(), expectedMessage.c_str()) == 0);
        return;
    }
    require(valid && value == expected);

    // Nothing may follow the digits, and leading blanks never change the value.
    bool trailingRefused = false;
    try {
        config::parseInteger(text + " ");
    } catch (const config::ConversionError&) {
        trailingRefused = true;
    }
    require(trailingRefused);
    require(config::parseInteger(" " + text) == value);

    // The canonical decimal spelling reads back as the same value wherever it is in range.
    if (value != INT32_MIN) {
        require(config::parseInteger(std::to_string(value)) == value);
    }
}

// A checksum list that is accepted holds one digest per file of the table, each line spelled as
// the list is written; anything else is no list or a damaged one.
void checkChecksumList(const config::ConfigList& list)
{
    // Only 8-bit text outside ASCII asks the machine, for its code page.
    static platform::sim::SimPlatform machine([] {
        platform::sim::SimSettings settings;
        settings.drives['C'].hostFolder = std::filesystem::temp_directory_path().string();
        return settings;
    }());
    std::optional<package::ChecksumList> checksums;
    try {
        checksums = package::PackageDescription::parse(list, machine).checksumList();
    } catch (const package::DamagedText&) {
        return;
    } catch (const package::DamagedChecksumList& damage) {
        require(damage.line() < list.count());
        return;
    }
    if (!checksums) {
        return;
    }
    require(checksums->digests.size() == static_cast<std::size_t>(std::max<std::int32_t>(list.integer(7), 0)));
    for (std::size_t i = 0; i < checksums->digests.size(); ++i) {
        require(package::hexDigest(checksums->digests[i]) == list.line(checksums->markerLine + 1 + i));
    }
}

void checkList(const std::string& text)
{
    config::ConfigList list;
    list.setText(text);

    for (std::size_t i = 0; i <= list.count(); ++i) {
        const std::string line = list.line(i);
        require(line.size() <= config::ConfigList::MaxLineRead);
        require(line.find_first_of("\r\n") == std::string::npos);
        try {
            list.integer(i);
        } catch (const config::ConversionError&) {
        }
    }
    require(list.line(list.count()).empty());
    checkChecksumList(list);

    // Saving normalizes the breaks once; loading the saved text must give the same list.
    const std::string saved = list.text();
    config::ConfigList again;
    again.setText(saved);
    require(again.count() == list.count());
    require(again.text() == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkList(text);
    checkInteger(text);
    return 0;
}
