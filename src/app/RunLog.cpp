#include "app/RunLog.h"

#include "platform/Error.h"
#include "platform/PaddedNumber.h"

#include <string>
#include <vector>

namespace setup {

namespace {

using platform::padded;

// Enough for a good many runs a day; beyond it the folder wants tidying, not a longer search.
constexpr int MostLogsADay = 999;

std::string dateText(const platform::LocalTime& time)
{
    return padded(time.year, 4) + '-' + padded(time.month, 2) + '-' + padded(time.day, 2);
}

std::string timeText(const platform::LocalTime& time)
{
    return padded(time.hour, 2) + ':' + padded(time.minute, 2) + ':' + padded(time.second, 2) + '.' +
           padded(time.millisecond, 3);
}

std::string counterText(int counter)
{
    return padded(counter, 3);
}

// The lines of a text, whether they end in CR LF or in LF alone; a text without a line break is
// one line, and a break at the very end starts no line of its own.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (end == std::string::npos) {
            if (!line.empty() || lines.empty())
                lines.push_back(std::move(line));
            return lines;
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
}

}  // namespace

RunLog::RunLog(platform::Platform& platform, std::unique_ptr<platform::WritableFile> file, std::string path)
    : platform_(&platform), file_(std::move(file)), path_(std::move(path))
{
}

RunLog RunLog::create(platform::Platform& platform, const std::string& name)
{
    if (!name.empty())
        return RunLog(platform, platform.createNewFile(name), name);
    const std::string stem = platform.temporaryDirectory() + "Setup Log " + dateText(platform.localTime()) + " #";
    for (int counter = 1;; ++counter) {
        const std::string path = stem + counterText(counter) + ".txt";
        try {
            return RunLog(platform, platform.createNewFile(path), path);
        } catch (const platform::IoError& error) {
            if (error.code() != platform::WindowsError::FileExists || counter == MostLogsADay)
                throw;
        }
    }
}

void RunLog::write(const std::string& event)
{
    if (!file_)
        return;
    const platform::LocalTime now = platform_->localTime();
    const std::string stamp = dateText(now) + " " + timeText(now) + "  ";
    std::string lines;
    for (const std::string& line : splitLines(event))
        lines += stamp + line + "\r\n";
    try {
        if (file_->write(lines.data(), lines.size()) != lines.size())
            throw platform::IoError(platform::IoError::ShortWrite);
    } catch (const std::exception& failure) {
        stop(failure);
    }
}

std::optional<platform::FileIdentity> RunLog::identity() const
{
    if (!file_)
        return std::nullopt;
    try {
        return file_->identity();
    } catch (const platform::IoError&) {
        return std::nullopt;
    }
}

void RunLog::stop(const std::exception& failure)
{
    // Closed before the report, so that whatever the report logs is not written.
    file_.reset();
    if (report_)
        report_("The log " + path_ + " cannot be written (" + failure.what() + "); the run goes on without it");
}

}  // namespace setup
