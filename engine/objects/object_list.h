// Growable list of object references; its slot arrays double in the arena.
#pragma once

#include <cstdint>
#include <new>

#include "objects/object.h"

namespace calc {

class ObjectList final : public Object {
 public:
  ObjectList() : items{new_slots(1)}, capacity_(1), count_(0) {}

  enum : std::int32_t { RECORD_SIZE = 24 };
  // The same list as `new ObjectList()` with the record and its first slot
  // in one arena step: the record ends on a record boundary, so the slot
  // lands where its own allocation would have put it.
  static ObjectList* make() {
    char* block = static_cast<char*>(
        scratch_arena.allocate(RECORD_SIZE + static_cast<std::int32_t>(sizeof(Ref<Object>)), ARENA_RECORD_ALIGNMENT));
    return ::new (block) ObjectList(reinterpret_cast<Ref<Object>*>(block + RECORD_SIZE));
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
  explicit ObjectList(Ref<Object>* first_slot) : items{first_slot}, capacity_(1), count_(0) {}
  static Ref<Object>* new_slots(std::int32_t count) {
    return static_cast<Ref<Object>*>(
        scratch_arena.allocate(count * static_cast<std::int32_t>(sizeof(Ref<Object>)), ARENA_RECORD_ALIGNMENT));
  }
  void double_slots();

  Ref<Ref<Object>> items;
  std::int32_t capacity_;
  std::int32_t count_;
};

static_assert(sizeof(ObjectList) == 24, "arena records must not depend on the pointer size");
static_assert(sizeof(ObjectList) == ObjectList::RECORD_SIZE && sizeof(ObjectList) % ARENA_RECORD_ALIGNMENT == 0,
              "ObjectList::make puts the first slot right after the record");

}  // namespace calc
