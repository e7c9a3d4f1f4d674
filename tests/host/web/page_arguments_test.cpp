// The page's query arguments: each bad value is left out with a warning naming it, the good ones
// around it stay, so a mistyped link opens the game as it would without that argument.
#include "host/web/page_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zanthorel::host::checkPageArguments;

TEST(WebPageArguments, BadValuesAreLeftOutWithAWarningEach) {
    struct Case {
        const char* token;
        const char* warning; // empty: kept
    };
    const Case cases[] = {
        {"--level=0", "page argument left out: --level: bad value '0'"},
        {"--level=-3", "page argument left out: --level: bad value '-3'"},
        {"--level=", "page argument left out: --level: bad value ''"},
        {"--seed=abc", "page argument left out: --seed: bad value 'abc'"},
        {"--until=nan", "page argument left out: --until: bad value 'nan'"},
        {"--until=inf", "page argument left out: --until: bad value 'inf'"},
        {"--until=1e9", "page argument left out: --until: bad value '1e9'"},
        {"--scene=", "page argument left out: --scene: bad value ''"},
        {"--hard=yes", "page argument left out: --hard takes no value"},
        {"--level=3", ""},
        {"--seed=7", ""},
        {"--until=2.5", ""},
        {"--scene=PlayArea", ""},
        {"--hard", ""},
    };
    for (const Case& c : cases) {
        const auto result = checkPageArguments({"--scene=PlayArea", c.token, "--seed=1"});
        std::vector<std::string> expectedKept{"--scene=PlayArea", "--seed=1"};
        std::vector<std::string> expectedWarnings;
        if (*c.warning)
            expectedWarnings.emplace_back(c.warning);
        else
            expectedKept.insert(expectedKept.begin() + 1, c.token);
        EXPECT_EQ(result.kept, expectedKept) << c.token;
        EXPECT_EQ(result.warnings, expectedWarnings) << c.token;
    }
}

} // namespace
