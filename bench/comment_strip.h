// Removes /* */ and // comments, as muparser has no comment syntax.
#pragma once

#include <string>

std::string without_comments(const std::string& text);
