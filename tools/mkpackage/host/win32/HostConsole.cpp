#include "HostConsole.h"

#include "platform/Error.h"
#include "platform/win32/WideText.h"

#include <windows.h>

#include <shellapi.h>

#include <streambuf>

namespace mkpackage::host {

namespace {

// How many bytes a UTF-8 sequence that starts with `lead` has; 1 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// How many bytes at the start of `text` end with a whole character, so that a character split
// between two writes reaches the console whole.
std::size_t wholeCharacters(const std::string& text)
{
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        return sequenceLength(byte) > back ? size - back : size;
    }
    return size;
}

// A standard handle taking UTF-8: a console gets it as UTF-16 through WriteConsoleW, a file or
// a pipe the bytes themselves. Lines are handed on as they end, and the rest when flushed.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(DWORD which) : handle_(GetStdHandle(which))
    {
        DWORD mode = 0;
        console_ = GetConsoleMode(handle_, &mode) != 0;
    }
    ~ConsoleBuffer() override { sync(); }

    bool isConsole() const { return console_; }

protected:
    int_type overflow(int_type character) override
    {
        if (traits_type::eq_int_type(character, traits_type::eof()))
            return traits_type::not_eof(character);
        pending_.push_back(traits_type::to_char_type(character));
        if (character == '\n')
            sync();
        return character;
    }

    std::streamsize xsputn(const char* data, std::streamsize size) override
    {
        pending_.append(data, static_cast<std::size_t>(size));
        if (pending_.find('\n') != std::string::npos)
            sync();
        return size;
    }

    int sync() override
    {
        const std::size_t whole = console_ ? wholeCharacters(pending_) : pending_.size();
        if (whole == 0)
            return 0;
        if (!console_ || !writeToConsole(std::string_view(pending_.data(), whole))) {
            DWORD written = 0;
            WriteFile(handle_, pending_.data(), static_cast<DWORD>(whole), &written, nullptr);
        }
        pending_.erase(0, whole);
        return 0;
    }

private:
    // Bytes that are no UTF-8, such as a name quoted as it was found, have no UTF-16 form; they
    // go out as they are.
    bool writeToConsole(std::string_view text)
    {
        try {
            const auto wide = platform::win32::wide(text);
            DWORD written = 0;
            return WriteConsoleW(handle_, wide.c_str(), static_cast<DWORD>(wide.length()), &written, nullptr) != 0;
        } catch (const platform::Error&) {
            return false;
        }
    }

    HANDLE handle_;
    bool console_ = false;
    std::string pending_;
};

}  // namespace

std::vector<std::string> commandWords(int, char**)
{
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int index = 1; words && index < count; ++index)
        result.push_back(platform::win32::utf8(words[index]));
    LocalFree(words);
    return result;
}

ConsoleStreams consoleStreams()
{
    static ConsoleBuffer outBuffer(STD_OUTPUT_HANDLE);
    static ConsoleBuffer errBuffer(STD_ERROR_HANDLE);
    static std::ostream out(&outBuffer);
    static std::ostream err(&errBuffer);
    return {out, err, errBuffer.isConsole()};
}

}  // namespace mkpackage::host
