/*
 * Keeps the settings as one JSON object in memory, loaded on first access and written back by
 * flush() when something has changed. Reads and writes both go through values(), which does the
 * loading; UserDefault itself holds no data, so every instance would share the same store. The
 * writable dir should be set before the first access, because the file's path is worked out at
 * that moment.
 */
#include "engine/platform/settings.h"

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace ze {

namespace {

struct Store {
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    // Set by each write and cleared by a successful flush or a reload.
    bool dirty = false;
};

Store& store() {
    static Store s;
    return s;
}

std::string settingsPath() {
    return writablePath() + UserDefault::fileName();
}

nlohmann::json& values() {
    Store& s = store();
    if (s.loaded) return s.values;
    // Set before the file is opened, so a missing or broken file is not tried again on each
    // access.
    s.loaded = true;
    s.values = nlohmann::json::object();
    std::ifstream in(settingsPath());
    // A missing file is normal on a first run and is not logged.
    if (!in) return s.values;
    // The false turns exceptions off: bad syntax gives a discarded value, which is not an object.
    // Valid JSON of another shape, such as [1, 2], takes the same path.
    auto parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_object())
        s.values = std::move(parsed);
    else
        log("ze: settings file \"%s\" is broken; starting empty", settingsPath().c_str());
    return s.values;
}

// The type is checked before conversion, so a stored value of another type gives the fallback
// instead of an exception: 3.5 read as an integer does.
template <class T> T read(const std::string& key, const T& fallback, bool (nlohmann::json::*isType)() const) {
    const nlohmann::json& v = values();
    auto it = v.find(key);
    if (it == v.end() || !((*it).*isType)()) return fallback;
    return it->template get<T>();
}

template <class T> void write(const std::string& key, const T& value) {
    // Going through values() loads the file first, so the next flush keeps the keys already stored
    // there.
    values()[key] = value;
    store().dirty = true;
}

// Writes the whole file next to the old one, syncs it, then renames it over the old one.
bool writeAtomically(const std::string& path, const std::string& text) {
    // In the same directory, so the rename stays within one file system.
    std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The data must reach the disk before the rename makes it the real file. `ok` stands on the
    // right so that each of these calls runs even after a failure, and the file is closed in every
    // case.
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

} // namespace

UserDefault& userDefault() {
    static UserDefault instance;
    return instance;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    return read(key, defaultValue, &nlohmann::json::is_boolean);
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    return read(key, defaultValue, &nlohmann::json::is_number_integer);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    return read(key, defaultValue, &nlohmann::json::is_string);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    write(key, value);
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    write(key, value);
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    write(key, value);
}

bool UserDefault::flush() {
    Store& s = store();
    if (!s.dirty) return true;
    // On failure `dirty` stays set, so a later flush tries again.
    if (!writeAtomically(settingsPath(), values().dump(2) + "\n")) {
        log("ze: cannot write settings \"%s\"", settingsPath().c_str());
        return false;
    }
    s.dirty = false;
    return true;
}

// Unsaved changes are dropped too: with `dirty` cleared, a flush right after this writes nothing.
void UserDefault::reload() {
    store().loaded = false;
    store().dirty = false;
}

} // namespace ze
