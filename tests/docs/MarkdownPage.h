#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// A Markdown page as far as the checks of the documentation read it: its links, its headings'
// anchors and the rows of the tables under a heading. Fenced code is not Markdown and is skipped.
class MarkdownPage {
public:
    explicit MarkdownPage(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    // Link and image targets as written, "docs/a.md#part", "screenshots/x.png", "#part".
    std::vector<std::string> linkTargets() const;
    // The anchors that a heading gets on the page: lower case, punctuation dropped, blanks as "-".
    std::set<std::string> anchors() const;
    // The cells of each row of the first table after the heading that reads exactly HEADING,
    // without the header and separator rows. Throws when the page has no such table.
    std::vector<std::vector<std::string>> tableUnder(const std::string& heading) const;

private:
    std::filesystem::path file_;
    std::vector<std::string> lines_;
};

// The anchor that a heading's text gets.
std::string anchorOf(const std::string& heading);
