#include "sum_limit.h"

#include <cstring>
#include <string>

#include "calculate_text.h"
#include "sum_terms.h"

namespace {

bool admitted(int terms) {
  const std::string input = sum_of_terms(terms);
  if (input.size() >= CalcRequest::INPUT_SIZE) return false;
  // One request for all the tries: static, as it is too big for a stack and
  // the web module's heap.
  static CalcRequest request;
  return std::strcmp(calculate_text(request, input.data(), input.size(), true), "expression too complex") != 0;
}

}  // namespace

int largest_admitted_sum() {
  int admitted_terms = 0;
  int refused = 1;
  while (admitted(refused)) {
    admitted_terms = refused;
    refused *= 2;
  }
  while (refused - admitted_terms > 1) {
    const int middle = admitted_terms + (refused - admitted_terms) / 2;
    (admitted(middle) ? admitted_terms : refused) = middle;
  }
  return admitted_terms;
}

std::vector<int> scaling_terms(int longest) {
  return {longest / 8, longest / 4, longest / 2, longest};
}
