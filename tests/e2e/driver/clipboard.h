// Puts text on the system clipboard, for pasting with Ctrl+V as a user would.
#pragma once

#include <string>

namespace e2e {

bool put_text_on_clipboard(const std::string& text);

}  // namespace e2e
