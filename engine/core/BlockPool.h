#pragma once
#include <cstddef>

/// Memory for game objects and components, which a busy board makes and frees by the thousand
/// every second. Blocks come in 64-byte size classes from free lists that are refilled a slab
/// at a time, so a freed block is reused by the next object of its size; every block is
/// 64-byte aligned. Large sizes, and builds with AddressSanitizer (which must see every use
/// after free), go straight to the global allocator.
namespace BlockPool {

void* Allocate(std::size_t size);
/// `size` is the one given to Allocate.
void Release(void* block, std::size_t size) noexcept;

}  // namespace BlockPool
