/*
 * Drives two image components through engine frames: one that swaps a list of sprites over time,
 * and one that keeps a dark, translucent copy of its image. Both tests build their objects in the
 * fixture's scene, advance time with Frame and then read the sprites, positions and children that
 * result. A change such as a move or a destroy is given a frame to take effect before its outcome
 * is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/event/ImageFrameAnimation.h"
#include "framework/event/UGuiImageShadow.h"

namespace {

class ImageWidgetsTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
};

TEST_F(ImageWidgetsTest, FrameAnimationCyclesAndResumesAfterHide) {
  GameObject& obj = scene.CreateObject("anim");
  Image& image = obj.AddComponent<Image>();
  auto& anim = obj.AddComponent<ImageFrameAnimation>();
  anim.imageUI = &image;
  anim.spriteList = {Sprite{"a"}, Sprite{"b"}, Sprite{"c"}};
  anim.Show();
  std::vector<std::string> shown{image.sprite.path};
  // A step of 0.04 moves the animation on by one sprite, so three frames give b, c and the wrap
  // back to a.
  for (int i = 0; i < 3; ++i) {
    engine.Frame(0.04);
    shown.push_back(image.sprite.path);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "a"}));
  anim.Hide();
  EXPECT_FALSE(image.enabled());
  // Time enough for a further sprite, so the unchanged one shows that hiding stops the animation.
  engine.Frame(0.2);
  EXPECT_EQ(image.sprite.path, "a");
  anim.Show();
  EXPECT_TRUE(image.enabled());
  EXPECT_EQ(image.sprite.path, "b") << "the next frame after the one it stopped on";
}

TEST_F(ImageWidgetsTest, ShadowSitsBehindItsImageFollowsItAndGoesWithIt) {
  GameObject& parent = scene.CreateObject("parent");
  scene.CreateObject("sibling", &parent.transform());
  GameObject& obj = scene.CreateObject("icon", &parent.transform());
  obj.AddComponent<Image>().sprite = Sprite{"UI/Gold"};
  obj.AddComponent<UGuiImageShadow>();
  engine.Frame(0.1);
  // Index 0 puts the shadow ahead of the sibling too, although that was created first.
  Transform* shadow = parent.transform().GetChild(0);
  ASSERT_EQ(shadow->gameObject().name(), "icon_shadow");
  const Image* shadowImage = shadow->gameObject().GetComponent<Image>();
  EXPECT_EQ(shadowImage->sprite.path, "UI/Gold");
  EXPECT_EQ(shadowImage->color, (Color{0, 0, 0, 0.3f}));
  obj.transform().SetLocalPosition({10, 20});
  engine.Frame(0.1);
  // The offset is 3 on both axes: (10, 20) becomes (13, 23).
  EXPECT_EQ(shadow->position(), (Vector3{13, 23, 0}));
  engine.Destroy(obj);
  engine.Frame(0.1);
  // Icon and shadow are both gone, which leaves the sibling.
  EXPECT_EQ(parent.transform().childCount(), 1);
}

}  // namespace
