#pragma once
#include <functional>
#include <string>

class GameObject;

/// A prefab: a named recipe that fills a fresh, still inactive object with its components
/// and children. Building runs no Awake; that happens when the built object is activated.
struct Template {
  std::string name;
  std::function<void(GameObject&)> build;
  bool activeOnCreate = true;  ///< whether Instantiate leaves the copy active

  explicit operator bool() const { return static_cast<bool>(build); }
};
