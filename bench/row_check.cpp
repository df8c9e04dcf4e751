#include "row_check.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "calculate_text.h"
#include "muparser_peer.h"

namespace {

std::string our_result(const std::string& input) {
  auto request = std::make_unique<CalcRequest>();
  return calculate_text(*request, input.data(), input.size(), true);
}

// Our texts ("5.", "5.e-002", "1.#INF") and "%.13g" differ in form only;
// strtod reads both.
bool same_value(const std::string& ours, double peer) {
  char* end = nullptr;
  double value = std::strtod(ours.c_str(), &end);
  if (end == ours.c_str()) return false;
  if (value == peer) return true;
  return std::fabs(value - peer) <= 1e-12 * std::fabs(peer);
}

}  // namespace

std::string check_row(const BenchRow& row) {
  if (row.ours.size() >= CalcRequest::INPUT_SIZE) return "input too long";
  std::string ours = our_result(row.ours);
  MuparserPeer peer;
  std::string theirs = peer.calculate(row.peer);
  if (!row.message.empty()) {
    if (ours.compare(0, row.message.size(), row.message) != 0)
      return "expected message \"" + row.message + "\", got \"" + ours + "\"";
  } else if (!same_value(ours, peer.value()) || peer.failed()) {
    return "values differ: ours \"" + ours + "\", muparser \"" + theirs + "\"";
  }
  if (peer.failed() != row.peer_fails)
    return "muparser unexpectedly " + std::string(peer.failed() ? "failed: " : "succeeded: ") + theirs;
  return "";
}
