#include "level/GoldGet.h"

#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "shell/SavedKeys.h"

namespace ember {

void GoldGet::Describe(Description& type) {
    HeroZone::Describe(type);
    type.Field("gold", &GoldGet::gold);
}

void GoldGet::OnHeroEnter(Object& hero) {
    // It lasts until the end of the tick, and may be touched again before then.
    if (object().doomed()) return;
    gold *= GoldFactor(store());
    hero.Get<HeroController>()->CreditGold(gold, position());
    object().Destroy();
}

}  // namespace ember
