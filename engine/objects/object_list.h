// Growable list of object references; its slot arrays double in the arena.
#pragma once

#include <cstdint>
#include <new>

#include "objects/arena_run.h"
#include "objects/object.h"

namespace calc {

class ObjectList final : public Object {
 public:
  // An empty list with room for one item: the record, then its first slot,
  // in one arena step.
  static ObjectList* make() {
    ArenaRun run;
    const std::int32_t record = run.place_record<ObjectList>();
    const std::int32_t first_slot = run.place(SLOT_BYTES, ARENA_RECORD_ALIGNMENT);
    char* base = run.take();
    return ::new (base + record) ObjectList(reinterpret_cast<Ref<Object>*>(base + first_slot));
  }

  StringPtr to_string() const override;

  void push(Object* item) {
    if (count_ == capacity_) double_slots();
    items.ptr[count_++].ptr = item;
  }
  Object* get(std::int32_t index) const { return items.ptr[index].ptr; }
  std::int32_t count() const { return count_; }
  const Ref<Object>* slots() const { return items.ptr; }

 private:
  enum : std::int32_t { SLOT_BYTES = sizeof(Ref<Object>) };

  explicit ObjectList(Ref<Object>* first_slot) : items{first_slot}, capacity_(1), count_(0) {}
  static Ref<Object>* new_slots(std::int32_t count) {
    return static_cast<Ref<Object>*>(scratch_arena.allocate(count * SLOT_BYTES, ARENA_RECORD_ALIGNMENT));
  }
  void double_slots();

  Ref<Ref<Object>> items;
  std::int32_t capacity_;
  std::int32_t count_;
};

static_assert(sizeof(ObjectList) == 24, "arena records must not depend on the pointer size");

}  // namespace calc
