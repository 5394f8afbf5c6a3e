#pragma once

#include "ui/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class DriveCombo;
class Label;

// One line of a directory list: an ancestor of the current directory, the current directory
// itself, or one of its subdirectories.
struct DirectoryEntry {
    std::string path;
    std::string name;
    int depth;
    bool current;
};

// A list of the current directory among its parents and subdirectories. Its directory is the
// process's current directory: setting one sets the other, and the path is read back from the
// system, so it has the system's spelling.
class DirectoryList : public Control {
public:
    DirectoryList(Form& form, const ControlLayout& layout);

    const std::string& directory() const { return directory_; }

    // Makes `path` the current directory and fires OnChange; throws the platform's error when
    // there is no such directory, leaving everything as it was.
    void setDirectory(const std::string& path);

    // Moves to the drive's own current directory, as setDirectory does.
    void setDrive(char letter);

    // A user opening an entry: takes the focus first, then moves there. Ignored unless
    // acceptsInput().
    void open(const std::string& path);

    std::vector<DirectoryEntry> entries() const;

    std::string displayText() const override { return directory_; }
    // Enter opens the highlighted entry, as a double click does.
    bool takesEnter() const override { return true; }

    // Binds the label that shows the directory; called once the window's controls exist.
    void setLabel(Label& label);
    // Binds a drive selector that shows the drive of the directory.
    void setDriveCombo(DriveCombo& driveCombo) { driveCombo_ = &driveCombo; }

    std::function<void()> OnChange;

private:
    void showInLabel();

    std::string directory_;
    Label* label_ = nullptr;
    DriveCombo* driveCombo_ = nullptr;
};

}  // namespace ui
