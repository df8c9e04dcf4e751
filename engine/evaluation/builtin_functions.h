// The built-in functions of the expression language, and the name lookup
// that finds them.
#pragma once

namespace calc {

class Node;
class String;

// Calls the built-in function named `name` with the arguments of `call`, or
// raises the unknown-function message.
double call_builtin_function(const Node& call, const String& name, bool degrees);

}  // namespace calc
