/*
 * Puts the hero against an enemy and steers that enemy by calling its methods directly, to check
 * how its attacks are chosen, land, end and get interrupted. `Open` or `OpenArena` must come
 * first, because both find the hero and give him enough health to outlast the test. `Meet` calls
 * `Open` itself. `Hit`, and what builds on it, needs the probe that only `Open` sets up.
 */
#include "enemies/EnemyStage.h"

#include <fmt/format.h>

#include "enemies/common/kit/SpawnZone.h"
#include "level/GoldGet.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr float kExtraHealth = 4900;
constexpr float kEndlessWait = 1000;

}  // namespace

void EnemyStage::Open(std::string_view children) {
    // Set before `Play`, so that the debuffs are already owned when the scene starts.
    for (const SpellUpgrade debuff :
         {SpellUpgrade::Fire1, SpellUpgrade::Ice1, SpellUpgrade::Lightning1, SpellUpgrade::Wind1}) {
        game.store.SetInteger(keys::MainSpellUpgrade(static_cast<int>(debuff)), 1);
    }
    // The probe is a hitbox of the hero's that stays inactive until `Hit` places it.
    Play(
        fmt::format("Probe: {{from: hero/hitbox, active: false, Volume: {{radius: 1}}, "
                    "HeroHitbox: {{damage: 0, NotMultiplyDamage: true}}}}\n{}",
                    children));
    Toughen();
    probe_ = At<HeroHitbox>("Probe");
}

void EnemyStage::OpenArena(const std::string& scene) {
    Load(scene);
    FindHero();
    Toughen();
}

void EnemyStage::Toughen() {
    // Every change of health works the maximum out afresh, so it has to come from an upgrade.
    stats().HealthUpgrade = 1;
    stats().HealthUpgradeMultiplier = kExtraHealth;
    stats().healthChange(kExtraHealth);
}

RegularEnemy& EnemyStage::Meet(std::string_view zone, std::string_view others) {
    Open(fmt::format("Zone: {{{}}}\n{}", zone, others));
    // A reference to the zone's own field, so that the wait below sees the enemy appear.
    const auto& enemy = At<SpawnZone>("Zone").CurrentEnemy;
    if (!RunUntil([&] { return enemy != nullptr; }, 1)) throw std::runtime_error("the zone has made no enemy");
    return *enemy;
}

void EnemyStage::Hit(const EnemyController& enemy, float damage, Element element) {
    probe_->damage = damage;
    probe_->DamageType = element;
    probe_->object().SetPosition(enemy.ES->DamagePosition->position());
    // Active for a single tick, and only once damage, element and place are set.
    probe_->object().SetActive(true);
    Tick();
    probe_->object().SetActive(false);
}

void EnemyStage::Afflict(EnemyController& enemy, Element element) {
    // With these limits at 1, the one point of damage below is enough to fill them.
    enemy.ES->ice.max = enemy.ES->lightning.max = enemy.ES->wind.max = 1;
    Hit(enemy, 1, element);
}

void EnemyStage::Restrain(EnemyController& enemy) {
    enemy.AGR();
    // Minimum and maximum are set as well, so that a cooldown drawn between them is just as long.
    enemy.cooldownDuration = enemy.cooldownDurationMin = enemy.cooldownDurationMax = kEndlessWait;
}

int EnemyStage::Choice(EnemyController& enemy, Vec2 toHero, float waited, std::initializer_list<float> rolls) {
    enemy.AGR();
    enemy.STOP_ACTION();
    enemy.cooldown = true;
    enemy.cooldownDuration = kEndlessWait;
    // `waited` is a share of the cooldown: 0.5 sets the timer to 500 of 1000.
    enemy.cooldownTimer = waited * kEndlessWait;
    // On whole numbers, so that the distances come out exactly.
    enemy.object().SetPosition(glm::round(enemy.position()));
    Place(Vec2(enemy.position()) + toHero);
    game.random.Fix(rolls);
    // Called directly instead of ticking, so the choice is made at exactly the distance set above.
    // The fixed rolls are cleared straight after.
    enemy.OnFrame();
    game.random.Fix({});
    return enemy.attack;
}

void EnemyStage::ExpectAttackLands(EnemyController& enemy, int attack, Vec2 toHero) {
    Restrain(enemy);
    Place(Vec2(enemy.position()) + toHero);
    if (Object* touch = enemy.object().Find("Hitboxes/Touch")) touch->Destroy();  // Bumping into it doesn't count.
    const float health = stats().health;
    enemy.ATTACK(attack);
    // The cooldown marks the end of the attack, and `Restrain` has made it long enough not to run
    // out meanwhile.
    EXPECT_TRUE(RunUntil([&] { return enemy.cooldown; }, 20)) << "it is stuck in " << enemy.ANIM->state();
    // It stands by while its missiles are on their way.
    enemy.STOP_ACTION();
    EXPECT_TRUE(RunUntil([&] { return stats().health < health; }, 4)) << "the hero is unhurt";
    enemy.cooldown = true;
}

void EnemyStage::ExpectLeapEnds(EnemyController& enemy, const Leap& leap) {
    Restrain(enemy);
    enemy.ATTACK(leap.attack);
    EXPECT_TRUE(RunUntil([&] { return enemy.cooldown; }, 10)) << "its clip leaves it in " << enemy.ANIM->state();
    // Before each of the events that take it off, and once it is armed to land.
    for (int events = 0; events <= leap.armedAt + 1; ++events) {
        enemy.STOP_ACTION();
        enemy.ATTACK(leap.attack);
        for (int event = 0; event < events; ++event) enemy.ATTACK_ACTION(event);
        enemy.ATTACK_END();
        EXPECT_EQ(enemy.attack, leap.waitsToLand ? leap.attack : 0) << "after " << events << " events";
    }
    if (!leap.waitsToLand) return;
    // A landing may end the attack by itself, or chain another.
    ASSERT_TRUE(RunUntil([&] { return enemy.leap != EnemyController::Leap::Airborne; }, 4));
    EXPECT_TRUE(enemy.OnGround) << "it came out of the leap in the air";
    enemy.ATTACK_END();
    EXPECT_TRUE(enemy.cooldown);
}

void EnemyStage::ExpectAttackYields(EnemyController& enemy, int attack, Element element, float seconds) {
    Restrain(enemy);
    enemy.ATTACK(attack);
    Run(seconds);
    Afflict(enemy, element);
    EXPECT_EQ(enemy.attack, 0);
    if (element == Element::Lightning) {
        EXPECT_EQ(enemy.ANIM->state(), "Shock");
    }
    // Of the elements, wind alone is expected to leave the enemy in its cooldown at once.
    EXPECT_EQ(enemy.cooldown, element == Element::Wind);
    // Recovery means standing on the ground in its cooldown, or having begun another attack.
    EXPECT_TRUE(RunUntil([&] { return (enemy.cooldown && enemy.OnGround) || enemy.attack; }, 4));
}

float EnemyStage::LooseGold() const {
    float worth = 0;
    for (const GoldGet* piece : All<GoldGet>()) worth += piece->gold;
    return worth;
}

}  // namespace ember
