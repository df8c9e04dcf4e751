// Test build only: counts every call into the C library's allocator, so a
// test can tell how much heap one calculation touches. The counters wrap the
// allocator's own entry points (dlmalloc's __libc_ names).
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);
}

namespace {
int allocations = 0;
int frees = 0;
std::size_t allocated_bytes = 0;

void count(std::size_t size) {
  ++allocations;
  allocated_bytes += size;
}
}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  count(size);
  return __libc_malloc(size);
}

void* calloc(std::size_t number, std::size_t size) {
  count(number * size);
  return __libc_calloc(number, size);
}

void* realloc(void* pointer, std::size_t size) {
  count(size);
  return __libc_realloc(pointer, size);
}

void free(void* pointer) {
  if (pointer) ++frees;
  __libc_free(pointer);
}

void probe_heap_reset() {
  allocations = frees = 0;
  allocated_bytes = 0;
}
int probe_heap_allocations() { return allocations; }
int probe_heap_frees() { return frees; }
int probe_heap_bytes() { return static_cast<int>(allocated_bytes); }

}  // extern "C"
