/*
 * Checks which folders a process may change, depending on whether it runs as a standard user. The
 * fixture builds every folder of the Places table on the host, and changesUnder tries the same six
 * changes in one of them and returns their error codes. The tests compare these with the table,
 * with success everywhere for an elevated process, and with the rights that follow from other
 * settings.
 */
#include "HostTempFolder.h"
#include "SimOutcomes.h"
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::sim::SimPlatform;
using platform::sim::SimSettings;

// Where a standard user may and may not change things, with user "u" the owner of the default
// local app data; each folder exists and holds "old.txt" and an empty folder "Old".
struct Place {
    const char* folder;
    bool writableUnelevated;
};

// The last entry only begins like "Program files" and is open, so whole names must be compared.
// Rights also change on the way down: ProgramData is open but its Start Menu is not, and Users is
// closed but Public is not.
const std::vector<Place> Places{
    {"C:\\Program files", false},
    {"c:\\PROGRAM FILES (X86)\\Demo", false},
    {"C:\\Windows\\System32", false},
    {"C:\\Users", false},
    {"C:\\Users\\other\\Documents", false},
    {"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Group", false},
    {"C:\\Users\\U\\AppData\\Local\\Programs", true},
    {"C:\\Users\\Public", true},
    {"C:\\ProgramData", true},
    {"C:\\Apps", true},
    {"C:\\Program files.old", true},
};

class SimRights : public ::testing::Test {
protected:
    SimRights()
    {
        settings_.drives['C'].hostFolder = host_.folder("c");
        for (const Place& place : Places) {
            // Drops "C:\", so "C:\Windows\System32" becomes "c/Windows/System32" on the host.
            std::string relative = std::string(place.folder).substr(3);
            std::replace(relative.begin(), relative.end(), '\\', '/');
            const std::string folder = host_.folder("c/" + relative);
            std::ofstream(folder + "/old.txt") << "old";
            host_.folder("c/" + relative + "/Old");
        }
    }

    // The error code of each change under `folder`, in the order of the actions below.
    static std::vector<int> changesUnder(SimPlatform& sim, const std::string& folder)
    {
        // A braced list is evaluated from left to right, so "old.txt" is opened for writing before
        // it is removed.
        return {
            ioErrorCode([&] { sim.createDirectory(folder + "\\New"); }),
            ioErrorCode([&] { sim.createFile(folder + "\\new.txt"); }),
            ioErrorCode([&] { sim.createNewFile(folder + "\\fresh.txt"); }),
            ioErrorCode([&] { sim.createFile(folder + "\\old.txt"); }),
            ioErrorCode([&] { sim.removeFileIn(folder, "old.txt"); }),
            ioErrorCode([&] { sim.removeFolderIn(folder, "Old"); }),
        };
    }

    HostTempFolder host_;
    SimSettings settings_;
};

TEST_F(SimRights, AStandardUserChangesNothingInTheSystemsOrOtherUsersFolders)
{
    settings_.standardUser = true;
    SimPlatform sim(settings_);

    for (const Place& place : Places) {
        // Reading stays open to everyone.
        EXPECT_EQ(ioErrorCode([&] { sim.openForReading(std::string(place.folder) + "\\old.txt"); }), 0);
        // 5 is access denied. Reading was tried first because, where changes are allowed, they
        // remove "old.txt".
        const int code = place.writableUnelevated ? 0 : 5;
        EXPECT_EQ(changesUnder(sim, place.folder), std::vector<int>(6, code)) << place.folder;
    }
}

TEST_F(SimRights, AnElevatedProcessChangesAnything)
{
    // standardUser is left as it is by default, which means elevated.
    SimPlatform sim(settings_);

    for (const Place& place : Places) {
        EXPECT_EQ(changesUnder(sim, place.folder), std::vector<int>(6, 0)) << place.folder;
    }
}

TEST_F(SimRights, TheUsersOwnFolderFollowsTheLocalAppData)
{
    settings_.standardUser = true;
    settings_.localAppData = "C:\\Users\\other\\AppData\\Local";
    settings_.commonPrograms = "C:\\Apps";
    SimPlatform sim(settings_);

    // The user is now "other": that whole profile opens, not just its app data, and "u" becomes a
    // stranger.
    EXPECT_EQ(ioErrorCode([&] { sim.createDirectory("C:\\Users\\other\\Documents\\New"); }), 0);
    EXPECT_EQ(ioErrorCode([&] { sim.createDirectory("C:\\Users\\u\\AppData\\Local\\Programs\\New"); }), 5);
    // The common programs folder has moved to "C:\Apps", so Apps is closed and the usual Start
    // Menu folder below is open.
    EXPECT_EQ(ioErrorCode([&] { sim.createDirectory("C:\\Apps\\New"); }), 5);
    EXPECT_EQ(ioErrorCode([&] {
                  sim.createDirectory("C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Group\\New");
              }),
              0);
}

}  // namespace
