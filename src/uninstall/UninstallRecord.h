#pragma once

#include "install/SavedRecord.h"

namespace uninstall {

// The uninstaller reads the record that the install saved as the install itself reads an
// earlier version's.
using install::checkRecord;
using install::loadRecord;
using install::madeFolders;
using install::NoRecord;
using install::RecordName;
using install::UninstallRecord;

}  // namespace uninstall
