#pragma once
// A folder of the running test's own in the temporary folder, one level deep whatever the test's
// name (a parameterised name holds "/"), so that removing it leaves nothing behind.

#include <filesystem>
#include <string>

namespace test_support {

// "<temp>/<prefix>_<pid>_<suite>.<test>", "/" turned into "_", created empty.
std::filesystem::path freshTestFolder(const std::string& prefix);

} // namespace test_support
