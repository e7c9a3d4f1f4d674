// Floating-point std::from_chars for the browser toolchain, whose C++ library has only the
// integer overloads. Force-included into the browser build (host/web/web.cmake); remove it once
// the toolchain's library has its own. Same contract as the standard one for the general
// format: no leading blanks or '+', the longest number that fits, errc on no number or on a
// value out of range; hexadecimal is not read ("0x1p3" reads as 0).
#pragma once

#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    // Only the characters a decimal number or inf/nan can have; strtod would read more.
    const std::string allowed = "0123456789.eE+-infatyINFATY";
    const char* stop = first;
    while (stop != last && allowed.find(*stop) != std::string::npos)
        ++stop;
    const std::string text(first, stop);
    if (text.empty() || text[0] == '+' || text.find("0x") != std::string::npos) {
        if (text.rfind("0x", 0) == 0 || text.rfind("-0x", 0) == 0) {
            value = text[0] == '-' ? -0.0 : 0.0;
            return {first + (text[0] == '-' ? 2 : 1), errc()};
        }
        return {first, errc::invalid_argument};
    }
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, errc::result_out_of_range};
    value = parsed;
    return {ptr, errc()};
}

} // namespace std
#endif
