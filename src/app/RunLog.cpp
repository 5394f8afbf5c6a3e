#include "app/RunLog.h"

#include "platform/Error.h"

#include <string>

namespace setup {

namespace {

// Enough for a good many runs a day; beyond it the folder wants tidying, not a longer search.
constexpr int MostLogsADay = 999;

// `value` in decimal with leading zeros to `width` digits. Written out rather than formatted
// with the C library's printf family, whose code alone would cost the program a tenth of its size.
std::string padded(int value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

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
