/*
 * Holds the one dictionary that the header's templates share, and empties recycled number lists on
 * taking, since Return keeps their old contents.
 */
#include "framework/pools/ObjectPool.h"

namespace Core {

ObjectPool::Dictionary& ObjectPool::m_poolDictionary() {
  static Dictionary dictionary;
  return dictionary;
}

std::unique_ptr<std::vector<int>> ObjectPool::TakeListInt() {
  auto list = Take<std::vector<int>>();
  list->clear();
  return list;
}

std::unique_ptr<std::vector<int64_t>> ObjectPool::TakeListLong() {
  auto list = Take<std::vector<int64_t>>();
  list->clear();
  return list;
}

}  // namespace Core
