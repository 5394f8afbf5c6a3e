#include "app/PackageFacts.h"

namespace setup {

namespace {

const std::string UnknownProgram = "the program";

}  // namespace

const std::string& PackageFacts::programName()
{
    return package().described ? package().description.programName() : UnknownProgram;
}

bool PackageFacts::x64()
{
    return package().described && package().description.isX64();
}

OpenedPackage& PackageFacts::package()
{
    if (!opened_)
        opened_ = openPackage(platform_);
    return *opened_;
}

}  // namespace setup
