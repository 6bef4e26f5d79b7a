#pragma once

/// One key per type, compared by address: how components and subsystems are looked up in the
/// frame's hot paths. std::type_index would hash the type's name, and type_info compares names
/// as strings whenever the two addresses differ.
template <class T>
const void* TypeKey() {
  static char key;  // only its address is used; never written
  return &key;
}
