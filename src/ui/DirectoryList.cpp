/*
 * Lists the folders from the root down to the current directory, then its subfolders, and moves
 * between them. Both setDrive and open end in setDirectory, which changes the current directory of
 * the whole process before it updates the label, the drive combo and OnChange.
 */
#include "ui/DirectoryList.h"

#include "platform/Platform.h"
#include "ui/Application.h"
#include "ui/DriveCombo.h"
#include "ui/Form.h"
#include "ui/ShortenPath.h"

namespace ui {

DirectoryList::DirectoryList(Form& form, const ControlLayout& layout)
    : Control(form, layout), directory_(form.application().platform().currentDirectory())
{
}

void DirectoryList::setDirectory(const std::string& path)
{
    platform::Platform& platform = form().application().platform();
    platform.setCurrentDirectory(path);
    // Read back because the path may be relative or just a drive. If the change throws, directory_
    // keeps its old value.
    directory_ = platform.currentDirectory();
    changed(Change::Directory);
    showInLabel();
    if (driveCombo_)
        driveCombo_->follow(directory_.front());
    if (OnChange)
        OnChange();
}

void DirectoryList::setDrive(char letter)
{
    // Without a trailing backslash, "d:" returns to that drive's remembered directory rather than
    // its root.
    setDirectory(std::string(1, letter) + ":");
}

void DirectoryList::open(const std::string& path)
{
    if (!acceptsInput())
        return;
    form().focus(*this);
    form().application().dispatch([this, path] { setDirectory(path); });
}

std::vector<DirectoryEntry> DirectoryList::entries() const
{
    std::vector<DirectoryEntry> result;
    const auto rootEnd = directory_.find('\\');
    if (rootEnd == std::string::npos)
        return result;

    // The root ("C:\"), then each folder down to the current directory.
    const std::string root = directory_.substr(0, rootEnd + 1);
    result.push_back({root, root, 0, directory_ == root});
    int depth = 0;
    // For "C:\a\b" the root has depth 0, "C:\a" depth 1 and "C:\a\b" depth 2, flagged as current
    // because next reaches the end. Its subfolders then get depth 3.
    for (auto start = rootEnd + 1; start < directory_.size();) {
        auto next = directory_.find('\\', start);
        if (next == std::string::npos)
            next = directory_.size();
        ++depth;
        result.push_back(
            {directory_.substr(0, next), directory_.substr(start, next - start), depth, next == directory_.size()});
        start = next + 1;
    }

    // A root already ends in a backslash, so adding another would double it.
    const std::string prefix = directory_ == root ? root : directory_ + "\\";
    for (const std::string& name : form().application().platform().subdirectories(directory_))
        result.push_back({prefix + name, name, depth + 1, false});
    return result;
}

void DirectoryList::setLabel(Label& label)
{
    label_ = &label;
    showInLabel();
}

void DirectoryList::showInLabel()
{
    if (!label_)
        return;
    const Font& font = label_->font();
    FormPeer& peer = form().peer();
    // Width is measured in the label's own font, so the shortened text fits what is drawn.
    label_->setText(shortenPath(directory_, label_->layout().bounds.width,
                                [&](const std::string& text) { return peer.textWidth(font, text); }));
}

}  // namespace ui
