/*
 * Checks a list scrolled by dragging, first as bare arithmetic and then on a live stage. The
 * ScrollListPhysics tests call static formulas for the pull value, the resistance past the ends,
 * the release speed and the planned throw. The ScrollListScene tests send pointer events to a
 * stage whose time moves only when a manual clock is advanced, so throws and tweens run the same
 * way each time. Pull reports are collected in order in the fixture's pulls.
 */
#include "component/ScrollList/ScrollList.h"
#include "platform/Tween.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using platform::planThrow;
using platform::ThrowParams;

// Up to 80 px the value holds at 1. From 81 it starts at 6 and climbs by about one for each 6 px,
// reaching 100 at 640; 337 and 338 fall in the same step.
TEST(ScrollListPhysics, PullValues) {
    const std::pair<double, int> cases[] = {{0, 1},    {80, 1},   {81, 6},
                                            {337, 49}, {338, 49}, {640, 100}};
    for (auto [y, v] : cases)
        EXPECT_EQ(ScrollList::pullValue(y), v) << y;
}

TEST(ScrollListPhysics, HalfRateBeyondEitherEnd) {
    // Window top 100, 300 px of content beyond the window.
    EXPECT_EQ(ScrollList::dampedPosition(140, 100, 300), 120);
    // The part of a position beyond an end counts half. The bottom end lies at 100 - 300 = -200,
    // so -260 is 60 too far and becomes -230. At the top, 140 is 40 too far and becomes 120;
    // positions between the ends pass unchanged.
    EXPECT_EQ(ScrollList::dampedPosition(100, 100, 300), 100);
    EXPECT_EQ(ScrollList::dampedPosition(-150, 100, 300), -150);
    EXPECT_EQ(ScrollList::dampedPosition(-260, 100, 300), -230);
    // Content shorter than the window: both ends are the top.
    EXPECT_EQ(ScrollList::dampedPosition(20, 0, 0), 10);
    EXPECT_EQ(ScrollList::dampedPosition(-20, 0, 0), -10);
}

TEST(ScrollListPhysics, ReleaseInTheSampleMillisecondThrowsFromRest) {
    EXPECT_EQ(ScrollList::releaseVelocity(50, 10, 1000, 1000), 0);
    EXPECT_EQ(ScrollList::releaseVelocity(50, 10, 1000, 1100), 0);
    // 40 px in 100 ms is 400 px per second. Equal times would mean a division by zero and a sample
    // later than the release a reversed speed, so both give 0.
    EXPECT_DOUBLE_EQ(ScrollList::releaseVelocity(50, 10, 1100, 1000), 400);
}

TEST(ScrollListPhysics, ThrowStaysWithinBoundsAndTime) {
    struct Case {
        double start, velocity, min, max;
    };
    // Includes starts already outside the bounds (-600, 40) and an absurd speed: the end must
    // still land within min and max, and the duration between 0.3 and 2 seconds.
    const Case cases[] = {{0, 0, -500, 0},      {-100, 3000, -500, 0}, {-100, -3000, -500, 0},
                          {40, 0, 0, 0},        {-30, 0, 0, 0},        {-250, 200, -500, 0},
                          {-600, -50, -500, 0}, {0, 1e9, -500, 0}};
    for (const auto& c : cases) {
        ThrowParams p;
        p.start = c.start;
        p.velocity = c.velocity;
        p.min = c.min;
        p.max = c.max;
        const auto plan = planThrow(p);
        EXPECT_GE(plan.end, c.min) << c.start << " " << c.velocity;
        EXPECT_LE(plan.end, c.max) << c.start << " " << c.velocity;
        EXPECT_GE(plan.duration, 0.3);
        EXPECT_LE(plan.duration, 2.0);
    }
}

TEST(ScrollListPhysics, ThrowGlidesInTheDirectionOfTheFinger) {
    ThrowParams p;
    p.start = -250;
    p.min = -500;
    p.max = 0;
    p.velocity = 200;
    EXPECT_GT(planThrow(p).end, -250);
    p.velocity = -200;
    EXPECT_LT(planThrow(p).end, -250);
    p.velocity = 0;
    EXPECT_EQ(planThrow(p).end, -250);
}

// A list of 20 rows of 100 px in a 400 px window at the top of a 400 x 800 stage.
struct ScrollListScene : ::testing::Test {
    platform::ManualClock clock;
    std::unique_ptr<platform::Stage> stage;
    platform::Sprite* screen = nullptr;
    platform::Sprite* content = nullptr;
    ScrollList* list = nullptr;
    std::vector<std::pair<int, bool>> pulls;

    // The clock is installed before the stage is built, and TearDown destroys the stage before the
    // clock is taken away.
    void SetUp() override {
        platform::Clock::install(&clock);
        stage = std::make_unique<platform::Stage>(QSizeF(400, 800));
        screen = new platform::Sprite;
        stage->root()->addChild(screen);
        content = new platform::Sprite;
        for (int i = 0; i < 20; ++i) {
            auto* row = new platform::Sprite;
            row->setName(QStringLiteral("row%1").arg(i));
            row->fillRect(QRectF(0, 0, 400, 100), QColor(0, 0, 0, 0));
            row->setY(i * 100);
            content->addChild(row);
        }
        screen->addChild(content);
        list = new ScrollList(content, 400, 400, 0, 0, 50, 0,
                              [this](int v, bool released) { pulls.emplace_back(v, released); });
        screen->addChild(list);
    }
    void TearDown() override {
        stage.reset();
        platform::Clock::install(nullptr);
    }
    // Three seconds outlast the longest throw of two, so the content is at rest afterwards.
    void settle() { clock.advance(3000); }
};

TEST_F(ScrollListScene, DragMovesContentAndSetsIsMoving) {
    EXPECT_EQ(list->contentHeight(), 2000);
    // The last argument keeps the pointer down, so isMoving and the position can be read during
    // the drag.
    testing_support::drag(*stage, clock, {200, 350}, {200, 150}, 10, 16, false);
    EXPECT_TRUE(list->isMoving);
    EXPECT_NEAR(content->y(), -200, 0.5);
    stage->pointerUp({200, 150});
    settle();
    EXPECT_LT(content->y(), -200) << "the throw keeps going the way of the finger";
    // 2000 px of rows in a 400 px window can scroll to 400 - 2000 = -1600 at the furthest.
    EXPECT_GE(content->y(), -1600);
    EXPECT_FALSE(platform::Tween::isTweening(content));
}

TEST_F(ScrollListScene, SmallDragStillTaps) {
    int clicks = 0;
    content->addEventListener(platform::PointerEvent::CLICK, [&](platform::Event&) { ++clicks; });
    testing_support::drag(*stage, clock, {200, 150}, {200, 157}, 7, 16);
    EXPECT_FALSE(list->isMoving);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollListScene, OvershootAtTopComesBack) {
    testing_support::drag(*stage, clock, {200, 100}, {200, 300}, 10, 16);
    EXPECT_GT(content->y(), 0);
    settle();
    EXPECT_DOUBLE_EQ(content->y(), 0);
}

TEST_F(ScrollListScene, PullArmsPastThresholdAndRefreshesOnRelease) {
    // The pointer leaves the 400 px window below its bottom; that ends the drag.
    testing_support::drag(*stage, clock, {200, 5}, {200, 360}, 20, 16, false);
    stage->pointerUp({200, 360});
    ASSERT_FALSE(pulls.empty());
    // The final report of a refreshing pull carries value 0 together with the released flag.
    EXPECT_EQ(pulls.back(), std::make_pair(0, true));
}

TEST_F(ScrollListScene, UpwardDragCannotRefreshInTheSameDrag) {
    stage->pointerDown({200, 200});
    clock.advance(16);
    // Moving up once rules out a refresh for the rest of this drag, even though the finger then
    // travels 209 px down.
    stage->pointerMove({200, 190}); // newY -10: pulling off
    clock.advance(16);
    stage->pointerMove({200, 399}); // far down again
    stage->pointerUp({200, 399});
    for (auto [v, released] : pulls)
        EXPECT_FALSE(released);
}

TEST_F(ScrollListScene, PressDuringThrowStopsIt) {
    testing_support::drag(*stage, clock, {200, 350}, {200, 50}, 5, 16);
    clock.advance(100);
    // Without a running throw the test would prove nothing about stopping one.
    ASSERT_TRUE(platform::Tween::isTweening(content));
    stage->pointerDown({200, 200});
    const double y = content->y();
    clock.advance(500);
    EXPECT_EQ(content->y(), y);
    stage->pointerUp({200, 200});
}

TEST_F(ScrollListScene, ContentOutsideTheWindowTakesNoTaps) {
    // Row 5 lies at 500..600, below the 400 px window: it is masked away.
    EXPECT_EQ(stage->hitTest({200, 550}), nullptr);
    EXPECT_EQ(stage->hitTest({200, 350})->name(), "row3");
}

} // namespace

namespace {

// Dragging starts once the absolute values of the new and the starting position differ by more
// than 7. From -4, a finger 15 px lower gives +11, and 11 - 4 = 7 is not enough; 16 px gives 12 -
// 4 = 8.
TEST_F(ScrollListScene, MoveThresholdComparesMagnitudes) {
    // Leave the content at -4, at rest.
    content->setY(-4);
    stage->pointerDown({200, 100});
    clock.advance(16);
    stage->pointerMove({200, 108}); // newY +4: both magnitudes are 4
    EXPECT_FALSE(list->isMoving);
    clock.advance(16);
    stage->pointerMove({200, 115}); // newY +11: still within 7 of 4
    EXPECT_FALSE(list->isMoving);
    clock.advance(16);
    stage->pointerMove({200, 116}); // newY +12
    EXPECT_TRUE(list->isMoving);
    stage->pointerUp({200, 116});
}

TEST_F(ScrollListScene, QuickPressAndLiftNeitherThrowsNorRefreshes) {
    // Well inside the scroll range, so a tween seen after the lift could not be a return from
    // beyond an end.
    content->setY(-30);
    stage->pointerDown({200, 100});
    clock.advance(20);
    stage->pointerUp({200, 100});
    EXPECT_FALSE(platform::Tween::isTweening(content));
    EXPECT_DOUBLE_EQ(content->y(), -30);
    EXPECT_TRUE(pulls.empty());
}

} // namespace
