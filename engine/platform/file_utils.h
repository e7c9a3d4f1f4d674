#pragma once
// Where files are: resources in the content dir, written files in the writable dir.

#include <string>

namespace ze {

void setContentDir(const std::string& dir);
const std::string& getContentDir();
// The path of a resource: absolute names as they are, others inside the content dir.
std::string fullPathForFilename(const std::string& name);
bool fileExists(const std::string& path);

// Created when set. Ends with '/'.
void setWritableDir(const std::string& dir);
const std::string& writablePath();

} // namespace ze
