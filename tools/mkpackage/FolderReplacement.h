#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mkpackage {

// New files for one folder, written aside and then put in place of the old ones together: all
// of them or, when a step fails, none, as far as the file system allows.
//
// The sequence, and what each step guarantees:
// 1. Each new file is written under a temporary name in the folder, made exclusively
//    (O_CREAT | O_EXCL | O_NOFOLLOW) and holding 64 random bits, so that no name planted in
//    advance, link or not, is ever opened and nothing is written outside the folder. Each is
//    flushed to the disk before anything is replaced.
// 2. Each old file that a new one will replace gets a second, random name (a hard link), so that
//    it outlives its replacement; its own name keeps pointing at it. Until here nothing that a
//    reader sees has changed, and a failure only removes what was made.
// 3. The new files are renamed over the old ones in the order they were staged. A rename is
//    atomic: a reader finds at each name the old file or the new one, never a part of one.
// 4. When a rename fails, those done before it are undone, last first: each old file is renamed
//    back from its second name, or the new file removed where there was no old one. Should that
//    fail too, the refusal says which files are new, which are old, and where the old ones are.
// 5. After the last rename the second names are removed.
// Two renames cannot be one atomic step, so a reader can still meet a new file beside an old one
// for a moment; staging the file that is read first (config.txt) last keeps a reader who opens
// the files in that order from ever meeting a new one beside an old one it reads after it.
class FolderReplacement {
public:
    // rename(2) by default; returns 0 or the errno of the failure. Tests make it fail on purpose.
    using Rename = std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)>;

    // A file being written under its temporary name.
    class NewFile {
    public:
        // Throws Refusal when the bytes cannot be written.
        void write(const char* data, std::size_t size);

    private:
        friend class FolderReplacement;
        std::string name_;
        std::filesystem::path temporary_;
        std::filesystem::path kept_;  // the old file's second name, empty when there is none
        int descriptor_ = -1;
    };

    explicit FolderReplacement(std::filesystem::path folder, Rename rename = systemRename);
    // Removes every temporary and second name still standing, but for old files a failed undo
    // left there.
    ~FolderReplacement();

    FolderReplacement(const FolderReplacement&) = delete;
    FolderReplacement& operator=(const FolderReplacement&) = delete;

    // Starts the new file `name` of the folder. Throws Refusal.
    NewFile& stage(const std::string& name);

    // Puts every staged file in place, in the order staged, as described above. Throws Refusal
    // saying what the folder holds afterwards.
    void commit();

    static int systemRename(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    void finishWriting(NewFile& file);
    void keepOld(NewFile& file);
    // Undoes the first `done` renames, last first; returns what could not be undone.
    std::vector<std::string> undo(std::size_t done);

    std::filesystem::path folder_;
    Rename rename_;
    std::vector<std::unique_ptr<NewFile>> files_;
};

}  // namespace mkpackage
