#pragma once
// Stored settings: bool, int and string values by key, kept in "UserDefault.json" in the
// writable dir. flush() writes the whole file atomically (a new file renamed over the old one),
// so a crash never leaves a half-written file. The engine flushes at shutdown. A broken file, or
// one that is no regular file or is larger than 1 MiB, gives one log line and empty settings.
// Before a writable dir is set nothing is read or written.

#include <string>

namespace ze {

class UserDefault {
public:
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {});
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);
    // False, with a log line, when the file cannot be written (the old file stays intact).
    bool flush();
    // Forgets the values in memory; the next access reads the file again.
    void reload();
    // How many times the file has been written in this process: a host that mirrors the file
    // elsewhere (the browser's storage) copies it when this changes.
    unsigned writeCount() const;
    static const char* fileName() { return "UserDefault.json"; }
};

UserDefault& userDefault();

} // namespace ze
