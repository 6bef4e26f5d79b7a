#pragma once
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Core {

/// A process-wide pool of idle plain objects, one list per type. Take hands out the object
/// returned last (or a new one); Return takes an object back for later reuse. Main thread only.
class ObjectPool {
 public:
  template <class T>
  static std::unique_ptr<T> Take() {
    if (auto* idle = Find<T>(); idle && !idle->empty()) {
      std::unique_ptr<T> obj = std::move(idle->back());
      idle->pop_back();
      return obj;
    }
    return std::make_unique<T>();
  }

  /// Keeps `obj` for a later Take; none is ignored.
  template <class T>
  static void Return(std::unique_ptr<T> obj) {
    if (!obj) return;
    auto& entry = m_poolDictionary()[std::type_index(typeid(T))];
    if (!entry) entry = std::make_unique<IdleList<T>>();
    static_cast<IdleList<T>&>(*entry).items.push_back(std::move(obj));
  }

  /// Frees every idle object of type T.
  template <class T>
  static void ReleaseAll() {
    if (auto* idle = Find<T>()) idle->clear();
  }

  /// An empty list of int from the pool.
  static std::unique_ptr<std::vector<int>> TakeListInt();
  /// An empty list of 64-bit integers from the pool.
  static std::unique_ptr<std::vector<int64_t>> TakeListLong();

  /// Number of idle objects of type T.
  template <class T>
  static int IdleCount() {
    auto* idle = Find<T>();
    return idle ? static_cast<int>(idle->size()) : 0;
  }

 private:
  struct IdleListBase {
    virtual ~IdleListBase() = default;
  };
  template <class T>
  struct IdleList : IdleListBase {
    std::vector<std::unique_ptr<T>> items;
  };
  using Dictionary = std::unordered_map<std::type_index, std::unique_ptr<IdleListBase>>;

  static Dictionary& m_poolDictionary();

  template <class T>
  static std::vector<std::unique_ptr<T>>* Find() {
    auto& dictionary = m_poolDictionary();
    auto it = dictionary.find(std::type_index(typeid(T)));
    return it == dictionary.end() ? nullptr : &static_cast<IdleList<T>&>(*it->second).items;
  }
};

}  // namespace Core
