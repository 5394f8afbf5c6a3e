#include "platform/win32/Win32ShellLink.h"

#include "platform/win32/ComPtr.h"
#include "platform/win32/SystemError.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

namespace platform::win32 {

namespace {

// IPersistFile takes its path in UTF-16; ours are in the system's 8-bit code page.
std::wstring wideFromAnsi(const std::string& text)
{
    if (text.empty())
        return {};
    const int length =
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length == 0)
        throwLastError();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                            length) == 0)
        throwLastError();
    return wide;
}

class Win32ShellLink final : public ShellLink {
public:
    Win32ShellLink()
    {
        checkResult(CoCreateInstance(CLSID_ShellLink, nullptr,
                                     CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                     IID_PPV_ARGS(link_.receive())));
        checkResult(link_->QueryInterface(IID_PPV_ARGS(file_.receive())));
    }

    void setPath(const std::string& target) override
    {
        checkResult(link_->SetPath(target.c_str()));
    }

    void setArguments(const std::string& arguments) override
    {
        checkResult(link_->SetArguments(arguments.c_str()));
    }

    void setWorkingDirectory(const std::string& directory) override
    {
        checkResult(link_->SetWorkingDirectory(directory.c_str()));
    }

    // A link path in a folder that does not exist fails with the system's path-not-found
    // error, wrapped in the result code, and so surfaces as IoError 3.
    void save(const std::string& linkPath) override
    {
        checkResult(file_->Save(wideFromAnsi(linkPath).c_str(), FALSE));
    }

private:
    ComPtr<IShellLinkA> link_;
    ComPtr<IPersistFile> file_;
};

}  // namespace

std::unique_ptr<ShellLink> createShellLink()
{
    return std::make_unique<Win32ShellLink>();
}

}  // namespace platform::win32
