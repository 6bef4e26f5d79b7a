#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util.h"
#include "uikit/RowGrid.h"

/// The lists of the game's pop-ups (missions, bots, handbook): rows made from a template as the
/// data needs them, placed by the panel's RowGrid, and bound to their entries at every opening. A row keeps
/// its entry's place in the data manager's list, never a link into it, and reads the entry
/// through the data manager each time.
namespace BMPanel {

/// A list's row template, the object its rows go under and where in it each row goes.
struct RowList {
  const Template& prefab;
  RectTransform* grid;
  const RowGrid& layout;
  const char* owner;  ///< the panel's name, for the log
};

/// Makes the list's next row under the `index` rows before it; none, with an error line, when the
/// template or list is missing or the template has no Item.
template <class Item>
Item* CreateStackedRow(const RowList& list, size_t index) {
  if (!list.prefab || !list.grid) {
    Log::Error(std::string(list.owner) + ": no row template or list; the rows are not shown");
    return nullptr;
  }
  Item* item = Util::CreateItem<Item>(list.prefab, &list.grid->transform());
  if (!item) {
    Log::Error(std::string(list.owner) + ": the row template lacks the row's component");
    return nullptr;
  }
  list.layout.Place(RectTransform::Of(item->gameObject()), static_cast<int>(index));
  return item;
}

/// Makes the rows still missing for a list of `count` entries and binds row i to entry i with
/// Item::Init(i); rows beyond the entries are left as they are.
template <class Item>
void BindRows(const RowList& list, std::vector<Item*>& rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (i == rows.size()) {
      Item* item = CreateStackedRow<Item>(list, rows.size());
      if (!item) return;
      rows.push_back(item);
    }
    rows[i]->Init(i);
  }
}

/// The entry at a row's place; none for a row not bound yet or a place the list lacks.
template <class Entries>
auto EntryAt(Entries& entries, std::optional<size_t> index) -> decltype(&entries[0]) {
  return index && *index < entries.size() ? &entries[*index] : nullptr;
}

}  // namespace BMPanel
