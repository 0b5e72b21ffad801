#include <fmt/core.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <random>

#include "Stage.h"
#include "engine/platform/Window.h"

namespace ember {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255}, kWhite{255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

/// With a camera 720 units high, a unit of the world is a pixel.
class RenderTest : public testing::Test, public Stage {
protected:
    RenderTest() {
        const auto draw = [&](const char* name, const char* shapes) {
            content.Provide(
                fmt::format("sprites/{}.svg", name),
                fmt::format(R"(<svg viewBox="-300 -300 600 600"><path fill="#fff" d="{}"/></svg>)", shapes));
        };
        draw("square", "M-300-300H300V300H-300Z");
        draw("wedge", "M-300 300L300-300V300Z");
    }

    void Show(const std::string& children) {
        Begin("children:\n  Camera: {Camera: {height: 720}}" + children);
        Tick();
        Draw();
    }
    FrameCost Draw(float lag = 0) {
        const FrameCost cost = window.Draw(lag);
        frame = window.Read();
        return cost;
    }
    /// From the middle of the frame, with y up.
    Rgba Pixel(int x, int y = 0) const { return frame[frame.size / 2 + Pixels{x, -y}]; }
    /// The box about all that isn't black.
    Box Inked() const {
        Box all{frame.size, {}};
        for (Pixels at{}; at.y < frame.size.y; ++at.y) {
            for (at.x = 0; at.x < frame.size.x; ++at.x) {
                if (frame[at] != kBlack) all = {glm::min(all.min, Vec2(at)), glm::max(all.max, Vec2(at + 1))};
            }
        }
        return all;
    }

    Window window{game, Window::Kind::Offscreen};
    Bitmap frame;
};

TEST_F(RenderTest, DrawsByLayerThenOrderThenPlaceInTheTree) {
    Show(R"(
  Layer: {at: [-100, 0], sort: Foreground, Sprite: {image: square, color: ff0000, order: -5}}
  Order: {Sprite: {image: square, color: 00ff00, order: 1}}
  Sheet: {Sprite: {image: square, size: [400, 50]}}
  Later: {at: [100, 0], Sprite: {image: square, color: 0000ff}})");
    EXPECT_EQ(Pixel(-100), kRed);
    EXPECT_EQ(Pixel(0), kGreen);
    EXPECT_EQ(Pixel(100), kBlue);
    EXPECT_EQ(Pixel(180), kWhite);
}

TEST_F(RenderTest, TintsMultiplyDownTheTreeAndLightAdds) {
    Show(R"(
  Tinted: {at: [-100, 0], tint: ffff00, children: {Child: {Sprite: {image: square, color: 00ffff}}}}
  Base: {Sprite: {image: square, color: ff0000}}
  Halo: {Sprite: {image: square, color: 00ffff, additive: true}}
  Veil: {at: [100, 0], Sprite: {image: square, color: ffffff80}})");
    EXPECT_EQ(Pixel(-100), kGreen);
    EXPECT_EQ(Pixel(0), kWhite);
    EXPECT_NEAR(Pixel(100).r, 128, 1);
}

TEST_F(RenderTest, TilesMeetWithoutSeamOrOverlap) {
    Show(R"(
  Wall: {at: [0.37, 0.61], scale: 1.13, Sprite: {image: square, size: 2000, fit: tile, color: ffffff80}})");
    EXPECT_NE(Pixel(0), kBlack);
    EXPECT_EQ(std::ranges::count(frame.pixels, Pixel(0)), std::ssize(frame.pixels));
}

TEST_F(RenderTest, SkippingTheEmptyPartsOfADrawingLosesNoneOfIt) {
    Show("\n  Wedge: {Sprite: {image: wedge, size: 600}}");
    for (int x = -290; x < 290; ++x) {
        ASSERT_EQ(Pixel(x, x - 5), kWhite) << x;
        ASSERT_EQ(Pixel(x, x + 5), kBlack) << x;
    }
}

// Turned a quarter, by a hair or mirrored, at a place and a scale that meet no square's side, a drawing in front of
// an opaque one must look as it does drawn whole; and seen through, so that a pixel drawn twice would show.
TEST_F(RenderTest, ATurnedOrMirroredDrawingLosesNothingAndHidesOnlyWhatItCovers) {
    for (const char* pose : {"angle: 90", "angle: 0.00001", "angle: 30", "scale: [-1.07, 1]", "scale: [1, -0.93]",
                             "scale: 1.07, tint: ffffff80"}) {
        Show(fmt::format(R"(
  Back: {{Sprite: {{image: square, size: [1280, 720], color: 0000ff}}}}
  Wedge: {{at: [3.3, -2.6], {}, Sprite: {{image: wedge, size: 500}}}})",
                         pose));
        const Bitmap cut = frame;
        window.renderer().plainBoxes = true;
        Draw();
        window.renderer().plainBoxes = false;
        int worst = 0;
        for (size_t i = 0; i < cut.pixels.size(); ++i) {
            const glm::ivec4 apart = glm::abs(glm::ivec4(cut.pixels[i]) - glm::ivec4(frame.pixels[i]));
            worst = std::max({worst, apart.r, apart.g, apart.b});
        }
        EXPECT_LE(worst, 2) << pose;
    }
}

// Only what is opaque hides: a veil or a light far larger than a square lets all that is behind it show.
TEST_F(RenderTest, NeitherATranslucentNorAnAdditiveDrawingHidesAnything) {
    const struct {
        const char* look;
        Rgba seen;
    } kCases[] = {{"color: ffffff80", {255, 128, 128, 255}}, {"color: 00ff00, additive: true", {255, 255, 0, 255}}};
    for (const auto& [look, seen] : kCases) {
        Show(fmt::format(R"(
  Back: {{Sprite: {{image: square, size: [1280, 720], color: ff0000}}}}
  Front: {{Sprite: {{image: square, size: 400, {}}}}})",
                         look));
        const glm::ivec4 apart = glm::abs(glm::ivec4(Pixel(0)) - glm::ivec4(seen));
        EXPECT_LE(std::max({apart.r, apart.g, apart.b}), 1) << look;
        EXPECT_FLOAT_EQ(window.Draw().overdraw, 1 + 400.f * 400 / (1280 * 720)) << look;
    }
}

TEST_F(RenderTest, WhatAnOpaqueDrawingHidesIsLeftOutAndNotCounted) {
    Show(R"(
  Back: {Sprite: {image: square, size: [1280, 720], color: 0000ff}}
  Veil: {Sprite: {image: square, size: [640, 720], color: ffffff80}}
  Front: {at: [-320, 0], Sprite: {image: square, size: [640, 720], color: ff0000}})");
    const Bitmap cut = frame;
    // Half the back shows, and half of the veil.
    EXPECT_FLOAT_EQ(window.Draw().overdraw, 0.5f + 0.25f + 0.5f);
    window.renderer().plainBoxes = true;
    EXPECT_FLOAT_EQ(Draw().overdraw, 1 + 0.5f + 0.5f);
    EXPECT_TRUE(frame.pixels == cut.pixels);
    EXPECT_EQ(Pixel(-100), kRed);
    EXPECT_NEAR(Pixel(100).b, 255, 1);
    EXPECT_NEAR(Pixel(100).r, 128, 1);
}

TEST_F(RenderTest, BarsFillFromTheLeftAndPiesClockwiseFromTheTop) {
    Show(R"(
  Screen:
    Canvas: {}
    children:
      Bar: {at: [0, 300], Image: {image: square, size: [600, 60], fillAmount: 0.25}}
      Pie: {Image: {image: square, size: 300, fill: radial, fillAmount: 0.3}})");
    EXPECT_EQ(Pixel(-102, 200), kWhite);
    EXPECT_EQ(Pixel(-98, 200), kBlack);
    EXPECT_EQ(Pixel(90, -20), kWhite);
    EXPECT_EQ(Pixel(90, -40), kBlack);
    EXPECT_EQ(Pixel(-10, 90), kBlack);
}

TEST_F(RenderTest, ALabelWrapsWithinItsWidth) {
    const auto extent = [&](int width) {
        Show(fmt::format(R"(
  Screen: {{Canvas: {{}}, Label: {{text: ember ember ember, fontSize: 60, size: [{}, 400]}}}})",
                         width));
        return Inked().size();
    };
    const Vec2 line = extent(1500), column = extent(300);
    EXPECT_GT(line.x, 300);
    EXPECT_LT(column.x, 200);
    EXPECT_GT(column.y, 2.5f * line.y);
}

TEST_F(RenderTest, BlendsBetweenTicksExceptOverATeleportOrATurnAbout) {
    Show("\n  Mover: {Sprite: {image: square}}");
    const auto halfway = [&](float x, float facing) {
        window.renderer().BeforeTick();
        At("/Mover").SetPosition({x, 0, 0});
        At("/Mover").SetScale({facing, 1});
        Draw(0.5f);
        EXPECT_EQ(Inked().size().x, 50);
        return Inked().center().x - Vec2(frame.size).x / 2;
    };
    EXPECT_EQ(halfway(10, 1), 5);
    EXPECT_EQ(halfway(200, 1), 200);
    EXPECT_EQ(halfway(210, -1), 210);
}

/// Outlines that step by a square or two from row to row, and runs that come and go: however pieces go on down and
/// widen, none may overlap another, and together they take in every square that the drawing inks.
TEST(OcclusionTest, PiecesNeitherOverlapNorLoseAnInkedSquare) {
    constexpr int kSquare = Occlusion::kSquare;
    std::mt19937 random(7);
    const auto uniform = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    Occlusion occlusion;
    for (int drawing = 0; drawing < 1000; ++drawing) {
        occlusion.Begin({640, 360});
        const Box box{Vec2(uniform(0, 40), uniform(0, 40)) * 3.3f, Vec2(uniform(300, 630), uniform(200, 355))};
        const Occlusion::Span span = occlusion.Touched(box);
        // Each row's runs, by the view's columns: a few that drift and grow, vanishing now and then.
        std::vector<std::vector<std::pair<int, int>>> inked(static_cast<size_t>(span.bottom));
        std::vector<std::pair<int, int>> runs(static_cast<size_t>(uniform(1, 4)));
        for (auto& [left, right] : runs) {
            left = uniform(span.left, span.right);
            right = std::min(left + uniform(0, 12), span.right);
        }
        const int jitter = uniform(0, 2);
        for (int row = span.top, drift = 0; row < span.bottom; ++row) {
            if (uniform(0, 9) == 0) drift = uniform(-1, 1);
            for (auto& [left, right] : runs) {
                left = std::clamp(left + drift + uniform(-jitter, jitter), span.left, span.right);
                right = std::clamp(right + drift + uniform(-jitter, jitter), left, span.right);
                if (uniform(0, 5) > 0) inked[static_cast<size_t>(row)].emplace_back(left, right);
            }
        }
        const std::span<const Box> pieces =
            occlusion.Cut(box, span, false, [&](int row, bits::Word* ink, bits::Word* opaque) {
                for (int word = 0; word < bits::WordsFor(span.right); ++word) ink[word] = opaque[word] = 0;
                for (const auto& [left, right] : inked[static_cast<size_t>(row)]) bits::Set(ink, left, right);
                return 1;
            });
        const auto area = [](const Box& a, const Box& b) {
            const Vec2 common = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), 0.f);
            return common.x * common.y;
        };
        for (size_t i = 0; i < pieces.size(); ++i) {
            for (size_t j = i + 1; j < pieces.size(); ++j) ASSERT_EQ(area(pieces[i], pieces[j]), 0) << drawing;
        }
        for (int row = span.top; row < span.bottom; ++row) {
            for (const auto& [left, right] : inked[static_cast<size_t>(row)]) {
                for (int column = left; column < right; ++column) {
                    const Box square{glm::max(Vec2(column, row) * float{kSquare}, box.min),
                                     glm::min(Vec2(column + 1, row + 1) * float{kSquare}, box.max)};
                    float covered = 0;
                    for (const Box& piece : pieces) covered += area(square, piece);
                    ASSERT_FLOAT_EQ(covered, area(square, square)) << drawing << " at " << column << ", " << row;
                }
            }
        }
    }
}

/// The menu, the hub and a level of each world, a few seconds in, look the same drawn as whole boxes, but for rounding:
/// the card interpolates a piece's texture over its own triangles, which moves a channel by a level or two.
TEST(RenderShippedTest, LeavingOutWhatIsClearOrHiddenChangesPixelsByRoundingAlone) {
    for (const char* scene :
         {"MainMenu", "Hub", "Level_02", "Level_07", "Level_12", "Level_17", "Level_22", "Level_25"}) {
        Stage stage;
        stage.Load(scene);
        stage.Run(3);
        Window window(stage.game, Window::Kind::Offscreen);
        const float cutOverdraw = window.Draw().overdraw;
        const Bitmap cut = window.Read();
        window.renderer().plainBoxes = true;
        EXPECT_LT(cutOverdraw, 0.7f * window.Draw().overdraw) << scene;
        const Bitmap plain = window.Read();
        int worst = 0;
        for (size_t i = 0; i < cut.pixels.size(); ++i) {
            const glm::ivec4 apart = glm::abs(glm::ivec4(cut.pixels[i]) - glm::ivec4(plain.pixels[i]));
            worst = std::max({worst, apart.r, apart.g, apart.b, apart.a});
        }
        EXPECT_LE(worst, 2) << scene;
    }
}

#ifdef __GLIBC__  // The heap is counted with glibc's mallinfo2.
/// Without a display to swap to, presenting must still wait for each frame, or the driver holds the work of all.
TEST(RenderShippedTest, PresentedFramesDontGatherInTheDriver) {
    Stage stage;
    stage.Load("Level_25");
    stage.Run(3);
    Window window(stage.game, Window::Kind::Offscreen);
    const auto inUse = [] { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); };
    window.Draw();
    window.Present();
    const double first = inUse();
    double most = first;
    for (int frame = 0; frame < 40; ++frame) {
        window.Draw();
        window.Present();
        most = std::max(most, inUse());
    }
    EXPECT_LT(most - first, 4) << "megabytes";
}
#endif

}  // namespace
}  // namespace ember
