#include "engine_oracle.h"

#include <cstring>
#include <memory>

#include "calc_request.h"

namespace e2e {

std::string engine_result(const std::string& input, bool degrees) {
  auto request = std::make_unique<CalcRequest>();
  std::strncpy(request->input, input.c_str(), CalcRequest::INPUT_SIZE - 1);
  request->degrees = degrees ? 1 : 0;
  request->calculate();
  return request->result;
}

}  // namespace e2e
