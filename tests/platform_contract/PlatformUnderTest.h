#pragma once

#include "platform/MachineScopes.h"
#include "platform/Platform.h"

#include <memory>
#include <optional>
#include <string>

// What a shortcut holds, as the system reads it back from the shortcut's file.
struct ShortcutFields {
    std::string target;
    std::string arguments;
    std::string workingDirectory;

    bool operator==(const ShortcutFields& other) const
    {
        return target == other.target && arguments == other.arguments && workingDirectory == other.workingDirectory;
    }
};

// What the platform contract tests need besides the platform itself: a scratch folder and a
// few ways to arrange the machine that the platform interface deliberately does not offer.
// One implementation per platform, linked in with it.
class PlatformUnderTest {
public:
    virtual ~PlatformUnderTest() = default;

    virtual platform::Platform& platform() = 0;

    // Whom an install is for on the same machine, the process running elevated.
    virtual platform::MachineScopes& machine() = 0;

    // A Windows path (no trailing "\") of an empty folder that the test may fill.
    virtual std::string scratch() = 0;

    // Writes a file's bytes by the test's own means, bypassing the platform.
    virtual void writeFile(const std::string& path, const std::string& bytes) = 0;

    // Reads a file's bytes by the test's own means; nothing when it does not exist.
    virtual std::optional<std::string> readFile(const std::string& path) = 0;

    // Reads the shortcut saved at `path` by the test's own means.
    virtual ShortcutFields readShortcut(const std::string& path) = 0;

    // Marks an existing file read-only, as the file's attribute.
    virtual void makeReadOnly(const std::string& path) = 0;

    // Arranges the registry value HKCU\<key>\<subkey>\<valueName>: a string, a number (a
    // non-string type), or missing when both are empty.
    virtual void setRegistryValue(const std::string& key, const std::string& subkey, const std::string& valueName,
                                  std::optional<std::string> text, std::optional<unsigned> number) = 0;

    // Makes a link at `link` to the file or folder `target` (a host symbolic link on the sim, a
    // symbolic link on Windows), when the system under test lets the test make one; returns
    // false when it cannot.
    virtual bool makeLink(const std::string& link, const std::string& target, bool folder) = 0;

    // Limits what may still be written to the scratch folder's drive, when the platform under
    // test can do so; returns false when it cannot.
    virtual bool limitWritableBytes(std::uint64_t bytes) = 0;

    // Holds the existing file `path` open as another program would, sharing only reading with
    // others, until letGo: on the sim another program holds it, on Windows the test itself.
    virtual void holdOpen(const std::string& path) = 0;
    virtual void letGo(const std::string& path) = 0;
};

std::unique_ptr<PlatformUnderTest> makePlatformUnderTest();
