#pragma once
#include <string>

class Component;
class GameObject;

/// The engine lookups behind Singleton<T>::Instance, kept out of line so that a manager's
/// header does not bring the whole engine into every file that names it.
namespace SingletonLookup {

/// The first enabled component that `accepts` takes, among the active objects of the loaded
/// scenes (the persistent scene first); none when there is no such component.
Component* FindFirstActive(bool (*accepts)(Component&));

/// A new object "Singleton of <typeName>" in the active scene, for a manager nobody built.
GameObject& NewHolder(const std::string& typeName);

}  // namespace SingletonLookup
