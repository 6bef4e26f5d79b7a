#include "ui/panels/BMHandBookItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BeamoraTool.h"
#include "game/core/tables/TableRows.h"

void BMHandBookItem::Init(const HandBookDBData& dbData) {
  if (init) return;
  gameObject().SetName("item_" + std::string(ToName(dbData.proptype)));
  if (itemIcon) {
    const BeamoraTool& tool = BeamoraTool::Instance();
    itemIcon->sprite = tool.GetHandBookImage(dbData.proptype);
    itemIcon->color = tool.GetPropColor(dbData.proptype);
  }
  if (nameDescText) nameDescText->text = fmt::format("<color=#E7EAEF><size=50>{0}</size></color>", dbData.propname);
  // A line break the table puts before the description only parted it from the name.
  if (descText) descText->text = dbData.propdesc.substr(std::min(dbData.propdesc.find_first_not_of('\n'), dbData.propdesc.size()));
  init = true;
}
