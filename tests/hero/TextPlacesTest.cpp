/*
 * Checks that texts shown at nearly the same spot are moved apart, and that a spot becomes free
 * again as its text ages.
 */
#include <gtest/gtest.h>

#include "hero/TextPlaces.h"

namespace ember {
namespace {

// Being clear on one axis is enough: 8 across or 3.5 up.
bool Apart(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) >= 8 || std::abs(a.y - b.y) >= 3.5f; }

TEST(TextPlaces, TextsThatComeUpTogetherStandApartUntilTheFirstHaveRisen) {
    TextPlaces places;
    const Vec3 spot{10, 20, 0};
    std::vector<Vec3> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(places.Place(spot + Vec3{i * 0.5f, 0, 0}));
    EXPECT_EQ(shown[0], spot);
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = 0; j < i; ++j) EXPECT_TRUE(Apart(shown[i], shown[j])) << i << " and " << j;
    }
    EXPECT_EQ(places.Place({60, 20, 0}), Vec3(60, 20, 0));  // Nothing is near it.
    places.Age(0.2f);
    EXPECT_NE(places.Place(spot), spot);
    // The first text is now 0.4 old. The one placed just before went elsewhere, so it doesn't
    // block the spot.
    places.Age(0.2f);
    EXPECT_EQ(places.Place(spot), spot);
}

TEST(TextPlaces, WhenEveryPlaceIsCoveredATextGoesWhereItOverlapsLeast) {
    TextPlaces places;
    const Vec3 spot{10, 20, 0};
    places.Place(spot);
    places.Age(0.1f);
    // Together with the first text these cover the places on offer, so the sixth has to overlap
    // one. The first is 0.1 older than the rest, which makes its spot the least covered.
    for (int i = 0; i < 4; ++i) EXPECT_NE(places.Place(spot), spot);
    EXPECT_EQ(places.Place(spot), spot);  // The first has risen a little.
}

}  // namespace
}  // namespace ember
