// Prints where the installer's windows keep their controls, as shell assignments, for the tests
// that press them on a real screen:
//   layout_client_FORM="WIDTH HEIGHT"
//   layout_FORM_CONTROL="LEFT TOP WIDTH HEIGHT"   (in the window's client coordinates)
// The figures come from the layout tables themselves, so the tests never keep a copy.
#include "app/Formx.h"
#include "windows/Progressor.h"
#include "windows/Ula.h"
#include "windows/installto.h"

#include <iostream>
#include <map>
#include <string>

namespace {

void printLayout(const ui::FormLayout& layout)
{
    std::cout << "layout_client_" << layout.name << "=\"" << layout.clientWidth << ' ' << layout.clientHeight << "\"\n";
    // A control's position is within its container's client area; containers come first.
    std::map<std::string, ui::Rect> placed;
    for (const ui::ControlLayout& control : layout.controls) {
        ui::Rect bounds = control.bounds;
        if (*control.parent) {
            bounds.left += placed.at(control.parent).left;
            bounds.top += placed.at(control.parent).top;
        }
        placed[control.name] = bounds;
        std::cout << "layout_" << layout.name << '_' << control.name << "=\"" << bounds.left << ' ' << bounds.top << ' '
                  << bounds.width << ' ' << bounds.height << "\"\n";
    }
}

}  // namespace

int main()
{
    for (const ui::FormLayout* layout :
         {&setup::formxLayout(), &setup::ulaformLayout(), &setup::installDirectoryLayout(), &setup::gaugeformLayout()})
        printLayout(*layout);
    return 0;
}
