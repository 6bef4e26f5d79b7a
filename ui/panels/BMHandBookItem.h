#pragma once
#include <cstddef>
#include <optional>

#include "engine/core/Component.h"

class Image;
class Text;
struct HandBookDBData;

/// One entry of the handbook: the prop type's picture in the type's colour, beside it its name
/// in large light text as a title and its description in the lines below. Filled once; the
/// texts follow the language.
class BMHandBookItem : public Component {
 public:
  Image* itemIcon = nullptr;
  Text* nameDescText = nullptr;  ///< the name
  Text* descText = nullptr;      ///< the description
  bool init = false;  ///< set once the entry has been filled
  std::optional<size_t> rowIndex;  ///< the row shown: its place in the handbook table

  /// Fills the entry from row `index` of the handbook table the first time; later calls do nothing.
  void Init(size_t index);
  /// The row shown, read from the data manager's table; none before Init.
  const HandBookDBData* Row() const;
  /// The row's name and description in the current language ("handbook_name_<id>",
  /// "handbook_desc_<id>").
  void UpdateText();
};
