// What an install of either scope relies on where only the simulated machine can show it: which
// folders and which hive a process without elevation may change, and the elevated start's
// answers, the refused prompt among them.
#include "HostTempFolder.h"
#include "SimOutcomes.h"
#include "platform/Error.h"
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::RegistryHive;
using platform::sim::SimPlatform;
using platform::sim::SimSettings;

const std::string TestKey = "Software\\TaviroContractTest";

class MachineScopesContract : public ::testing::Test {
protected:
    MachineScopesContract()
    {
        settings_.drives['c'].hostFolder = host_.folder("c");
        host_.folder("c/Program Files");
        host_.folder("c/Users/u/AppData/Local");
        host_.folder("c/ProgramData/Microsoft/Windows/Start Menu/Programs");
    }

    // The machine as the process sees it, elevated or as a standard user.
    platform::MachineScopes& machine(bool elevated)
    {
        settings_.standardUser = !elevated;
        sim_ = std::make_unique<SimPlatform>(settings_);
        return *sim_;
    }

    platform::Platform& files() { return *sim_; }

    HostTempFolder host_;
    SimSettings settings_;
    std::unique_ptr<SimPlatform> sim_;
};

TEST_F(MachineScopesContract, OnlyTheUsersOwnFoldersTakeAnInstallWithoutElevation)
{
    for (const bool elevated : {true, false}) {
        SCOPED_TRACE(elevated ? "elevated" : "standard user");
        auto& scopes = machine(elevated);
        EXPECT_EQ(scopes.isElevated(), elevated);

        const std::string own = scopes.userProgramFilesFolder();
        EXPECT_EQ(own, "C:\\Users\\u\\AppData\\Local\\Programs");
        EXPECT_EQ(ioErrorCode([&] { files().createDirectory(own); }), 0);
        EXPECT_EQ(ioErrorCode([&] { files().createDirectory(own + "\\Demo"); }), 0);
        const int refused = elevated ? 0 : platform::WindowsError::AccessDenied;
        EXPECT_EQ(ioErrorCode([&] { files().createDirectory(scopes.programFilesFolder() + "\\Demo"); }), refused);
        EXPECT_EQ(ioErrorCode([&] { files().createDirectory(scopes.commonProgramsFolder() + "\\Demo"); }), refused);
        for (const std::string& folder : {own, scopes.programFilesFolder(), scopes.commonProgramsFolder()})
            if (files().directoryExists(folder + "\\Demo"))
                files().removeDirectory(folder + "\\Demo");
        files().removeDirectory(own);
    }
}

TEST_F(MachineScopesContract, WithoutElevationTheMachinesHiveIsReadOnly)
{
    settings_.registry.push_back({TestKey, "", "Where", std::string("machine"), RegistryHive::LocalMachine});
    machine(false);
    auto& registry = files();

    expectOutcomes({
        {"write a string", [&] { registry.writeRegistryString(RegistryHive::LocalMachine, TestKey, "New", "x"); }, 5},
        {"write a number", [&] { registry.writeRegistryNumber(RegistryHive::LocalMachine, TestKey, "New", 1); }, 5},
        {"remove the key", [&] { registry.removeRegistryKey(RegistryHive::LocalMachine, TestKey); }, 5},
        {"write the user's", [&] { registry.writeRegistryString(RegistryHive::CurrentUser, TestKey, "New", "x"); }, 0},
    });
    EXPECT_EQ(registry.readRegistryString(RegistryHive::LocalMachine, TestKey, "Where"), "machine");
    EXPECT_EQ(registry.readRegistryString(RegistryHive::LocalMachine, TestKey, "New"), std::nullopt);
    registry.removeRegistryKey(RegistryHive::CurrentUser, TestKey);
}

TEST_F(MachineScopesContract, AnElevatedStartReturnsItsExitCodeOrTheRefusal)
{
    auto& scopes = machine(false);
    std::vector<std::string> started;
    sim_->setElevationPrompt([&](const std::string& arguments) -> std::optional<int> {
        started.push_back(arguments);
        if (arguments == "/refuse")
            return std::nullopt;
        return 4;
    });

    EXPECT_EQ(scopes.runElevated("/ALLUSERS /DIR=\"C:\\Program Files\""), 4);
    EXPECT_EQ(scopes.runElevated("/refuse"), std::nullopt);
    EXPECT_EQ(started, (std::vector<std::string>{"/ALLUSERS /DIR=\"C:\\Program Files\"", "/refuse"}));
}

}  // namespace
