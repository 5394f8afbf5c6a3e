/*
 * Makes a loaded config.txt readable as UTF-8, or refuses it with the line at fault. A UTF-8
 * package is checked in one pass over the whole text, and the line is looked for only once a bad
 * byte is found. An 8-bit package is converted line by line into a second text, which the list
 * then reads from.
 */
#include "package/PackageText.h"

#include "config/ConfigList.h"
#include "config/FileTable.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace package {

namespace {

using config::ConfigList;
using config::LineIndex;

// The index of the line that holds the byte at `offset` of `text`.
std::size_t lineHolding(const std::string& text, std::size_t offset)
{
    // The end counts as part of the line, so an offset just past its last character still finds
    // it. An offset that no line covers gives 0.
    std::size_t line = 0;
    std::size_t found = 0;
    LineIndex::forEachLine(text, [&](std::size_t start, std::size_t end) {
        if (start <= offset && offset <= end)
            found = line;
        ++line;
    });
    return found;
}

void requireUtf8(const ConfigList& list)
{
    const std::string& text = list.loadedText();
    const auto malformed = platform::utf8::firstMalformed(text);
    if (!malformed)
        return;
    // When the name's own line is the malformed one, the message goes without a name rather than
    // quoting the bad bytes.
    const std::size_t line = lineHolding(text, *malformed);
    const auto name = line == config::lines::ProgramName
                          ? std::nullopt
                          : std::optional<std::string>(list.line(config::lines::ProgramName));
    throw DamagedText(line, name, config::lines::named(line) + " is not valid UTF-8");
}

bool isAscii(const std::string& text, std::size_t start, std::size_t end)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without the
    // cast.
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start),
                       text.begin() + static_cast<std::ptrdiff_t>(end),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Every code page that Windows runs as its system's keeps ASCII as it is, so only lines with
// other bytes are converted, and a package that has none is read as it came.
void convertFromCodePage(ConfigList& list, platform::Platform& platform)
{
    const std::string& text = list.loadedText();
    if (isAscii(text, 0, text.size()))
        return;
    std::string readable;
    // Stays empty until the name's line is converted, so damage in that line gives a message
    // without a name.
    std::optional<std::string> programName;
    std::size_t line = 0;
    LineIndex::forEachLine(text, [&](std::size_t start, std::size_t end) {
        const std::string bytes = text.substr(start, end - start);
        const auto converted =
            isAscii(text, start, end) ? std::optional<std::string>(bytes) : platform.textFromCodePage(bytes);
        if (!converted)
            throw DamagedText(line, programName,
                              config::lines::named(line) + " holds bytes that are no text in this computer's code page");
        if (line == config::lines::ProgramName)
            programName = *converted;
        readable += *converted;
        readable += "\r\n";
        ++line;
    });
    // The list changes only after every line has converted, so a throw above leaves it as it was
    // loaded.
    list.readAs(std::move(readable));
}

}  // namespace

std::string damagedConfigMessage(const std::optional<std::string>& programName, const std::string& reason)
{
    return "config.txt" + (programName ? " of " + *programName : std::string()) + " is damaged: " + reason +
           ". Please obtain the package again.";
}

DamagedText::DamagedText(std::size_t line, const std::optional<std::string>& programName, const std::string& reason)
    : platform::Error(damagedConfigMessage(programName, reason)), line_(line), reason_(reason)
{
}

void readPackageText(ConfigList& list, bool utf8, platform::Platform& platform)
{
    if (utf8)
        requireUtf8(list);
    else
        convertFromCodePage(list, platform);
}

}  // namespace package
