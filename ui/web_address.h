// Shows a web page in the user's browser. Every failure is silent.
#pragma once

// address: one of the compiled-in settings, never text from the user.
void open_web_address(const char* address);
