/*
 * Fills one handbook entry from its table row and rewrites its texts when asked. The entry keeps
 * only the row's index and looks the row up through Row() each time, so it holds no pointer into
 * the table.
 */
#include "ui/panels/BMHandBookItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/tables/TableRows.h"
#include "ui/main/BMPanelRows.h"
#include "framework/localization/Localization.h"

void BMHandBookItem::Init(size_t index) {
  if (init) return;
  // Row() reads rowIndex, so it must be set first. If the table has no such row, init stays false
  // and a later call tries again.
  rowIndex = index;
  const HandBookDBData* row = Row();
  if (!row) return;
  gameObject().SetName("item_" + std::string(ToName(row->proptype)));
  if (itemIcon) {
    const BeamoraTool& tool = BeamoraTool::Instance();
    itemIcon->sprite = tool.GetHandBookImage(row->proptype);
    itemIcon->color = tool.GetPropColor(row->proptype);
  }
  UpdateText();
  init = true;
}

const HandBookDBData* BMHandBookItem::Row() const {
  return BMPanel::EntryAt(DataManagerBeamora::Instance().handbookDB.dataList, rowIndex);
}

void BMHandBookItem::UpdateText() {
  const HandBookDBData* row = Row();
  if (!nameDescText || !row) return;
  Localization& localization = Localization::Instance();
  const std::string id = std::to_string(row->id);
  nameDescText->text = fmt::format("<color=#E7EAEF><size=50>{0}</size></color>",
                                   localization.GetTableText("handbook_name_" + id, row->propname));
  if (!descText) return;
  // A line break the table puts before the description only parted it from the name.
  const std::string desc = localization.GetTableText("handbook_desc_" + id, row->propdesc);
  // For "\n\nText" the search gives 2 and "Text" remains. A description that is empty or all line
  // breaks gives npos, which min caps at the length, because substr would throw on a start beyond
  // the end.
  descText->text = desc.substr(std::min(desc.find_first_not_of('\n'), desc.size()));
}
