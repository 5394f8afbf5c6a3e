#pragma once

#include "config/ConfigList.h"
#include "package/PackageDescription.h"
#include "platform/sim/SimPlatform.h"

#include <filesystem>
#include <string>

namespace synthetic {

// config.txt of `text` as the installer reads it, on a machine with the simulated default code page.
inline package::PackageDescription describedAs(const std::string& text)
{
    // Reading config.txt's text touches no drive, but the machine needs one.
    platform::sim::SimSettings settings;
    settings.drives['C'].hostFolder = std::filesystem::temp_directory_path().string();
    platform::sim::SimPlatform machine(settings);
    config::ConfigList list;
    list.setText(text);
    return package::PackageDescription::parse(std::move(list), machine);
}

}  // namespace synthetic
