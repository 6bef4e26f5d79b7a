#include "engine/core/BlockPool.h"

#include <array>
#include <new>

namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 16;  // blocks up to 1 KiB
constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::align_val_t kAlign{kGranule};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

struct FreeBlock {
  FreeBlock* next;
};

// Per thread, so that no lock is needed; a block freed on another thread joins that thread's
// list. Slabs are kept for the life of the process.
thread_local std::array<FreeBlock*, kClasses> freeLists{};

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

void Refill(std::size_t sizeClass) {
  const std::size_t blockBytes = (sizeClass + 1) * kGranule;
  const std::size_t count = kSlabBytes / blockBytes;
  auto* slab = static_cast<char*>(::operator new(count * blockBytes, kAlign));
  FreeBlock* head = freeLists[sizeClass];
  for (std::size_t i = count; i-- > 0;) {
    head = new (slab + i * blockBytes) FreeBlock{head};
  }
  freeLists[sizeClass] = head;
}

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (!kPooled || sizeClass >= kClasses) return ::operator new(size, kAlign);
  if (!freeLists[sizeClass]) Refill(sizeClass);
  FreeBlock* block = freeLists[sizeClass];
  freeLists[sizeClass] = block->next;
  return block;
}

void BlockPool::Release(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t sizeClass = ClassOf(size);
  if (!kPooled || sizeClass >= kClasses) {
    ::operator delete(block, kAlign);  // the sized form needs -fsized-deallocation under clang
    return;
  }
  freeLists[sizeClass] = new (block) FreeBlock{freeLists[sizeClass]};
}
