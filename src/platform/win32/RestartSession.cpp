/*
 * Drives one Restart Manager session through functions looked up at run time in rstrtmgr.dll. The
 * constructor loads the library, finds the functions, starts the session and registers the files;
 * the other methods work on that session until the destructor ends it. Calling shutdown before
 * restart matters, because the names that restart returns are those recorded when the applications
 * were last listed.
 */
#include "platform/win32/RestartSession.h"

#include "platform/Error.h"
#include "platform/win32/SystemFunction.h"
#include "platform/win32/WideText.h"

#include <algorithm>

namespace platform::win32 {

namespace {

[[noreturn]] void fail(const char* call, DWORD code)
{
    throw Error(std::string("The Restart Manager failed: ") + call + " returned " + std::to_string(code));
}

void check(const char* call, DWORD code)
{
    if (code != ERROR_SUCCESS)
        fail(call, code);
}

template <typename Function>
Function required(HMODULE library, const char* name)
{
    const auto found = systemFunction<Function>(library, name);
    if (!found)
        fail(name, GetLastError());
    return found;
}

// Keeps the order of first appearance, so two processes of one application give one name.
void addOnce(std::vector<std::string>& names, const std::string& name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

}  // namespace

// rstrtmgr.dll is no KnownDLL, so it is loaded from the system folder by name, as bcrypt.dll is,
// never from beside the program; a system without it (before Vista) has no Restart Manager.
RestartSession::RestartSession(const std::vector<std::string>& paths)
{
    library_.reset(LoadLibraryExW(L"rstrtmgr.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    // Systems without the flag (Windows 7 without KB2533623) refuse it as an invalid parameter.
    if (!library_ && GetLastError() == ERROR_INVALID_PARAMETER)
        library_.reset(LoadLibraryW(L"rstrtmgr.dll"));
    if (!library_)
        fail("LoadLibrary(rstrtmgr.dll)", GetLastError());
    // Every function is looked up before the session starts, so a missing one throws while there
    // is no session to end.
    const auto startSession = required<StartSession>(library_.get(), "RmStartSession");
    const auto registerResources = required<RegisterResources>(library_.get(), "RmRegisterResources");
    endSession_ = required<EndSession>(library_.get(), "RmEndSession");
    getList_ = required<GetList>(library_.get(), "RmGetList");
    shutdown_ = required<Shutdown>(library_.get(), "RmShutdown");
    restart_ = required<Restart>(library_.get(), "RmRestart");

    std::vector<WideText> widePaths;
    for (const std::string& path : paths)
        widePaths.push_back(wide(path));
    // These pointers lead into widePaths, so they are taken only once it is complete; growing it
    // could move the texts.
    std::vector<LPCWSTR> names;
    for (const WideText& path : widePaths)
        names.push_back(path.c_str());
    WCHAR key[CCH_RM_SESSION_KEY + 1] = {};
    check("RmStartSession", startSession(&session_, 0, key));
    const DWORD registered =
        registerResources(session_, static_cast<UINT>(names.size()), names.data(), 0, nullptr, 0, nullptr);
    if (registered != ERROR_SUCCESS) {
        // A constructor that throws gets no destructor call, so the session is ended here by hand.
        endSession_(session_);
        fail("RmRegisterResources", registered);
    }
}

RestartSession::~RestartSession()
{
    // The library is a member and is freed only after this body, so the function pointer is still
    // good.
    endSession_(session_);
}

std::vector<RM_PROCESS_INFO> RestartSession::processes()
{
    std::vector<RM_PROCESS_INFO> found;
    // The list may grow between the call that sizes it and the one that fills it.
    for (;;) {
        // The first round offers no room. If 3 entries are needed, the next offers 3; if 5 are
        // needed by then, a third round offers 5. On success the count may be lower than the room,
        // hence the final resize.
        UINT needed = 0;
        UINT count = static_cast<UINT>(found.size());
        DWORD reasons = 0;
        const DWORD result = getList_(session_, &needed, &count, found.empty() ? nullptr : found.data(), &reasons);
        if (result == ERROR_SUCCESS) {
            found.resize(count);
            return found;
        }
        if (result != ERROR_MORE_DATA)
            fail("RmGetList", result);
        found.resize(needed);
    }
}

std::vector<std::string> RestartSession::applications()
{
    std::vector<std::string> names;
    restartable_.clear();
    for (const RM_PROCESS_INFO& process : processes()) {
        const std::string name = utf8(process.strAppName);
        addOnce(names, name);
        if (process.bRestartable)
            addOnce(restartable_, name);
    }
    return names;
}

void RestartSession::shutdown()
{
    // Called for its side effect: it fills restartable_ while the applications still run.
    applications();
    check("RmShutdown", shutdown_(session_, 0, nullptr));
}

std::vector<std::string> RestartSession::restart()
{
    check("RmRestart", restart_(session_, 0, nullptr));
    return restartable_;
}

}  // namespace platform::win32
