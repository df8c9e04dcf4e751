#include "bench_rows.h"

#include "comment_strip.h"
#include "deep_inputs.h"

namespace {

// A formula as typed into the calculator: several functions, parentheses,
// about 60 characters.
const char* const kTypical = "atan2(3,4)+sqrt(power(2.5,3)+log(8,2))*cos(60)/(1+abs(-0.75))";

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

BenchRow value_row(std::string name, std::string text) { return BenchRow{std::move(name), text, text, "", false}; }

// The typical formula with a tail that makes the calculation fail at its end.
BenchRow error_row(std::string name, const std::string& tail, std::string message) {
  std::string text = std::string(kTypical) + tail;
  return BenchRow{std::move(name), text, text, std::move(message), true};
}

}  // namespace

BenchRow sum_row(int terms) { return value_row("sum/" + std::to_string(terms), sum_of_terms(terms)); }

std::vector<BenchRow> bench_rows(int longest_sum) {
  std::vector<BenchRow> rows;
  rows.push_back(value_row("short", "sin(30)+2*pi/3"));
  rows.push_back(value_row("typical", kTypical));
  rows.push_back(BenchRow{"comments", kCommented, without_comments(kCommented), "", false});
  rows.push_back(value_row("nesting/" + std::to_string(kNestingDepth), nested(kNestingDepth)));
  rows.push_back(error_row("error/unsupported_char", "%", "Unsupported char :\"%\""));
  rows.push_back(error_row("error/invalid_expression", ")", "Invalid expression"));
  rows.push_back(error_row("error/unknown_function", "*hyp(3,4)", "unknown function : \"hyp\""));
  rows.push_back(error_row("error/argument_count", "*atan2(1)", "The function atan2 expects 2 variables"));
  rows.push_back(error_row("error/unknown_variable", "*x", "variable \"x\" unknown"));
  // Literals that a long-decimal conversion took 6,700 to 32,000
  // instructions for; 1e23 lies exactly halfway between two doubles.
  for (const char* literal : {"1e23", "1e300", "1e-300", "1.7976931348623157e308", "6.626e-34"}) {
    rows.push_back(value_row(std::string("literal/") + literal, literal));
  }
  // The longest argument list the arena admits; muparser refuses so many.
  const DeepInput& arguments = deep_input("long argument list");
  rows.push_back(BenchRow{"arguments/" + std::to_string(arguments.largest), arguments.build(arguments.largest),
                          arguments.build(arguments.largest), arguments.result, true});
  // One term past the limit: all of the input is read before the arena
  // gives out. muparser has no such limit and computes the sum.
  BenchRow too_complex = sum_row(longest_sum + 1);
  too_complex.name = "error/too_complex";
  too_complex.message = "expression too complex";
  rows.push_back(too_complex);
  return rows;
}

std::vector<BenchRow> worst_shaped_rows() {
  std::vector<BenchRow> rows;
  for (const DeepInput& deep : deep_inputs()) {
    rows.push_back(BenchRow{"deep/" + deep.name, deep.build(deep.largest), "", "", false});
  }
  auto ours_only = [&rows](const std::string& name, const std::string& text) {
    rows.push_back(BenchRow{name, text, "", "", false});
  };
  // Truncated halfway points between two doubles: the first 19 digits
  // cannot decide, the exact comparison of all of them does; with 800
  // digits it compares the most it ever does, and the rest is only scanned.
  const std::string high_halfway = "1.000000000000000126855605";
  const std::string low_halfway = "1.000000000000000107949552";
  const std::string many_zeros(775, '0');
  ours_only("literal/halfway e300", high_halfway + "e300");
  ours_only("literal/halfway e-300", low_halfway + "e-300");
  ours_only("literal/halfway e300, 800 digits", high_halfway + many_zeros + "1e300");
  ours_only("literal/halfway e-300, 800 digits", low_halfway + many_zeros + "1e-300");
  ours_only("literal/2^53+1", "9007199254740993");
  ours_only("literal/2^52+1/2", "4503599627370496.5");
  ours_only("literal/2^53+1, 9990 characters", "9007199254740993." + std::string(9972, '0') + "1");
  ours_only("literal/below the normals", "2.2250738585072011e-308");
  // Angles whose reduction by pi/2 takes the long route.
  ours_only("math/tan of a large angle, summed", [] {
    std::string text = "tan(5920787228742393.0)";
    for (int i = 0; i < 60; ++i) text += "+tan(5920787228742393.0)";
    return text;
  }());
  ours_only("name/9999 letters", std::string(9999, 'x'));
  ours_only("name/unknown function of 9990 letters", std::string(9990, 'f') + "(1)");
  ours_only("comment/9999 characters", "/*" + std::string(9997, '*'));
  ours_only("blanks/9999", std::string(9999, ' '));
  return rows;
}
