#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/SingletonLookup.h"
#include "framework/TypeName.h"

/// Base of every manager: Instance() returns the remembered instance, else the first active T
/// in the loaded scenes, else a new object "Singleton of <T>" carrying a new T.
template <class T>
class Singleton : public Component {
 public:
  static T& Instance() {
    if (mInstance) return *mInstance;
    mInstance = static_cast<T*>(SingletonLookup::FindFirstActive(IsT));
    if (!mInstance) {
      GameObject& holder = SingletonLookup::NewHolder(FullTypeName<T>());
      mInstance = &holder.AddComponent<T>();
    }
    return *mInstance;
  }
  static void SetInstance(T* instance) { mInstance = instance; }
  static bool HasInstance() { return mInstance != nullptr; }

 protected:
  // A remembered instance is forgotten when it is freed, so the accessor never hands out a
  // dangling object; the next read finds or creates a live one.
  ~Singleton() override {
    if (mInstance == static_cast<Component*>(this)) mInstance = nullptr;
  }

 private:
  static bool IsT(Component& component) { return dynamic_cast<T*>(&component) != nullptr; }

  static inline T* mInstance = nullptr;
};
