#include "muparser_peer.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// The calculator's functions in degrees mode, with its argument order, for
// the names whose muparser built-ins differ or are missing.
namespace {

const double kToRadians = 0.017453292519943295;
const double kFromRadians = 57.29577951308232;

double snapped(double x) { return std::fabs(x) < 1.5e-16 || std::isnan(x) ? 0.0 : x; }
double sin_deg(double x) { return snapped(std::sin(x * kToRadians)); }
double cos_deg(double x) { return snapped(std::cos(x * kToRadians)); }
double tan_deg(double x) { return snapped(std::tan(x * kToRadians)); }
double asin_deg(double x) { return std::asin(x) * kFromRadians; }
double acos_deg(double x) { return std::acos(x) * kFromRadians; }
double atan_deg(double x) { return std::atan(x) * kFromRadians; }
double atan2_deg(double x, double y) { return std::atan2(y, x) * kFromRadians; }
double log_base(double x, double base) { return std::log(x) / std::log(base); }
double power(double x, double y) { return std::pow(x, y); }

}  // namespace

MuparserPeer::MuparserPeer() {
  parser_.DefineFun("sin", sin_deg);
  parser_.DefineFun("cos", cos_deg);
  parser_.DefineFun("tan", tan_deg);
  parser_.DefineFun("asin", asin_deg);
  parser_.DefineFun("acos", acos_deg);
  parser_.DefineFun("atan", atan_deg);
  parser_.DefineFun("atan2", atan2_deg);
  parser_.DefineFun("log", log_base);
  parser_.DefineFun("power", power);
  parser_.DefineConst("pi", 3.141592653589793);
  parser_.DefineConst("e", 2.718281828459045);
}

const char* MuparserPeer::calculate(const std::string& expression) {
  try {
    parser_.SetExpr(expression);
    value_ = parser_.Eval();
    failed_ = false;
    std::snprintf(result_, sizeof result_, "%.13g", value_);
  } catch (const mu::Parser::exception_type& error) {
    failed_ = true;
    std::snprintf(result_, sizeof result_, "%s", error.GetMsg().c_str());
  }
  return result_;
}
