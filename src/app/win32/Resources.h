#pragma once

// Resource numbers shared by setup.rc and the code. The first icon of a program is the one
// that Explorer shows for it.
#define SETUP_ICON 1
