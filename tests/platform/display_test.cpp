// Display tree, bounds, images and variants, the content area, sheets and sprites.
#include <gtest/gtest.h>

#include <cmath>

#include "platform_fixture.h"

namespace platform {
namespace {

using testing::World;
using testing::tween;

// Bare pointers for comparing identity and order only. They own nothing and are good just as long
// as the objects live.
std::vector<const DisplayObject*> childrenOf(const Group& g) {
  std::vector<const DisplayObject*> v;
  for (auto& c : g.children()) v.push_back(c.get());
  return v;
}

TEST(DisplayTree, InsertionOrderIsDrawOrderAndInsertMovesToTheTop) {
  World w;
  auto g1 = w.d().newGroup();
  auto g2 = w.d().newGroup();
  auto a = w.d().newRect(0, 0, 1, 1, g1);
  auto b = w.d().newRect(0, 0, 1, 1, g1);
  auto c = w.d().newRect(0, 0, 1, 1, g1);
  EXPECT_EQ(childrenOf(*g1), (std::vector<const DisplayObject*>{a.get(), b.get(), c.get()}));
  g1->insert(a);  // again into its own group: to the top
  EXPECT_EQ(childrenOf(*g1), (std::vector<const DisplayObject*>{b.get(), c.get(), a.get()}));
  g2->insert(b);  // into another group: leaves the first
  EXPECT_EQ(childrenOf(*g1), (std::vector<const DisplayObject*>{c.get(), a.get()}));
  EXPECT_EQ(b->parent(), g2.get());
  // Index 0 is the bottom of the draw order. The call also takes b out of g2, whose count drops to
  // 0.
  g1->insertAt(0, b);
  EXPECT_EQ(childrenOf(*g1), (std::vector<const DisplayObject*>{b.get(), c.get(), a.get()}));
  EXPECT_EQ(g2->numChildren(), 0u);
  g1->insert(g1);  // never into itself
  auto inner = w.d().newGroup(g1);
  inner->insert(g1);  // nor into its own subtree
  // Both refused inserts must leave g1 where it was. Accepting either would make a ring of
  // parents, and a walk up to the stage would never end.
  EXPECT_EQ(g1->parent(), w.d().stage().get());
}

TEST(DisplayTree, RemovingAGroupRemovesItsChildrenAndLeavesInertHandles) {
  World w;
  // A baseline, because a fresh world may already hold objects of its own, such as the stage.
  const auto base = w.d().liveObjectCount();
  auto g = w.d().newGroup();
  auto inner = w.d().newGroup(g);
  auto img = w.d().newRect(10, 10, 5, 5, inner);
  int touched = 0;
  img->addTouchListener([&](const TouchEvent&) { ++touched; return true; });
  // Three more: the outer group, the inner group and the rectangle. Removing the outer group alone
  // must bring the count back to the baseline.
  EXPECT_EQ(w.d().liveObjectCount(), base + 3);
  g->removeSelf();
  EXPECT_EQ(w.d().liveObjectCount(), base);
  EXPECT_TRUE(g->isRemoved());
  EXPECT_TRUE(inner->isRemoved());
  EXPECT_TRUE(img->isRemoved());
  EXPECT_FALSE(img->hasTouchListener());
  EXPECT_FALSE(img->isShown());
  // Every call on a removed object is harmless.
  g->removeSelf();
  img->removeSelf();
  img->addTouchListener([&](const TouchEvent&) { ++touched; return true; });
  EXPECT_FALSE(img->hasTouchListener());
  auto other = w.d().newGroup();
  other->insert(img);  // a removed object cannot come back
  EXPECT_EQ(other->numChildren(), 0u);
  // Starting a transition on a removed object still returns a handle that can be asked, only it is
  // not active.
  auto tw = w.rt().transitions.to(img, tween(100, &TweenParams::x, 50.0));
  EXPECT_FALSE(tw->isActive());
  // Taps the spot where the rectangle stood. Both listeners raise the same counter, so 0 proves
  // that neither the old one nor the late one is called.
  w.h.tap(10, 10);
  EXPECT_EQ(touched, 0);
}

TEST(DisplayTree, HandlesOutliveTheirObjectsTreeSafely) {
  // The last owner (the parent) lets go while game code still holds the child: still safe.
  DisplayRef kept;
  {
    World w;
    auto g = w.d().newGroup();
    // This handle leaves the block while the world ends with it, so the checks below run on an
    // object whose whole runtime is gone.
    kept = w.d().newRect(0, 0, 1, 1, g);
    g->removeSelf();
  }
  EXPECT_TRUE(kept->isRemoved());
  EXPECT_EQ(kept->parent(), nullptr);
}

TEST(DisplayTree, ContentBoundsApplyParentsPositionsAndScales) {
  World w;
  auto g = w.d().newGroup();
  g->x = 100;
  g->y = 50;
  g->xScale = 2;
  g->yScale = 0.5;
  auto r = w.d().newRect(10, 20, 40, 20, g);
  // A rectangle is placed by its centre, so its local x range is -10 to 30. Scaled by 2 and moved
  // by 100 it becomes 80 to 160; the y range 10 to 30 becomes 55 to 65.
  Bounds b = r->contentBounds();
  EXPECT_DOUBLE_EQ(b.xMin, 100 + (10 - 20) * 2);
  EXPECT_DOUBLE_EQ(b.xMax, 100 + (10 + 20) * 2);
  EXPECT_DOUBLE_EQ(b.yMin, 50 + (20 - 10) * 0.5);
  EXPECT_DOUBLE_EQ(b.yMax, 50 + (20 + 10) * 0.5);
  // A group's bounds span its children; its size is in its own units.
  w.d().newRect(-30, 0, 20, 20, g);
  EXPECT_DOUBLE_EQ(g->width(), 70);  // from -40 to 30
  Bounds gb = g->contentBounds();
  // The group's left edge is -40 in its own units, and 100 - 40 * 2 = 20 in content units; its
  // right edge is 100 + 30 * 2 = 160. The width of 70 above is free of that scale.
  EXPECT_DOUBLE_EQ(gb.xMin, 100 - 80);
  EXPECT_DOUBLE_EQ(gb.xMax, 100 + 60);
  // A negative scale mirrors but bounds stay ordered.
  r->xScale = -1;
  // Mirrored about its centre, the rectangle's left and right edges change places; the bounds must
  // sort them again so that xMin stays the smaller.
  b = r->contentBounds();
  EXPECT_LT(b.xMin, b.xMax);
}

TEST(DisplayTree, ShownNeedsEveryParentVisibleAndAlphaAboveZero) {
  // Starting from a row where everything is on, each of the next four switches off one condition,
  // so a failure names its cause. The last row shows that half transparency still counts as shown.
  struct Case { bool childVisible, parentVisible; double childAlpha, parentAlpha; bool shown; };
  for (const Case c : {Case{true, true, 1, 1, true}, Case{false, true, 1, 1, false}, Case{true, false, 1, 1, false},
                       Case{true, true, 0, 1, false}, Case{true, true, 1, 0, false}, Case{true, true, 0.5, 0.5, true}}) {
    World w;
    auto g = w.d().newGroup();
    auto r = w.d().newRect(0, 0, 1, 1, g);
    r->isVisible = c.childVisible;
    g->isVisible = c.parentVisible;
    r->alpha = c.childAlpha;
    g->alpha = c.parentAlpha;
    EXPECT_EQ(r->isShown(), c.shown) << c.childVisible << c.parentVisible << c.childAlpha << c.parentAlpha;
  }
}

TEST(Images, OwnSizeGivenSizeAndMissingFiles) {
  World w;
  w.png("Theme/iPhone/bg.png", 123, 45);
  auto own = w.d().newImage("Theme/iPhone/bg.png");
  EXPECT_DOUBLE_EQ(own->width(), 123);
  EXPECT_DOUBLE_EQ(own->height(), 45);
  EXPECT_FALSE(own->missing());
  // The same file with a size given: the arguments win over the file's 123 x 45.
  auto sized = w.d().newImage("Theme/iPhone/bg.png", 50, 60);
  EXPECT_DOUBLE_EQ(sized->width(), 50);
  EXPECT_DOUBLE_EQ(sized->height(), 60);

  auto gone = w.d().newImage("Theme/iPhone/nothing.png");
  EXPECT_TRUE(gone->missing());
  EXPECT_DOUBLE_EQ(gone->width(), 64);
  EXPECT_DOUBLE_EQ(gone->height(), 64);
  auto goneSized = w.d().newImage("Theme/iPhone/nothing.png", 30, 20);
  EXPECT_TRUE(goneSized->missing());
  EXPECT_DOUBLE_EQ(goneSized->width(), 30);
  int reports = 0;
  // Each comparison adds 0 or 1. Two images were asked for from the missing path, but only one
  // line may be logged.
  for (auto& l : w.rt().system.logLines()) reports += l == "image missing: Theme/iPhone/nothing.png";
  EXPECT_EQ(reports, 1);  // once per path
}

TEST(Images, VariantsByScaleWithFallbackToThePlainFile) {
  // The pixel size sets the scale against a content area of 320 x 480: 640 x 960 gives 2 and 1280
  // x 1920 gives 4.
  struct Case { int pixelW, pixelH; bool has2x, has4x; const char* expected; };
  const Case cases[] = {
      {320, 480, true, true, "a/b.png"},        // scale 1
      {640, 960, true, true, "a/b@2x.png"},     // scale 2
      {640, 960, false, true, "a/b.png"},       // no @2x file
      {1280, 1920, true, true, "a/b@4x.png"},   // scale 4
      {1280, 1920, true, false, "a/b@2x.png"},  // @4x missing: the next one down
      {1280, 1920, false, false, "a/b.png"},
  };
  for (const Case& c : cases) {
    World w("iPhone", c.pixelW, c.pixelH);
    ContentConfig cc;
    cc.width = 320;
    cc.height = 480;
    // Each suffix comes with the scale from which it applies. Scale 2 lies between 1.5 and 3.0 and
    // takes @2x; scale 4 is beyond both and prefers @4x; scale 1 is below both and takes the plain
    // file.
    cc.imageSuffixes = {{"@2x", 1.5}, {"@4x", 3.0}};
    // Has to come before the lookups, since the chosen variant depends on the scale worked out
    // here.
    w.d().configure(w.d().screen(), cc);
    w.png("a/b.png", 10, 10);
    if (c.has2x) w.png("a/b@2x.png", 20, 20);
    if (c.has4x) w.png("a/b@4x.png", 40, 40);
    EXPECT_EQ(w.d().resolveImage("a/b.png"), c.expected) << c.pixelW;
    auto img = w.d().newImage("a/b.png", 10, 10);
    EXPECT_EQ(img->resolvedPath(), c.expected);
    // path() keeps the name the game asked for, and resolvedPath() tells which variant was loaded,
    // so searching by the game's name works at every scale.
    EXPECT_EQ(img->path(), "a/b.png");
    EXPECT_DOUBLE_EQ(img->width(), 10);  // drawn at the asked size whatever the file
  }
}

// Listed for a front end only: in no group, with no id of the runtime's, until an image of the
// file is made.
TEST(Images, AComingImageIsListedWhereItWillShowUntilAnImageOfItsFileIsMade) {
  World w;
  w.png("a/bg.png", 100, 50);
  w.png("a/btn.png", 20, 10);
  // Remembered to show that preparing images adds nothing to the live objects.
  const std::size_t objects = w.d().liveObjectCount();
  w.d().prepareImage("a/bg.png", 400, 200, 160, 240);
  // A width and height of 0 ask for the file's own size, here 20 x 10.
  w.d().prepareImage("a/btn.png", 0, 0, 30.5, 40);
  w.d().prepareImage("a/nothing.png", 10, 10, 5, 5);  // missing: left for newImage to report
  ASSERT_EQ(w.d().comingImages().size(), 2u);
  const Image& bg = *w.d().comingImages()[0].image;
  EXPECT_EQ(bg.resolvedPath(), "a/bg.png");
  // The place given is the centre: 160 - 400 / 2 = -40 on the left and 240 + 200 / 2 = 340 at the
  // bottom.
  const Bounds b = bg.contentBounds();
  EXPECT_DOUBLE_EQ(b.xMin, -40);
  EXPECT_DOUBLE_EQ(b.yMax, 340);
  const Image& btn = *w.d().comingImages()[1].image;
  EXPECT_DOUBLE_EQ(btn.width(), 20) << "its own size";
  EXPECT_DOUBLE_EQ(btn.x, 30.5);
  EXPECT_EQ(w.d().liveObjectCount(), objects);
  EXPECT_EQ(bg.id(), 0);
  for (const auto& l : w.rt().system.logLines()) EXPECT_EQ(l.find("nothing.png"), std::string::npos) << l;

  w.d().prepareImage("a/bg.png", 400, 200, 10, 20);  // said again: the newer place holds
  ASSERT_EQ(w.d().comingImages().size(), 2u);
  // Preparing a file again replaces its entry and moves it to the end, so the background is now at
  // index 1 and the button at 0.
  EXPECT_DOUBLE_EQ(w.d().comingImages()[1].image->x, 10);
  w.d().newImage("a/bg.png", 50, 50);  // another size too: the file is what counts
  ASSERT_EQ(w.d().comingImages().size(), 1u);
  EXPECT_EQ(w.d().comingImages()[0].image->resolvedPath(), "a/btn.png");
  // The clock has not moved in this test, so the entry's deadline is still kComingMs from now.
  EXPECT_EQ(w.d().comingImages()[0].until, w.rt().clock.now() + Display::kComingMs);
}

TEST(ContentArea, LetterboxCentredWithActualSizeAndTouchMapping) {
  // Pixel size, content size, then the expected scale, the origin in pixels and the content size
  // that fills the whole screen.
  struct Case { int pw, ph; double cw, ch; double scale, ox, oy, actualW, actualH; };
  const Case cases[] = {
      {640, 960, 320, 480, 2, 0, 0, 320, 480},
      {640, 1136, 320, 480, 2, 0, 88, 320, 568},
      {1536, 2048, 768, 1024, 2, 0, 0, 768, 1024},
      {1080, 1920, 800, 1280, 1.35, 0, 96, 800, 1920 / 1.35},
      {1080, 1920, 320, 512, 3.375, 0, 96, 320, 1920 / 3.375},
      {768, 1024, 320, 480, 2.1333333333333333, 42.666666666666686, 0, 360, 480},
  };
  for (const Case& c : cases) {
    World w("Device", c.pw, c.ph);
    ContentConfig cc;
    cc.width = c.cw;
    cc.height = c.ch;
    w.d().configure(w.d().screen(), cc);
    // The scale is the smaller of the two ratios, so the whole content area fits. For 1080 x 1920
    // with 800 x 1280 the ratios are 1.35 and 1.5; 1.35 is taken, and (1920 - 1280 * 1.35) / 2 =
    // 96 pixels remain above and below.
    EXPECT_NEAR(w.d().scale(), c.scale, 1e-9) << c.pw << "x" << c.ph;
    EXPECT_NEAR(w.d().originX(), c.ox, 1e-6);
    EXPECT_NEAR(w.d().originY(), c.oy, 1e-6);
    // The visible area in content units, borders included. In the last case 768 / 2.1333 = 360,
    // which is 40 more than the configured width.
    EXPECT_NEAR(w.d().actualContentWidth(), c.actualW, 1e-6);
    EXPECT_NEAR(w.d().actualContentHeight(), c.actualH, 1e-6);
    EXPECT_DOUBLE_EQ(w.d().contentCenterX(), c.cw / 2);
    double cx, cy, px, py;
    w.d().pixelToContent(c.ox, c.oy, cx, cy);
    EXPECT_NEAR(cx, 0, 1e-9);
    EXPECT_NEAR(cy, 0, 1e-9);
    w.d().pixelToContent(c.pw / 2.0, c.ph / 2.0, cx, cy);
    EXPECT_NEAR(cx, c.cw / 2, 1e-9);
    EXPECT_NEAR(cy, c.ch / 2, 1e-9);
    // The bottom right corner of the content must lie as far from the screen's edge as the top
    // left one. In the second case 88 + 480 * 2 = 1048 = 1136 - 88.
    w.d().contentToPixel(c.cw, c.ch, px, py);
    EXPECT_NEAR(px, c.pw - c.ox, 1e-6);
    EXPECT_NEAR(py, c.ph - c.oy, 1e-6);
  }
}

TEST(TextObjects, MeasuredFromTheCurrentText) {
  World w;
  auto t = w.d().newText("Sound:", 100, 50, "Futura", 20);
  // The headless measure is 0.6 of the font size per character and 1.2 of it per line: 72 wide and
  // 24 high here.
  EXPECT_DOUBLE_EQ(t->width(), 6 * 0.6 * 20);
  EXPECT_DOUBLE_EQ(t->height(), 1.2 * 20);
  EXPECT_DOUBLE_EQ(t->x, 100);  // placed by its centre
  // Longer text changes the width from 72 to 96 but not the centre, so it grows to both sides and
  // spans 52 to 148.
  t->text = "PAUSED!!";
  EXPECT_DOUBLE_EQ(t->width(), 8 * 0.6 * 20);
  Bounds b = t->contentBounds();
  EXPECT_DOUBLE_EQ((b.xMin + b.xMax) / 2, 100);
}

TEST(Sheets, FramesScaleWithTheLoadedImageAndTrimmedFramesUseTheirBox) {
  World w;
  w.png("Level/sheet.png", 1024, 512);  // declared 512 x 256: loaded at twice the size
  ImageSheetLayout sheetLayout;
  sheetLayout.sheetContentWidth = 512;
  sheetLayout.sheetContentHeight = 256;
  // Each frame is its rectangle on the sheet, its offset in the untrimmed box, then the box size.
  // A box of 0 x 0 means the frame is not trimmed.
  sheetLayout.frames = {{10, 20, 100, 50, 0, 0, 0, 0}, {200, 30, 80, 40, 5, 7, 100, 60}};
  auto sheet = w.d().newImageSheet("Level/sheet.png", sheetLayout);
  ASSERT_FALSE(sheet->missing);
  // Frames are numbered from 1. The file is 1024 / 512 = 2 times the declared width, so x 10 and y
  // 20 are read at 20 and 40.
  SourceRect r1 = sheet->sourceRect(1);
  EXPECT_DOUBLE_EQ(r1.x, 20);
  EXPECT_DOUBLE_EQ(r1.y, 40);
  EXPECT_DOUBLE_EQ(r1.width, 200);
  EXPECT_DOUBLE_EQ(r1.height, 100);
  SourceRect r2 = sheet->sourceRect(2);
  EXPECT_DOUBLE_EQ(r2.x, 400);
  EXPECT_DOUBLE_EQ(r2.width, 160);
  // Trimmed: drawn inside its 100 x 60 box at (5, 7); untrimmed: its own rectangle.
  EXPECT_DOUBLE_EQ(sheet->boxWidth(2), 100);
  EXPECT_DOUBLE_EQ(sheet->boxHeight(2), 60);
  // The place in the box stays in declared units: 80 wide, although 160 pixels are read from the
  // file. Mixing the two would draw the frame at twice its size.
  SourceRect place = sheet->placeInBox(2);
  EXPECT_DOUBLE_EQ(place.x, 5);
  EXPECT_DOUBLE_EQ(place.y, 7);
  EXPECT_DOUBLE_EQ(place.width, 80);
  EXPECT_DOUBLE_EQ(sheet->boxWidth(1), 100);
  EXPECT_DOUBLE_EQ(sheet->boxHeight(1), 50);
  // The sheet has two frames; asking for a third gives an empty rectangle instead of failing.
  EXPECT_DOUBLE_EQ(sheet->sourceRect(3).width, 0);  // out of range

  // Same size as declared: no scaling.
  w.png("Level/same.png", 512, 256);
  auto same = w.d().newImageSheet("Level/same.png", sheetLayout);
  EXPECT_DOUBLE_EQ(same->sourceRect(1).width, 100);
}

TEST(Sprites, FrameFollowsTheClockLoopingOrHoldingTheLastFrame) {
  World w;
  w.png("s.png", 40, 10);
  ImageSheetLayout sheetLayout;
  sheetLayout.sheetContentWidth = 40;
  sheetLayout.sheetContentHeight = 10;
  for (int i = 0; i < 4; ++i) sheetLayout.frames.push_back({i * 10, 0, 10, 10, 0, 0, 0, 0});
  auto sheet = w.d().newImageSheet("s.png", sheetLayout);
  // The time since play() and the frame each sprite must show then.
  struct Sample { std::int64_t at; int looping, twice; };
  const Sample samples[] = {{0, 1, 1}, {99, 1, 1}, {100, 2, 2}, {399, 4, 4}, {400, 1, 1},
                            {799, 4, 4}, {800, 1, 4}, {2000, 1, 4}};
  // First frame, number of frames, time of one round, number of rounds. Four frames in 400 ms give
  // each 100 ms, and 0 rounds means endless.
  auto looping = w.d().newSprite(sheet, {1, 4, 400, 0});
  auto twice = w.d().newSprite(sheet, {1, 4, 400, 2});
  EXPECT_EQ(looping->frame(), 1);  // not playing yet
  looping->play();
  twice->play();
  std::int64_t now = 0;
  for (const Sample& s : samples) {
    // The samples hold absolute times, while advance() takes a step, so only the difference is
    // passed. The rows must stay in rising order.
    w.h.advance(s.at - now);
    now = s.at;
    EXPECT_EQ(looping->frame(), s.looping) << "at " << s.at;
    EXPECT_EQ(twice->frame(), s.twice) << "at " << s.at;
  }
  // Pausing holds the frame; playing goes on from there.
  auto held = w.d().newSprite(sheet, {2, 2, 200, 0});
  held->play();
  // This sprite has frames 2 and 3 at 100 ms each, so 150 ms is halfway through frame 3. After the
  // pause another 50 ms complete the 200 ms round, and it wraps to frame 2, its own first frame,
  // not frame 1 of the sheet.
  w.h.advance(150);
  EXPECT_EQ(held->frame(), 3);
  held->pause();
  w.h.advance(1000);
  EXPECT_EQ(held->frame(), 3);
  held->play();
  w.h.advance(50);
  EXPECT_EQ(held->frame(), 2);
  EXPECT_DOUBLE_EQ(held->width(), 10);
}

}  // namespace
}  // namespace platform
