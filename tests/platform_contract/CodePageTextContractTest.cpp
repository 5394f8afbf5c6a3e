#include "PlatformContract.h"

namespace {

// ASCII is the same in every code page that Windows runs as its system's, and the test machines
// (the sim by default, and Wine under the C locale of the test runs) run Windows' Western code
// page 1252, whose E9 is "é".
TEST_F(PlatformContract, TextFromCodePageGivesUtf8)
{
    std::string ascii;
    for (int byte = 1; byte < 0x80; ++byte)
        ascii += static_cast<char>(byte);
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {ascii, ascii},
        {"caf\xE9\\readme.txt", "caf\xC3\xA9\\readme.txt"},
        {"\xC4\xD6\xDC \xE4\xF6\xFC\xDF", "\xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(platform().textFromCodePage(bytes), std::optional<std::string>(text));
    }
}

}  // namespace
