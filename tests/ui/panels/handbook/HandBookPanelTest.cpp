/*
 * Checks the handbook panel against the table it is filled from. The fixture builds the panel
 * before any game data exists; a test may then replace the table, calls Launch to load it, and
 * opens the panel, which makes its entries on that first opening. The tests compare the entries'
 * texts, icons, colours and layout with the rows, reopen the panel to see that the entries are
 * kept, and close it through both of its buttons.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mission/GamePanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "ui/panels/BMHandBookItem.h"
#include "ui/panels/BMHandBookPanel.h"
#include "ui/panels/BMHandBookPanelBuilder.h"

namespace {

using panel_test::GamePanelTest;

HandBookDBData Entry(int id, PropType type, std::string name, std::string desc) {
  HandBookDBData row;
  row.id = id;
  row.proptype = type;
  row.propname = std::move(name);
  row.propdesc = std::move(desc);
  return row;
}

class HandBookPanelTest : public GamePanelTest {
 protected:
  // Built as the fixture is constructed, so it exists before Launch in each test; it needs the ui
  // that the base class has set up by then.
  BMHandBookPanel& panel = BuildHandBookPanel(ui->panelLayer);

  void Open() {
    panel.Show();
    // Long enough for the opening to finish and for new entries to start.
    Run(0.4);
  }
  BMHandBookItem& Item(size_t i) { return *panel.itemList.at(i); }
};

TEST_F(HandBookPanelTest, FirstOpeningFillsOneEntryPerRowInTableOrderAndReopeningChangesNothing) {
  // The table is replaced before Launch, so that the game starts with these rows. The second
  // description begins with a line break and the others do not, which covers both ways a table may
  // be written.
  tables.handbookDB.dataList = {Entry(1, PropType::Scatte, "分光晶体", "一分为三。"),
                                Entry(2, PropType::Add, "增光棱镜", "\n数值加上加成值。"),
                                Entry(3, PropType::Multi, "倍增镜", "乘以倍率。")};
  Launch();
  Run(0.1);
  // A frame or more has run, yet nothing is made until the panel is shown.
  EXPECT_TRUE(panel.itemList.empty());
  Open();
  ASSERT_EQ(panel.itemList.size(), 3u);
  const BeamoraTool& tool = BeamoraTool::Instance();
  // The name is a title line of its own, whether or not the table breaks the line after it.
  EXPECT_EQ(Item(0).nameDescText->text, "<color=#E7EAEF><size=50>分光晶体</size></color>");
  EXPECT_EQ(Item(0).descText->text, "一分为三。");
  EXPECT_EQ(Item(1).nameDescText->text, "<color=#E7EAEF><size=50>增光棱镜</size></color>");
  // The leading line break of the row is gone, since the title already has its own line.
  EXPECT_EQ(Item(1).descText->text, "数值加上加成值。");
  EXPECT_EQ(Item(0).itemIcon->sprite, tool.handBookImage_Scatte);
  EXPECT_EQ(Item(0).itemIcon->color, tool.propColor_Scatte);
  EXPECT_EQ(Item(1).itemIcon->sprite, tool.handBookImage_Add);
  EXPECT_EQ(Item(2).itemIcon->color, tool.propColor_Multi);
  EXPECT_EQ(Item(2).gameObject().name(), "item_Multi");
  EXPECT_TRUE(Item(0).init);
  // World y grows upwards, so the first row of the table stands above the second.
  EXPECT_GT(Item(0).transform().localPosition().y, Item(1).transform().localPosition().y);

  // Reopening makes no entry and refills none, whatever the rows say now.
  const std::vector<BMHandBookItem*> first = panel.itemList;
  // If reopening filled the entries again, the first title would now read 改过.
  data->handbookDB.dataList[0].propname = "改过";
  panel.Hide();
  Run(0.4);
  Open();
  // Compares pointers: the same objects must remain, not equal copies of them.
  EXPECT_EQ(panel.itemList, first);
  EXPECT_EQ(Item(0).nameDescText->text, "<color=#E7EAEF><size=50>分光晶体</size></color>");
}

TEST_F(HandBookPanelTest, TheShippedTableGivesAnEntryPerPropTypeAndAnUnknownTypeTakesTheAddColour) {
  Launch();
  Open();
  ASSERT_EQ(panel.itemList.size(), data->handbookDB.dataList.size());
  EXPECT_EQ(panel.itemList.size(), 5u);
  for (size_t i = 0; i < panel.itemList.size(); ++i) {
    const HandBookDBData& row = data->handbookDB.dataList[i];
    EXPECT_EQ(Item(i).nameDescText->text, "<color=#E7EAEF><size=50>" + row.propname + "</size></color>");
    // EndsWith rather than equality, because the shown text may lack the row's leading line break.
    EXPECT_THAT(row.propdesc, testing::EndsWith(Item(i).descText->text));
    // The title line and the description below it keep apart, and the description fits its box.
    Canvas::ForceUpdateCanvases();
    RectTransform& name = RectTransform::Of(Item(i).nameDescText->gameObject());
    RectTransform& desc = RectTransform::Of(Item(i).descText->gameObject());
    // Corner 0 is the bottom left and corner 1 the top left, so this asks that the description's
    // top edge is not above the title's bottom edge.
    EXPECT_LE(desc.WorldCorners()[1].y, name.WorldCorners()[0].y) << row.propname;
    EXPECT_LE(Item(i).descText->preferredHeight(), desc.Size().y) << row.propname;
    EXPECT_LE(Item(i).nameDescText->preferredHeight(), name.Size().y) << row.propname;
    EXPECT_TRUE(static_cast<bool>(Item(i).itemIcon->sprite)) << row.propname;
  }

  // An entry made by hand with nothing but an icon, so Init must cope with the text fields being
  // unset.
  GameObject& object = engine->ActiveScene().CreateObject("entry");
  BMHandBookItem& fresh = object.AddComponent<BMHandBookItem>();
  Image& icon = object.AddComponent<Image>();
  fresh.itemIcon = &icon;
  // Type 9 belongs to none of the five shipped rows. The row goes last, so its index is the new
  // size less one.
  data->handbookDB.dataList.push_back(Entry(9, static_cast<PropType>(9), "?", ""));
  fresh.Init(data->handbookDB.dataList.size() - 1);
  EXPECT_FALSE(static_cast<bool>(icon.sprite));
  EXPECT_EQ(icon.color, BeamoraTool::Instance().propColor_Add);
}

TEST_F(HandBookPanelTest, BothCloseButtonsClickAndHideThePanel) {
  Launch();
  for (Button* close : {panel.btnClose, panel.bgClose}) {
    Open();
    // Empties the list of sounds, so that opening the panel adds nothing to what the close button
    // is checked for.
    Sounds();
    ASSERT_TRUE(Click(close));
    Run(0.4);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BtnClick"});
    EXPECT_FALSE(panel.IsShow());
  }
}

}  // namespace
