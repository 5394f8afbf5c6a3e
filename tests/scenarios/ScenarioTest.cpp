/*
 * Gives the scenario tests their simulated machine, their packages and the transcript lines they
 * expect. A test changes settings and files through the fixture, which turns Windows paths into
 * paths below a temporary host folder, then calls run() or runWith(). Both go through
 * runSession(), which feeds the script to the simulator as text and splits its output into lines.
 * Drive contents and the registry file last as long as the fixture, so a second run in one test
 * starts from what the first left.
 */
#include "ScenarioTest.h"

#include "config/FileTable.h"
#include "install/ProgramsFolderKey.h"
#include "package/ChecksumList.h"
#include "platform/sim/OpenSslSha256.h"
#include "SetupSim.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace scenario {

namespace {

const char* const Title = "Taviro Shareware Setup Program";

// Empty lines are kept, but the final line break adds none: "a\n\nb\n" gives "a", "" and "b".
Lines splitTranscript(const std::string& text)
{
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF.
std::string driveFolderName(char letter)
{
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
}

}  // namespace

// Lines is an alias of a std::vector, so argument-dependent lookup looks in std and does not find
// this operator; it is found from code inside namespace scenario.
Lines operator+(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// If the marker is the last line, the result is empty, unlike the case of no marker.
Lines after(const Lines& transcript, const std::string& marker)
{
    for (auto line = transcript.begin(); line != transcript.end(); ++line)
        if (*line == marker)
            return Lines(line + 1, transcript.end());
    return transcript;
}

// Without a line equal to first the result is empty; without one equal to end it runs to the end
// of the transcript. The search for end starts at first itself, so equal arguments give an empty
// result.
Lines between(const Lines& transcript, const std::string& first, const std::string& end)
{
    const auto begin = std::find(transcript.begin(), transcript.end(), first);
    return Lines(begin, std::find(begin, transcript.end(), end));
}

Lines elidingLongTexts(const Lines& transcript)
{
    Lines result;
    for (const std::string& line : transcript) {
        const bool longText =
            line.rfind("Formx.Introductions = ", 0) == 0 || line.rfind("ULAform.Agreement = ", 0) == 0;
        // The 3 keeps the " = " in the result, as in "ULAform.Agreement = ...".
        result.push_back(longText ? line.substr(0, line.find(" = ") + 3) + "..." : line);
    }
    return result;
}

Lines memoLines(const std::string& dumpLine)
{
    // A backslash and the letter n, two characters, since a dump puts the whole text on one
    // transcript line.
    const std::string separator = "\\n";
    Lines lines;
    std::string::size_type start = dumpLine.find(" = ");
    if (start == std::string::npos)
        return lines;
    start += 3;
    // "F.C = a\nb" gives "a" and "b". A separator at the end gives a last empty line, and nothing
    // after " = " gives one empty line; only a line without " = " gives none.
    for (;;) {
        const auto end = dumpLine.find(separator, start);
        lines.push_back(dumpLine.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + separator.size();
    }
}

std::string info(const std::string& text)
{
    return std::string("box info [") + Title + "] " + text;
}

std::string confirm(const std::string& text)
{
    return "box confirm [Confirm] " + text;
}

std::string error(const std::string& text)
{
    return std::string("box error [") + Title + "] " + text;
}

// A xorshift generator with a fixed seed, so each call gives the same sequence and a shorter
// result is the beginning of a longer one. The seed must not be 0, because the state would then
// stay 0.
std::string patternBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    std::uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Lines added to reach the index are empty. The reference is good only until lines grows again.
std::string& Package::line(std::size_t index)
{
    if (lines.size() <= index)
        lines.resize(index + 1);
    return lines[index];
}

std::string Package::bytesOf(std::size_t file) const
{
    std::size_t offset = 0;
    for (std::size_t i = 1;; ++i) {
        const std::size_t size =
            static_cast<std::size_t>(std::max<std::int64_t>(0, std::stoll(lines.at(9 + 2 * (i - 1)))));
        // The offset is capped because substr() throws when it starts past the end; data that was
        // cut short gives fewer bytes, or none.
        if (i == file)
            return data.substr(std::min(offset, data.size()), size);
        offset += size;
    }
}

Package makePackage(const std::vector<PackedFile>& files)
{
    Package package;
    package.lines = {"Demo Writer", "DemoWriter\\", "unread", "Demo Writer", "", "", "", std::to_string(files.size())};
    std::size_t bytes = 0;
    for (const PackedFile& file : files) {
        package.lines.push_back(file.name);
        package.lines.push_back(std::to_string(file.size));
        // A negative size stays in the table as given but adds no bytes, the same rule as in
        // bytesOf().
        bytes += static_cast<std::size_t>(std::max<std::int64_t>(0, file.size));
    }
    package.data = patternBytes(bytes);
    return package;
}

Package demoPackage()
{
    Package package = makePackage({{"demo.exe", 1500}, {"readme.txt", 2048}});
    package.line(4) = "demo.exe";
    package.line(5) = "readme.txt";
    return package;
}

// Call this after the last change to the data that should count as intact, since later changes no
// longer match the digests. Adding lines at the end leaves the table where bytesOf() looks for it.
void addChecksumList(Package& package)
{
    package.lines.push_back(package::checksums::Marker);
    const auto count = static_cast<std::size_t>(std::stoi(package.line(config::lines::FileCount)));
    for (std::size_t file = 1; file <= count; ++file) {
        platform::sim::OpenSslSha256 hash;
        const std::string bytes = package.bytesOf(file);
        hash.update(bytes.data(), bytes.size());
        package.lines.push_back(package::hexDigest(hash.finish()));
    }
}

// The default figures agree with 100,000,000 bytes counted in thousands, and with what is left
// after the demo's 3,548 bytes: 99,996,452, cut to 99996. Double and trailing spaces are part of
// the compared text.
Lines demoStartup(const std::string& kilobytesFree, const std::string& kilobytesAfter)
{
    return {
        "caption Formx Demo Writer  Installation",
        "text Formx.Programname Demo Writer",
        "text InstallDirectory.putwhere C:\\Program files",
        "text InstallDirectory.spacethere " + kilobytesFree + " Kilobytes ",
        "text InstallDirectory.available " + kilobytesAfter + " Kilobytes",
        "text Gaugeform.Name Demo Writer",
        "text Gaugeform.Namelabel Demo Writer",
        "show Formx",
    };
}

Lines closingBoxes(const std::string& programName, const std::string& group)
{
    return {
        info(programName + " can be found on your startbar under " + group + " . "),
        "> ok",
        info(programName + " has been successfully created ! "),
        "> ok",
        "exit 0",
    };
}

// host_ is declared before root_ in the class, so it exists when root_ is bound to its path.
// Members are initialised in the order of declaration, so keep that order.
ScenarioTest::ScenarioTest() : root_(host_.path())
{
    mapDrive('C', 100000000);
    makeFolder("C:\\pkg");
    makeFolder("C:\\Program files");
    makeFolder("C:\\Programs");
    settings.currentDirectory = "C:\\pkg";
    setProgramsValue(std::string("C:\\Programs"));
}

// Calling this again for the same letter changes the free space and keeps the files already there.
void ScenarioTest::mapDrive(char letter, std::uint64_t freeBytes)
{
    const auto folder = root_ / driveFolderName(letter);
    std::filesystem::create_directories(folder);
    platform::sim::SimDrive& drive = settings.drives[letter];
    drive.hostFolder = folder.string();
    drive.freeSpace = freeBytes;
}

void ScenarioTest::makeFolder(const std::string& windowsPath)
{
    std::filesystem::create_directories(hostPath(windowsPath));
}

// Replaces a file that exists, but does not create its folder: call makeFolder() first, or this
// throws.
void ScenarioTest::writeFile(const std::string& windowsPath, const std::string& bytes)
{
    std::ofstream out(hostPath(windowsPath), std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + windowsPath);
}

std::string Package::configText() const
{
    std::string text;
    for (const std::string& line : lines)
        text += line + lineBreak;
    return text;
}

void ScenarioTest::writePackage(const Package& package, const std::string& folder)
{
    writeFile(folder + "\\config.txt", package.configText());
    writeFile(folder + "\\installdat.dat", package.data);
}

void ScenarioTest::setProgramsValue(const platform::sim::RegistryData& data)
{
    // Clearing first keeps a single Programs value, however often a test sets it.
    removeProgramsValue();
    settings.registry.push_back({install::ExplorerKey, install::ShellFoldersKey, install::ProgramsValue, data});
}

// Empties the whole registry list in settings, including entries a test added itself. The registry
// file kept between runs is not touched.
void ScenarioTest::removeProgramsValue()
{
    settings.registry.clear();
}

// "C:\pkg\config.txt" becomes C/pkg/config.txt below the root. Only the drive letter is put in
// upper case; other names keep their spelling, so case matters where the host's file system heeds
// it.
std::filesystem::path ScenarioTest::hostPath(const std::string& windowsPath) const
{
    if (windowsPath.size() < 2 || windowsPath[1] != ':')
        throw std::invalid_argument("not a path with a drive: " + windowsPath);
    std::filesystem::path path = root_ / driveFolderName(windowsPath[0]);
    std::istringstream names(windowsPath.substr(2));
    // Skipping empty names lets a path have a trailing or doubled backslash.
    for (std::string name; std::getline(names, name, '\\');)
        if (!name.empty())
            path /= name;
    return path;
}

bool ScenarioTest::exists(const std::string& windowsPath) const
{
    return std::filesystem::exists(hostPath(windowsPath));
}

std::string ScenarioTest::readFile(const std::string& windowsPath) const
{
    std::ifstream in(hostPath(windowsPath), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + windowsPath);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Holds names only, so comparing two results shows files added or removed, not changed contents.
std::set<std::string> ScenarioTest::allEntries() const
{
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
        const std::string relative = std::filesystem::relative(entry.path(), root_).string();
        // The drive folder itself is the single letter "C" and becomes "C:\"; the size check keeps
        // substr(2) from throwing on it.
        std::string windowsPath = relative.substr(0, 1) + ":\\" + (relative.size() > 2 ? relative.substr(2) : "");
        for (char& c : windowsPath)
            if (c == '/')
                c = '\\';
        entries.insert(windowsPath);
    }
    return entries;
}

// Compares text, not path parts: "C:\Shared" also matches "C:\Shared2" unless the argument ends in
// a backslash.
std::set<std::string> ScenarioTest::entriesUnder(const std::string& folder) const
{
    std::set<std::string> entries;
    for (const std::string& entry : allEntries())
        if (entry.rfind(folder, 0) == 0)
            entries.insert(entry);
    return entries;
}

Lines ScenarioTest::logEvents(const std::string& windowsPath) const
{
    const std::string stamp = "2024-05-17 09:30:00.000  ";
    Lines events;
    const std::string text = readFile(windowsPath);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        // Without a final line break end is npos, and the length is then still large enough for
        // substr() to take the rest.
        std::string line = text.substr(start, end - start);
        events.push_back(line.rfind(stamp, 0) == 0 ? line.substr(stamp.size()) : line);
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return events;
}

// A registry file that does not exist yet gives an empty list, where readFile() would throw.
Lines ScenarioTest::registryLines() const
{
    std::ifstream in(registryFile_, std::ios::binary);
    Lines lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

Session ScenarioTest::run(const Lines& script)
{
    return runSession(script, std::nullopt);
}

// Empty arguments still reach the simulator as a string, whereas run() passes no value at all.
Session ScenarioTest::runWith(const std::string& arguments, const Lines& script)
{
    return runSession(script, arguments);
}

Session ScenarioTest::runSession(const Lines& script, const std::optional<std::string>& arguments)
{
    std::string text;
    for (const std::string& action : script)
        text += action + '\n';
    std::istringstream in(text);
    std::ostringstream transcript;
    const int status = setupsim::runSetupSim(settings, in, transcript, arguments, registryFile_);
    return {splitTranscript(transcript.str()), status};
}

}  // namespace scenario
