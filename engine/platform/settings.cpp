/*
 * Serves all getters and setters from one JSON object in memory, filled from the settings file on
 * first access. Setters change that object and mark it dirty, and only flush() writes it out.
 * UserDefault itself holds no data, so its instances share the one store.
 */
#include "engine/platform/settings.h"

#include "engine/platform/file_reader.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/platform/settings_reader.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace ze {

namespace {

struct Store {
    // Stays a JSON object even after a failed load, which lookups and assignments by key rely on.
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    // True while memory holds changes that no successful flush has written.
    bool dirty = false;
    unsigned writes = 0;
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
    // Set before reading, so a missing or broken file is tried and logged once, not on each
    // access. It also means that values first touched before the writable folder is set stay as
    // they are until reload().
    s.loaded = true;
    s.values = nlohmann::json::object();
    // Before a writable folder is set there is no file: nothing is read from the current folder.
    if (writablePath().empty()) return s.values;
    FileError readError;
    const std::optional<std::string> text = readRegularFile(settingsPath(), FileKind::Settings, readError);
    if (!text) {
        if (!readError.missing)
            log("ze: settings cannot be read (%s); starting empty", readError.text.c_str());
        return s.values;
    }
    std::string error;
    if (auto parsed = readSettingsText(*text, error))
        s.values = std::move(*parsed);
    else
        log("ze: settings file \"%s\" is broken (%s); starting empty", settingsPath().c_str(), error.c_str());
    return s.values;
}

template <class T> T read(const std::string& key, const T& fallback, bool (nlohmann::json::*isType)() const) {
    const nlohmann::json& v = values();
    auto it = v.find(key);
    // A value of another type counts as absent: an integer asked for where the file holds "3" in
    // quotes or 1.5 gives the fallback.
    if (it == v.end() || !((*it).*isType)()) return fallback;
    return it->template get<T>();
}

template <class T> void write(const std::string& key, const T& value) {
    // Going through values() loads the file first; otherwise a later load would replace the new
    // value, and a flush would drop the file's other keys.
    values()[key] = value;
    store().dirty = true;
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
    // Without changes the file is left untouched and writeCount() stays the same.
    if (!s.dirty) return true;
    if (writablePath().empty()) {
        log("ze: no writable folder yet; the settings stay in memory");
        return false;
    }
    // A string that is not UTF-8 (set by the program) is written with replacement characters
    // instead of throwing.
    const std::string text = values().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!writeFileAtomically(settingsPath(), text)) {
        log("ze: cannot write settings \"%s\"", settingsPath().c_str());
        // The dirty mark survives a failure, so the next flush tries again.
        return false;
    }
    s.dirty = false;
    ++s.writes;
    return true;
}

unsigned UserDefault::writeCount() const {
    return store().writes;
}

void UserDefault::reload() {
    // Changes not yet flushed are lost. The old values stay in the store until the next access
    // replaces them.
    store().loaded = false;
    store().dirty = false;
}

} // namespace ze
