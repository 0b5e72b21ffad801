#pragma once

#include "level/HeroZone.h"

namespace ember {

/// A gold piece: credits its value when the hero touches it.
class GoldGet final : public HeroZone {
public:
    static void Describe(Description& type);

    float gold = 1;

private:
    void OnHeroEnter(Object& hero) override;
};

}  // namespace ember
