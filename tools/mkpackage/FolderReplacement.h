#pragma once

#include "HostFiles.h"
#include "InterruptCleanup.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mkpackage {

// New files for one folder, written aside and then put in place of the old ones together: all
// of them or, when a step fails, none, as far as the file system allows.
//
// The sequence, and what each step guarantees:
// 1. Each new file is written under a temporary name in the folder, made exclusively
//    (O_CREAT | O_EXCL | O_NOFOLLOW; on Windows CREATE_NEW without following a reparse point)
//    and holding 64 random bits, so that no name planted in advance, link or not, is ever opened
//    and nothing is written outside the folder. Each is flushed to the disk before anything is
//    replaced. Should the tool be interrupted meanwhile, the temporaries are removed; from here
//    on interruptions wait until the replacement is done or undone.
// 2. Each old file that a new one will replace gets a second, random name (a hard link), so that
//    it outlives its replacement; its own name keeps pointing at it. Until here nothing that a
//    reader sees has changed, and a failure only removes what was made.
// 3. The new files are renamed over the old ones in the order they were staged (on Windows with
//    MoveFileExW, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH). A rename is atomic: a
//    reader finds at each name the old file or the new one, never a part of one. A file
//    staged for removal is renamed to its second name instead.
// 4. When a rename fails, those done before it are undone, last first: each old file is renamed
//    back from its second name, or the new file removed where there was no old one. Should that
//    fail too, the refusal says which files are new, which are old, and where the old ones are.
// 5. After the last rename the second names are removed.
// Two renames cannot be one atomic step, so a reader can still meet a new file beside an old one
// for a moment; staging the file that is read first (config.txt) last keeps a reader who opens
// the files in that order from ever meeting a new one beside an old one it reads after it.
//
// A file system without hard links (FAT, exFAT, some network shares) refuses step 2. The old
// file is then renamed to its second name in step 3, right before the new one takes its place:
// the promise of step 4 still holds, but for that moment a reader finds no file at the name.
class FolderReplacement {
public:
    // The file-system calls that put files in place: each returns 0 or the errno of its
    // failure. The system's by default; tests make them fail on purpose.
    using Call = std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)>;
    struct SystemCalls {
        Call rename;  // host::renameReplacing
        Call link;    // host::hardLink
        static SystemCalls system();
    };

    // A file being written under its temporary name, or an old file to be removed.
    class NewFile {
    public:
        // Throws Refusal when the bytes cannot be written.
        void write(const char* data, std::size_t size);

    private:
        friend class FolderReplacement;
        std::string name_;
        std::filesystem::path temporary_;  // empty for a file to be removed, or once renamed
        std::optional<interrupt::Registration> registration_;
        std::filesystem::path kept_;  // the old file's second name, empty when there is none
        bool removal_ = false;
        bool keepByRenaming_ = false;
        host::NewFileHandle handle_;
    };

    explicit FolderReplacement(std::filesystem::path folder, SystemCalls calls = SystemCalls::system());
    // Removes every temporary and second name still standing, but for old files a failed undo
    // left there.
    ~FolderReplacement();

    FolderReplacement(const FolderReplacement&) = delete;
    FolderReplacement& operator=(const FolderReplacement&) = delete;

    // Removes the temporaries that an interrupted build left in the folder: regular files named
    // exactly as stage() names the temporaries of `names`, which no running build holds open.
    // Returns their names.
    std::vector<std::string> removeStaleTemporaries(const std::vector<std::string>& names);

    // Starts the new file `name` of the folder. Throws Refusal.
    NewFile& stage(const std::string& name);

    // Has the file `name` of the folder removed with the replacement, in the order staged.
    void stageRemoval(const std::string& name);

    // Puts every staged file in place, in the order staged, as described above. Throws Refusal
    // saying what the folder holds afterwards.
    void commit();

    // Whether the folder's file system had no hard links, so that old files were renamed aside.
    bool keptByRenaming() const;

private:
    void finishWriting(NewFile& file);
    void keepOld(NewFile& file);
    // Renames the old file aside to a second name; returns 0 or the errno of the failure.
    int moveAside(NewFile& file);
    // Takes the new file, or the removal, into place; returns 0 or the errno of the failure.
    int replace(NewFile& file);
    // Undoes the first `done` steps, last first; returns what could not be undone.
    std::vector<std::string> undo(std::size_t done);

    std::filesystem::path folder_;
    SystemCalls calls_;
    std::vector<std::unique_ptr<NewFile>> files_;
    // Declared last, so that it ends after the destructor's clean-up.
    std::optional<interrupt::Deferral> deferral_;
};

}  // namespace mkpackage
