#include "MarkdownPage.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <regex>
#include <stdexcept>

namespace {

bool isFence(const std::string& line)
{
    return line.rfind("```", 0) == 0;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A table row's cells; "\|" inside a cell is a bar of the text, not a cell's end.
std::vector<std::string> cellsOf(const std::string& row)
{
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            cell += '|';
            ++i;
        } else if (row[i] == '|') {
            cells.push_back(trimmed(cell));
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    return cells;
}

bool isRow(const std::string& line)
{
    return line.rfind('|', 0) == 0;
}

// The text of a heading line ("## Switches" reads "Switches"); nothing for any other line.
std::optional<std::string> headingText(const std::string& line)
{
    const auto text = line.find_first_not_of('#');
    if (text == 0 || text == std::string::npos || line[text] != ' ')
        return std::nullopt;
    return trimmed(line.substr(text + 1));
}

}  // namespace

std::string anchorOf(const std::string& heading)
{
    std::string anchor;
    for (const char c : heading) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || std::isalnum(byte) || c == '-' || c == '_')
            anchor += static_cast<char>(std::tolower(byte));
        else if (c == ' ')
            anchor += '-';
    }
    return anchor;
}

MarkdownPage::MarkdownPage(const std::filesystem::path& file) : file_(file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    bool inCode = false;
    for (std::string line; std::getline(in, line);) {
        if (isFence(line)) {
            inCode = !inCode;
            continue;
        }
        if (!inCode)
            lines_.push_back(line);
    }
}

std::vector<std::string> MarkdownPage::linkTargets() const
{
    static const std::regex link(R"(\]\(([^)\s]+)\))");
    static const std::regex image(R"re(<img[^>]*\ssrc="([^"]+)")re");
    std::vector<std::string> targets;
    for (const std::string& line : lines_)
        for (const std::regex* pattern : {&link, &image})
            for (std::sregex_iterator found(line.begin(), line.end(), *pattern), end; found != end; ++found)
                targets.push_back((*found)[1]);
    return targets;
}

std::set<std::string> MarkdownPage::anchors() const
{
    std::set<std::string> result;
    for (const std::string& line : lines_)
        if (const auto text = headingText(line))
            result.insert(anchorOf(*text));
    return result;
}

std::vector<std::vector<std::string>> MarkdownPage::tableUnder(const std::string& heading) const
{
    std::size_t i = 0;
    while (i < lines_.size() && headingText(lines_[i]) != heading)
        ++i;
    while (i < lines_.size() && !isRow(lines_[i]))
        ++i;
    if (i + 1 >= lines_.size())
        throw std::runtime_error(file_.string() + " has no table under \"" + heading + "\"");
    std::vector<std::vector<std::string>> rows;
    for (i += 2; i < lines_.size() && isRow(lines_[i]); ++i)
        rows.push_back(cellsOf(lines_[i]));
    return rows;
}
