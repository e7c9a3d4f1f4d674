/*
 * Gives each test an empty folder of its own, named after the process and, while a test runs,
 * after that test.
 */
#include "test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace test_support {

std::filesystem::path freshTestFolder(const std::string& prefix) {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + "_" + std::to_string(getpid());
    if (info) name += "_" + std::string(info->test_suite_name()) + "." + info->name();
    // Names of parameterized tests contain '/', which would otherwise split the name into nested
    // folders.
    std::replace(name.begin(), name.end(), '/', '_');
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace test_support
