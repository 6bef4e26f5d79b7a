#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util.h"

/// The lists of the game's pop-ups (missions, bots, handbook): rows made from a template as the
/// data needs them, stacked top down, and bound to their entries at every opening.
namespace BMPanel {

/// A list's row template, where its rows go and the gap between two of them (canvas units).
struct RowList {
  const Template& prefab;
  RectTransform* grid;
  float spacing;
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
  RectTransform& rect = RectTransform::Of(item->gameObject());
  const float pitch = rect.Size().y + list.spacing;
  rect.SetAnchoredPosition({0, -pitch * static_cast<float>(index)});
  return item;
}

/// Makes the rows still missing and binds row i to entry i with Item::Init; rows beyond the
/// entries are left as they are.
template <class Item, class Entries>
void BindRows(const RowList& list, std::vector<Item*>& rows, Entries& entries) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i == rows.size()) {
      Item* item = CreateStackedRow<Item>(list, rows.size());
      if (!item) return;
      rows.push_back(item);
    }
    rows[i]->Init(entries[i]);
  }
}

}  // namespace BMPanel
