#pragma once
#include <algorithm>
#include <vector>

/// List helpers of the shell. A missing list is a null pointer.
namespace Util {

/// A uniformly random index below `count` (at least 1), drawn from the engine's random source.
int RandomIndex(int count);

inline bool IsIntExistArray(int val, const std::vector<int>* arr) {
  return arr && std::find(arr->begin(), arr->end(), val) != arr->end();
}

inline bool IsIntExistIntList(int val, const std::vector<int>* arr) { return IsIntExistArray(val, arr); }

/// False for no object or an empty list; otherwise whether the list holds that very object.
template <class T>
bool IsTExistTList(const T* val, const std::vector<T*>& arr) {
  if (!val || arr.empty()) return false;
  return std::find(arr.begin(), arr.end(), val) != arr.end();
}

/// A uniformly random element; none for an empty list.
template <class T>
const T* GetRandomValueInArray(const std::vector<T>& tarray) {
  if (tarray.empty()) return nullptr;
  return &tarray[static_cast<size_t>(RandomIndex(static_cast<int>(tarray.size())))];
}

}  // namespace Util
