/*
 * Runs the agreement window: on creation the program's name goes into the text, and then two
 * buttons decide. Agreeing closes the window, disagreeing leaves it only once the exit question is
 * confirmed.
 */
#include "windows/Ula.h"

#include "windows/ConfirmExit.h"
#include "package/PackageDescription.h"
#include "package/PublisherTexts.h"

namespace setup {

namespace {

constexpr ui::Binding<TULAform> bindings[]{
    {"", ui::Event::Create, &TULAform::FormCreate},
    {"Agree", ui::Event::Click, &TULAform::AgreeClick},
    {"Disagree", ui::Event::Click, &TULAform::DisagreeClick},
};

const char* const RefusalQuestion = "If you do not agree then the installation will be incomplete  .";

}  // namespace

TULAform::TULAform(ui::Application& application, const package::PackageDescription& package, std::optional<std::string> license)
    : Form(application, ulaformLayout()), package_(package), license_(std::move(license))
{
    bind(bindings);
}

void TULAform::FormCreate()
{
    if (license_) {
        // The heading is read from the built-in text before setLines replaces that text.
        std::vector<std::string> lines{Agreement.lines().at(0), package_.programName()};
        const auto licenseLines = package::PublisherTexts::lines(*license_);
        lines.insert(lines.end(), licenseLines.begin(), licenseLines.end());
        Agreement.setLines(std::move(lines));
        return;
    }
    // Lines count from zero, so this fills the empty second line and leaves the terms below it.
    Agreement.setLine(1, package_.programName());
}

void TULAform::AgreeClick()
{
    close();
}

void TULAform::DisagreeClick()
{
    if (ConfirmExit(application(), RefusalQuestion))
        leaveModal();
}

}  // namespace setup
