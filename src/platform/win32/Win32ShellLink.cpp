#include "platform/win32/Win32ShellLink.h"

#include "platform/win32/ComPtr.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

namespace platform::win32 {

namespace {

// The shell's link object, {00021401-0000-0000-C000-000000000046}. Named here rather than
// taken from the uuid library, whose one object file holds every id of the system (35 KB).
constexpr CLSID ShellLinkClass = {0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

class Win32ShellLink final : public ShellLink {
public:
    Win32ShellLink()
    {
        checkResult(CoCreateInstance(ShellLinkClass, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                     IID_PPV_ARGS(link_.receive())));
        checkResult(link_->QueryInterface(IID_PPV_ARGS(file_.receive())));
    }

    void setPath(const std::string& target) override { checkResult(link_->SetPath(wide(target).c_str())); }

    void setArguments(const std::string& arguments) override
    {
        checkResult(link_->SetArguments(wide(arguments).c_str()));
    }

    void setWorkingDirectory(const std::string& directory) override
    {
        checkResult(link_->SetWorkingDirectory(wide(directory).c_str()));
    }

    // A link path in a folder that does not exist fails with the system's path-not-found
    // error, wrapped in the result code, and so surfaces as IoError 3.
    void save(const std::string& linkPath) override { checkResult(file_->Save(wide(linkPath).c_str(), FALSE)); }

private:
    ComPtr<IShellLinkW> link_;
    ComPtr<IPersistFile> file_;
};

}  // namespace

std::unique_ptr<ShellLink> createShellLink()
{
    return std::make_unique<Win32ShellLink>();
}

}  // namespace platform::win32
