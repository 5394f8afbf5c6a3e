// The README and the guides stay true to the code: every relative link and image resolves, and
// each reference table names exactly the switches or options that its parser takes.
#include "MarkdownPage.h"

#include "Run.h"
#include "SimOptions.h"
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

namespace {

namespace fs = std::filesystem;

const fs::path Root = SOURCE_ROOT;

std::vector<MarkdownPage> allPages()
{
    std::vector<fs::path> files{Root / "README.md"};
    for (const auto& entry : fs::directory_iterator(Root / "docs"))
        if (entry.path().extension() == ".md")
            files.push_back(entry.path());
    std::sort(files.begin() + 1, files.end());
    return {files.begin(), files.end()};
}

// The words in backticks in a table cell, each up to its first blank or "=": "`/DIR="X:\path"`
// or `/D=X:\path`" names /DIR and /D.
std::vector<std::string> namesIn(const std::string& cell)
{
    static const std::regex quoted("`([^`]+)`");
    std::vector<std::string> names;
    for (std::sregex_iterator found(cell.begin(), cell.end(), quoted), end; found != end; ++found) {
        const std::string text = (*found)[1];
        names.push_back(text.substr(0, text.find_first_of(" =")));
    }
    return names;
}

template <typename Set>
std::string listed(const Set& names)
{
    std::string text;
    for (const auto& name : names)
        text += " " + name;
    return text;
}

TEST(Pages, EveryRelativeLinkAndImageResolves)
{
    const auto pages = allPages();
    ASSERT_GT(pages.size(), 1u) << "the guides under docs/ are missing";
    std::map<fs::path, std::set<std::string>> anchors;
    for (const auto& page : pages)
        anchors[fs::weakly_canonical(page.file())] = page.anchors();
    for (const auto& page : pages) {
        for (const std::string& target : page.linkTargets()) {
            if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0)
                continue;
            const auto hash = target.find('#');
            const std::string path = target.substr(0, hash);
            const fs::path linked =
                path.empty() ? page.file() : fs::weakly_canonical(page.file().parent_path() / path);
            EXPECT_TRUE(fs::exists(linked)) << page.file() << " links to " << target << ", which is missing";
            if (hash == std::string::npos || !fs::exists(linked))
                continue;
            const auto known = anchors.find(fs::weakly_canonical(linked));
            ASSERT_NE(known, anchors.end()) << page.file() << " links to a part of " << target << ", not a page";
            EXPECT_EQ(known->second.count(target.substr(hash + 1)), 1u)
                << page.file() << " links to " << target << ", but that page has no such heading";
        }
    }
}

// The names in the first column of the table under `heading` are exactly `taken`.
void expectTableNames(const fs::path& page, const std::string& heading, const std::vector<std::string>& taken)
{
    std::set<std::string> documented;
    for (const auto& row : MarkdownPage(page).tableUnder(heading))
        for (const std::string& name : namesIn(row.at(0)))
            documented.insert(name);
    EXPECT_EQ(documented, std::set<std::string>(taken.begin(), taken.end()))
        << page << "\ndocumented:" << listed(documented) << "\ntaken:" << listed(taken);
}

TEST(Pages, TheSwitchTableNamesEverySwitchTheInstallerTakes)
{
    expectTableNames(Root / "docs/administrators.md", "Switches", setup::switchNames());
}

TEST(Pages, TheOptionTableNamesEveryOptionOfMkpackage)
{
    const auto commands = mkpackage::commandOptions();
    std::set<std::pair<std::string, std::string>> taken;
    for (const auto& [command, options] : commands) {
        for (const std::string& option : options)
            taken.emplace(command, option);
        taken.emplace(command, "--help");
        taken.emplace(command, "-h");
    }
    std::set<std::pair<std::string, std::string>> documented;
    std::string command;
    for (const auto& row : MarkdownPage(Root / "docs/publishers.md").tableUnder("mkpackage's commands and options")) {
        if (!row.at(0).empty())
            command = row.at(0) == "any" ? "any" : namesIn(row.at(0)).at(0);
        for (const std::string& option : namesIn(row.at(1))) {
            if (command != "any") {
                documented.emplace(command, option);
                continue;
            }
            for (const auto& each : commands)
                documented.emplace(each.first, option);
        }
    }
    for (const auto& entry : documented)
        EXPECT_EQ(taken.count(entry), 1u) << "documented, not taken: " << entry.first << " " << entry.second;
    for (const auto& entry : taken)
        EXPECT_EQ(documented.count(entry), 1u) << "taken, not documented: " << entry.first << " " << entry.second;
}

TEST(Pages, TheOptionTableNamesEveryOptionOfTheSimulatedMachine)
{
    expectTableNames(Root / "docs/setup-sim.md", "Options", setupsim::optionNames());
}

}  // namespace
