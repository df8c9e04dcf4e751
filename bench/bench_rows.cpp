#include "bench_rows.h"

#include "comment_strip.h"

namespace {

// A formula as typed into the calculator: several functions, parentheses,
// about 60 characters.
const char* const kTypical =
    "atan2(3,4)+sqrt(power(2.5,3)+log(8,2))*cos(60)/(1+abs(-0.75))";

// A monthly loan payment, annotated the way users leave notes in the box.
const char* const kCommented =
    "/* monthly payment of a 30-year loan */\n"
    "250000 * (0.045/12) // principal times the monthly rate\n"
    "/ (1 - power(1 + 0.045/12, /* months */ -360)) // annuity factor\n"
    "/* the fee below is waived this year */ + 0*abs(-35)\n";

const int kNestingDepth = 120;

// "(((1)*0.5+1)*0.5+1)...": every level is a parenthesis the parser has to
// recurse into before it sees any operator.
std::string nested(int depth) {
  std::string text(depth, '(');
  text += "1";
  for (int i = 0; i < depth; ++i) text += ")*0.5+1";
  return text;
}

BenchRow value_row(std::string name, std::string text) {
  return BenchRow{std::move(name), text, text, "", false};
}

// The typical formula with a tail that makes the calculation fail at its end.
BenchRow error_row(std::string name, const std::string& tail,
                   std::string message) {
  std::string text = std::string(kTypical) + tail;
  return BenchRow{std::move(name), text, text, std::move(message), true};
}

}  // namespace


BenchRow sum_row(int terms) {
  return value_row("sum/" + std::to_string(terms), sum_of_terms(terms));
}

std::vector<BenchRow> bench_rows(int longest_sum) {
  std::vector<BenchRow> rows;
  rows.push_back(value_row("short", "sin(30)+2*pi/3"));
  rows.push_back(value_row("typical", kTypical));
  rows.push_back(BenchRow{"comments", kCommented, without_comments(kCommented),
                          "", false});
  rows.push_back(value_row("nesting/" + std::to_string(kNestingDepth),
                           nested(kNestingDepth)));
  rows.push_back(error_row("error/unsupported_char", "%",
                           "Unsupported char :\"%\""));
  rows.push_back(error_row("error/invalid_expression", ")",
                           "Invalid expression"));
  rows.push_back(error_row("error/unknown_function", "*hyp(3,4)",
                           "unknown function : \"hyp\""));
  rows.push_back(error_row("error/argument_count", "*atan2(1)",
                           "The function atan2 expects 2 variables"));
  rows.push_back(error_row("error/unknown_variable", "*x",
                           "variable \"x\" unknown"));
  // One term past the limit: all of the input is read before the arena
  // gives out. muparser has no such limit and computes the sum.
  BenchRow too_complex = sum_row(longest_sum + 1);
  too_complex.name = "error/too_complex";
  too_complex.message = "expression too complex";
  rows.push_back(too_complex);
  return rows;
}
