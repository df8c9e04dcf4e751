#include "objects/object.h"

#include "objects/string_object.h"

namespace calc {

bool Object::equals_text(const char* text) const {
  return equals(*StringPtr::from_text(text).str);
}

}  // namespace calc
