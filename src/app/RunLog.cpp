#include "app/RunLog.h"

#include "platform/Error.h"

#include <cstdio>

namespace setup {

namespace {

// Enough for a good many runs a day; beyond it the folder wants tidying, not a longer search.
constexpr int MostLogsADay = 999;

std::string dateText(const platform::LocalTime& time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.year, time.month, time.day);
    return text;
}

std::string timeText(const platform::LocalTime& time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", time.hour, time.minute, time.second, time.millisecond);
    return text;
}

std::string counterText(int counter)
{
    char text[8];
    std::snprintf(text, sizeof text, "%03d", counter);
    return text;
}

}  // namespace

RunLog::RunLog(platform::Platform& platform, std::unique_ptr<platform::File> file, std::string path)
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
            if (error.code() != platform::IoError::FileExists || counter == MostLogsADay)
                throw;
        }
    }
}

void RunLog::write(const std::string& event)
{
    if (!file_)
        return;
    const platform::LocalTime now = platform_->localTime();
    const std::string line = dateText(now) + " " + timeText(now) + "  " + event + "\r\n";
    if (file_->write(line.data(), line.size()) != line.size())
        throw platform::IoError(platform::IoError::ShortWrite);
}

}  // namespace setup
