#include "engine/core/AddressIndex.h"

namespace {
constexpr size_t kFirstCapacity = 64;
}

size_t AddressIndex::Home(const void* key) const {
  // Fibonacci hashing: the high bits of the product mix every bit of the address.
  const uint64_t mixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(mixed >> 32) & (entries.size() - 1);
}

size_t AddressIndex::Position(const void* key) const {
  const size_t mask = entries.size() - 1;
  size_t i = Home(key);
  while (entries[i].key && entries[i].key != key) i = (i + 1) & mask;
  return i;
}

uint32_t AddressIndex::Find(const void* key) const {
  if (entries.empty()) return kNone;
  const Entry& entry = entries[Position(key)];
  return entry.key ? entry.value : kNone;
}

uint32_t& AddressIndex::At(const void* key) {
  if (entries.empty() || (count + 1) * 2 > entries.size()) Grow();
  Entry& entry = entries[Position(key)];
  if (!entry.key) {
    entry = {key, kNone};
    ++count;
  }
  return entry.value;
}

// Backward-shift deletion: later entries of the run move up into the gap, so lookups never
// meet a hole inside a run and no tombstones pile up.
void AddressIndex::Erase(const void* key) {
  if (entries.empty()) return;
  const size_t mask = entries.size() - 1;
  size_t gap = Position(key);
  if (!entries[gap].key) return;
  for (size_t next = (gap + 1) & mask; entries[next].key; next = (next + 1) & mask) {
    const size_t home = Home(entries[next].key);
    const bool staysPut = gap <= next ? (gap < home && home <= next) : (gap < home || home <= next);
    if (staysPut) continue;
    entries[gap] = entries[next];
    gap = next;
  }
  entries[gap] = {};
  --count;
}

void AddressIndex::Grow() {
  std::vector<Entry> old(entries.empty() ? kFirstCapacity : entries.size() * 2);
  old.swap(entries);
  for (const Entry& entry : old) {
    if (entry.key) entries[Position(entry.key)] = entry;
  }
}
