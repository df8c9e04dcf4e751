#include "object_list.h"

#include <cstring>

#include "scratch_arena.h"
#include "string_object.h"

namespace calc {

StringPtr ObjectList::to_string() const { return StringPtr::from_text("list"); }

// The old slot array stays behind in the arena.
void ObjectList::double_slots() {
  Ref<Object>* bigger = new_slots(2 * capacity_);
  std::memcpy(bigger, items.ptr, capacity_ * sizeof(Ref<Object>));
  items.ptr = bigger;
  capacity_ *= 2;
}

void ObjectList::insert(Object* item, std::int32_t index) {
  grow();
  for (std::int32_t i = count_; i > index; --i) items.ptr[i] = items.ptr[i - 1];
  items.ptr[index].ptr = item;
  ++count_;
}

}  // namespace calc
