#pragma once

#include "ui/Backend.h"

namespace ui::headless {

class HeadlessBackend;

// Writes what the program does to one window to the backend's transcript.
class HeadlessFormPeer : public FormPeer {
public:
    HeadlessFormPeer(HeadlessBackend& backend, Form& form);

    std::unique_ptr<ControlPeer> createControl(Control& control) override;
    void captionChanged() override;
    void visibilityChanged() override;
    void enabledChanged() override {}
    void paint() override;
    // Without fonts, a character is taken to be half as wide as the font is high.
    int textWidth(const Font& font, const std::string& text) override;

private:
    HeadlessBackend& backend_;
    Form& form_;
};

class HeadlessControlPeer : public ControlPeer {
public:
    HeadlessControlPeer(HeadlessBackend& backend, Control& control);

    void changed(Change what) override;
    void paint() override;
    void focus() override {}
    void copySelection() override;

private:
    std::string qualifiedName() const;

    HeadlessBackend& backend_;
    Control& control_;
};

}  // namespace ui::headless
