#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// A fresh host folder for one test, removed with everything in it afterwards.
class HostTempFolder {
public:
    explicit HostTempFolder(const std::string& prefix = "sim")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path_ = pattern;
    }

    ~HostTempFolder()
    {
        std::error_code ignored;
        // Files and folders a test made read-only must not keep the folder from going.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    HostTempFolder(const HostTempFolder&) = delete;
    HostTempFolder& operator=(const HostTempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Makes a folder below this one, with its parents, and returns its host path.
    std::string folder(const std::string& relative) const
    {
        const auto made = path_ / relative;
        std::filesystem::create_directories(made);
        return made.string();
    }

private:
    std::filesystem::path path_;
};
