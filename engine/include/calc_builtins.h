// The engine's table of built-in functions and constants, for callers that
// list them (the function picker). Expanded like evaluation/builtins.def,
// whose head describes the rows: define CALC_FUNCTION and/or CALC_CONSTANT,
// then include this header; it has no include guard for that reason.
#include "../evaluation/builtins.def"
