#pragma once

namespace ze {

// Shows a message box with a real window; when headless it writes the log line
// "<title>: <message>" instead.
void messageBox(const char* message, const char* title);

} // namespace ze
