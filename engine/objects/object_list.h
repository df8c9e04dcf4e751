// Growable list of object references; its slot arrays double in the arena.
#pragma once

#include <cstdint>
#include <new>

#include "objects/arena_run.h"
#include "objects/object.h"

namespace calc {

class ObjectList final : public Object {
 public:
  ObjectList() : items{new_slots(1)}, capacity_(1), count_(0) {}

  // The same list as `new ObjectList()`, in one arena step.
  static ObjectList* make() {
    ArenaRun run;
    const std::int32_t record = run.place_record<ObjectList>();
    const std::int32_t first_slot = run.place(SLOT_BYTES, ARENA_RECORD_ALIGNMENT);
    char* base = run.take();
    return ::new (base + record) ObjectList(reinterpret_cast<Ref<Object>*>(base + first_slot));
  }

  std::int32_t class_id() const override { return CLASS_OBJECT_LIST; }
  StringPtr to_string() const override;
  bool equals(const Object& other) const override { return this == &other; }

  void grow() {
    if (count_ == capacity_) double_slots();
  }
  void push(Object* item) {
    grow();
    items.ptr[count_++].ptr = item;
  }
  void insert(Object* item, std::int32_t index) {
    grow();
    for (std::int32_t i = count_; i > index; --i) items.ptr[i] = items.ptr[i - 1];
    items.ptr[index].ptr = item;
    ++count_;
  }
  Object* get(std::int32_t index) const { return items.ptr[index].ptr; }
  std::int32_t count() const { return count_; }
  const Ref<Object>* slots() const { return items.ptr; }
  std::int32_t capacity() const { return capacity_; }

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
