#pragma once

#include "ScenarioTest.h"

#include <string>

namespace scenario {

inline const char* const SetupPath = "C:\\Downloads\\setup.exe";

// A machine whose running program is SetupPath, which a test writes as a single-file setup.
class SingleFileScenario : public ScenarioTest {
protected:
    SingleFileScenario()
    {
        makeFolder("C:\\Downloads");
        settings.programFile = SetupPath;
    }

    void writeSetup(const std::string& bytes) { writeFile(SetupPath, bytes); }
};

}  // namespace scenario
