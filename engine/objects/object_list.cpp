#include "objects/object_list.h"

#include <cstring>

#include "objects/scratch_arena.h"
#include "objects/string_object.h"

namespace calc {

StringPtr ObjectList::to_string() const { return StringPtr::from_text("list"); }

// The old slot array stays behind in the arena.
void ObjectList::double_slots() {
  Ref<Object>* bigger = new_slots(2 * capacity_);
  // The first doublings of every list move 1, 2 or 4 slots: fixed-size
  // copies, cheaper than a call to memcpy.
  const std::size_t bytes = static_cast<std::size_t>(capacity_) * sizeof(Ref<Object>);
  switch (capacity_) {
    case 1: std::memcpy(bigger, items.ptr, 1 * sizeof(Ref<Object>)); break;
    case 2: std::memcpy(bigger, items.ptr, 2 * sizeof(Ref<Object>)); break;
    case 4: std::memcpy(bigger, items.ptr, 4 * sizeof(Ref<Object>)); break;
    default: std::memcpy(bigger, items.ptr, bytes); break;
  }
  items.ptr = bigger;
  capacity_ *= 2;
}

}  // namespace calc
