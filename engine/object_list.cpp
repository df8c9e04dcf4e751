#include "object_list.h"

#include <cstring>

#include "scratch_arena.h"
#include "string_object.h"

namespace calc {

namespace {

Ref<Object>* new_slots(std::int32_t count) {
  return static_cast<Ref<Object>*>(
      scratch_arena.allocate(count * static_cast<std::int32_t>(sizeof(Ref<Object>)), ARENA_RECORD_ALIGNMENT));
}

}  // namespace

ObjectList::ObjectList() : items{new_slots(1)}, capacity_(1), count_(0) {}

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
