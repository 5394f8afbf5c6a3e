/*
 * Carries out single removals and turns their errors into text instead of letting them end the
 * run. Both removal paths report through failed(), which fills the failure and advice lists;
 * incompleteMessage() joins these into one closing text. The caller asks anyFailed() between
 * stages, since the removals themselves return nothing.
 */
#include "uninstall/Removals.h"

#include "platform/AsciiCase.h"
#include "platform/EntryPath.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <algorithm>

namespace uninstall {

namespace {

constexpr std::uint32_t ReadOnlyAttribute = 0x01;
constexpr char InUseAdvice[] = "close whatever uses them";
constexpr char ReadOnlyAdvice[] = "clear the read-only attribute of the files marked read-only";

// "C:\Programs\Demo Writer\" as its parent "C:\Programs\" and its name "Demo Writer".
std::pair<std::string, std::string> parentAndName(const std::string& folder)
{
    // The closing backslash goes first, or rfind would find it and leave the name empty.
    const std::string path = folder.empty() || folder.back() != '\\' ? folder : folder.substr(0, folder.size() - 1);
    const auto slash = path.rfind('\\');
    if (slash == std::string::npos)
        return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

}  // namespace

void Removals::removeFileIn(const std::string& root, const std::string& below)
{
    const std::string path = platform::entryPath(root, below);
    try {
        platform_.removeFileIn(root, below);
    } catch (const platform::IoError& error) {
        // A missing folder on the way counts like a missing file: either way nothing is left to
        // remove.
        if (error.code() == platform::WindowsError::FileNotFound ||
            error.code() == platform::WindowsError::PathNotFound)
            return;
        // Access denied can mean a read-only file or one in use, so the attribute decides.
        // failedAsReadOnly has already recorded the failure when it returns true; calling failed()
        // as well would list the file twice.
        if (error.code() != platform::WindowsError::AccessDenied || !failedAsReadOnly(path, error.what()))
            failed(path, error.what(), InUseAdvice);
    }
}

void Removals::requireWritable(const std::string& folder, const std::string& name)
{
    // The result is dropped because the recorded failure is what the caller looks at, through
    // anyFailed().
    failedAsReadOnly(platform::entryPath(folder, name),
                     platform::IoError::messageFor(platform::WindowsError::AccessDenied));
}

bool Removals::failedAsReadOnly(const std::string& path, const std::string& cause)
{
    const auto attributes = platform_.attributes(path);
    if (!attributes || !(*attributes & ReadOnlyAttribute))
        return false;
    failed(path, cause + ": the file is read-only", ReadOnlyAdvice);
    return true;
}

bool Removals::holdsNothingBut(const std::string& folder, const std::string& goingLater) const
{
    const auto entries = platform_.directoryEntries(folder);
    // An empty folder gives true. An empty `goingLater` matches no entry, so then any entry at all
    // gives false.
    return std::all_of(entries.begin(), entries.end(), [&](const std::string& name) {
        return !goingLater.empty() && platform::lowerAscii(name) == platform::lowerAscii(goingLater);
    });
}

void Removals::removeFolderIfEmpty(const std::string& folder)
{
    const auto [parent, name] = parentAndName(folder);
    removeFolderIfEmpty(parent, name);
}

void Removals::removeFolderIfEmpty(const std::string& root, const std::string& path)
{
    const std::string folder = platform::entryPath(root, path) + "\\";
    // A folder that is gone or still holds something is skipped without a failure, so it does not
    // make the run incomplete.
    if (!platform_.directoryExists(folder) || !holdsNothingBut(folder, {}))
        return;
    try {
        platform_.removeFolderIn(root, path);
    } catch (const platform::Error& error) {
        failed(folder, error.what(), InUseAdvice);
    }
}

void Removals::failed(const std::string& what, const std::string& cause, const std::string& advice)
{
    failures_.push_back(what + " (" + cause + ")");
    // Advice is kept once, in order of first appearance: three files in use give three failures
    // but one piece of advice.
    if (!advice.empty() && std::find(advice_.begin(), advice_.end(), advice) == advice_.end())
        advice_.push_back(advice);
}

std::string Removals::incompleteMessage(const std::string& programName) const
{
    std::string text = programName + " could not be removed completely . These could not be removed :";
    for (const std::string& failure : failures_)
        text += "\n" + failure;
    std::string advice;
    for (const std::string& step : advice_)
        advice += (advice.empty() ? "" : ", ") + step;
    // With both kinds of advice kept, this gives "close whatever uses them, clear the read-only
    // attribute of the files marked read-only and start the uninstaller again ."; with none, just
    // "start the uninstaller again ." The text is therefore never empty when its first letter is
    // raised below.
    advice += (advice.empty() ? "start" : " and start") + std::string(" the uninstaller again .");
    advice.front() = platform::upperAscii(advice.front());
    return text + "\n" + advice;
}

}  // namespace uninstall
