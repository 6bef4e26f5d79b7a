#pragma once
#include "engine/core/Component.h"

class Image;
class Text;
struct HandBookDBData;

/// One entry of the handbook: the prop type's picture in the type's colour, beside it its name
/// in large light text as a title and its description in the lines below. Filled once.
class BMHandBookItem : public Component {
 public:
  Image* itemIcon = nullptr;
  Text* nameDescText = nullptr;  ///< the name
  Text* descText = nullptr;      ///< the description
  bool init = false;  ///< set once the entry has been filled

  /// Fills the entry from `dbData` the first time; later calls do nothing.
  void Init(const HandBookDBData& dbData);
};
