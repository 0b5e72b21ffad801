/*
 * Casts the hero's spells at dummies with a great deal of health and checks damage, mana,
 * cooldowns and what is left in the scene. `Yard` sets this up: `Equip` and `Buy` write the choice
 * into the saved store, and `Open` then loads the stage and spawns the dummies, so the tests make
 * their choices before they open it. `Dealt` reads the damage off a dummy's lost health, by its
 * index in the list given to `Open`. Most tests build a fresh `Yard` for each case, so that no
 * purchase or leftover spell carries over.
 */
#include <fmt/core.h>

#include "HeroStage.h"
#include "enemies/common/EnemyStats.h"
#include "engine/render/Sprite.h"
#include "hero/HeroHitbox.h"
#include "hero/HeroIcePursuer.h"
#include "hero/HeroShadowClone.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

/// The hero among dummies that take every hit and do nothing.
class Yard : public HeroStage {
public:
    static constexpr float kHealth = 10000;

    // Spawns one dummy on the floor at each x, in the order given, which is also the order of
    // `dummies`. The doubled braces in the template are literal ones for `fmt`; only `{0}` is
    // filled in, with the health.
    void Open(std::initializer_list<float> places) {
        content.Provide("templates/dummy.yaml", fmt::format(R"(
tag: Enemy
layer: Enemy
Volume: {{size: [8, 14], offset: [0, 7]}}
EnemyStats: {{hero: /Hero, health: {0}, maxHealth: {0}, DamagePosition: Chest, HealthBarPosition: Chest,
             FreezingScaleMax: 30, ShockScaleMax: 30, WindinessScaleMax: 30}}
children: {{Chest: {{at: [0, 7]}}}})",
                                                            kHealth));
        Play();
        for (const float x : places) dummies.emplace_back(Spawn("dummy", {x, 0}).Get<EnemyStats>());
        Run(2);  // The dust of the run-in settles.
    }
    // Main spells are saved as their enum value plus one, unlike the skills below, which are saved
    // under their own number.
    void Equip(MainSpell spell) { game.store.SetInteger(keys::kAttackType, static_cast<int>(spell) + 1); }
    // A skill has to be both owned and put into a slot. Slot 1 is the one cast with `Digit1`, and
    // its state is at index 0 of the hero's arrays.
    void Equip(Skill skill) {
        game.store.SetInteger(keys::AddSpell(static_cast<int>(skill)), 1);
        game.store.SetInteger(keys::AddSpellEquip(1), static_cast<int>(skill));
    }
    void Buy(SpellUpgrade upgrade) { game.store.SetInteger(keys::MainSpellUpgrade(static_cast<int>(upgrade)), 1); }
    void Buy(Talent talent) { game.store.SetInteger(keys::Upgrade(static_cast<int>(talent)), 1); }
    float Dealt(int dummy) const { return kHealth - dummies[dummy]->health; }

    std::vector<Ref<EnemyStats>> dummies;
};

TEST(MainSpells, EachCostsItsManaHurtsAndLeavesNothingBehind) {
    const std::pair<MainSpell, float> kCosts[] = {
        {MainSpell::Fire, 18}, {MainSpell::Ice, 15}, {MainSpell::Lightning, 15}, {MainSpell::Wind, 25}};
    for (const auto& [spell, cost] : kCosts) {
        SCOPED_TRACE(static_cast<int>(spell));
        Yard yard;
        yard.Equip(spell);
        yard.Open({35});
        const int objects = yard.game.scene().objectCount();
        yard.game.input.SetKey(Key::K, true);
        // Stops at the first drop in mana, so that K isn't held long enough for a second cast to
        // blur the cost.
        ASSERT_TRUE(yard.RunUntil([&] { return yard.stats().mana < 100; }, 0.3f));
        if (spell == MainSpell::Lightning) yard.Run(1);  // Its cost is by the second.
        EXPECT_NEAR(yard.stats().mana, 100 - cost, 0.5);
        yard.game.input.SetKey(Key::K, false);
        // Gives projectiles and effects time to end before the objects are counted.
        yard.Run(6);
        EXPECT_GE(yard.Dealt(0), 19);
        yard.dummies[0]->object().Destroy();
        yard.Tick(2);
        // The two that may be missing are the dummy and its `Chest` child; anything else would be
        // a leftover of the spell.
        EXPECT_EQ(yard.game.scene().objectCount(), objects - 2);
    }
}

TEST(MainSpells, EachUpgradeDoesWhatItPromisesAndOnlyOnceItIsBought) {
    // Indices into the places passed to `Open` below: 35, 39, -30 and 70.
    enum Dummy { kNear, kNext, kBehind, kFar };
    const auto dealt = [](Dummy dummy) { return [=](Yard& yard) { return yard.Dealt(dummy) > 0; }; };
    const auto made = [](const char* name) { return [=](Yard& yard) { return yard.Count(name) > 0; }; };
    // Takes a pointer to one of the debuff flags and reads it from the nearest dummy. The
    // dereference binds before `.*`, so it is the `Ref` that gets dereferenced, not the flag.
    const auto suffers = [](bool EnemyStats::*debuff) { return [=](Yard& yard) { return *yard.dummies[0].*debuff; }; };
    // In the order of `SpellUpgrade`.
    const std::function<bool(Yard&)> kSigns[] = {suffers(&EnemyStats::Burning),
                                                 dealt(kNext),
                                                 made("spells/fireball_small"),
                                                 suffers(&EnemyStats::Freezing),
                                                 dealt(kNext),
                                                 made("spells/ice_spikes_big"),
                                                 suffers(&EnemyStats::Shock),
                                                 made("spells/lightning_spark"),
                                                 dealt(kFar),
                                                 suffers(&EnemyStats::Windiness),
                                                 dealt(kBehind),
                                                 [](Yard& yard) {
                                                     return std::ranges::any_of(
                                                         yard.All<AnimationMachine>(),
                                                         [](auto* part) { return part->GetBool("Return"); });
                                                 }};
    for (int i = 0; i < std::ssize(kSigns); ++i) {
        // The pass without the upgrade proves that the plain spell doesn't show the sign by
        // itself.
        for (const bool bought : {false, true}) {
            Yard yard;
            yard.Equip(static_cast<MainSpell>(i / 3));
            if (bought) yard.Buy(static_cast<SpellUpgrade>(i + 1));
            yard.Open({35, 39, -30, 70});
            bool seen = false;
            // One cast needn't be enough to bring out a sign, so there are four. `|=` doesn't
            // short-circuit, so the later casts are made even when the sign has been seen.
            for (int cast = 0; cast < 4; ++cast) {
                yard.game.input.SetKey(Key::K, true);
                seen |= yard.RunUntil([&] { return kSigns[i](yard); }, 1.2f);
                yard.game.input.SetKey(Key::K, false);
                yard.Run(0.6f);
            }
            EXPECT_EQ(seen, bought) << "upgrade " << i + 1;
        }
    }
}

TEST(MainSpells, BigSpikesGrowOutOfTheGroundBelowACasterInTheAir) {
    // How high the hero's feet are above the floor, and where the spikes of its cast stand: 6 up is where they are
    // made on the ground. The last is beyond their reach.
    const std::pair<float, float> kCases[] = {{0, 6}, {30, 6}, {200, 206}};
    for (const auto& [feet, spikes] : kCases) {
        SCOPED_TRACE(feet);
        Yard yard;
        yard.Equip(MainSpell::Ice);
        yard.Buy(SpellUpgrade::Ice3);
        yard.Open({});
        // Sets the count of spikes by hand, so that the single cast below makes the big ones.
        yard.hero().IceSpikeNumber = 3;
        yard.Place({0, feet});
        // The action and its animation event are called directly with no tick between them, so the
        // hero can't fall from its height before the spikes are made. At 200 they find no ground
        // and stand 6 above the feet, at 206.
        yard.hero().ATTACK_ACTION();
        yard.hero().ACTION_EVENT(HeroController::kCast);
        const auto hitboxes = yard.All<HeroHitbox>();
        const auto made = std::ranges::find(hitboxes, "spells/ice_spikes_big",
                                            [](const HeroHitbox* hitbox) { return hitbox->object().name(); });
        ASSERT_NE(made, hitboxes.end());
        EXPECT_NEAR((*made)->position().y, spikes, 0.01);
    }
}

TEST(MainSpells, ABeamThatIsCastOverAnotherReplacesIt) {
    Yard yard;
    yard.Equip(MainSpell::Lightning);
    yard.Open({});
    yard.game.input.SetKey(Key::K, true);
    yard.Run(0.5f);
    // Fires the cast event again while the first beam is still held, which would leave two beams
    // if the old one weren't removed.
    yard.hero().ACTION_EVENT(HeroController::kCast);
    yard.Tick();
    EXPECT_EQ(yard.Count("spells/beam"), 1);
    yard.game.input.SetKey(Key::K, false);
    yard.Tick(3);
    EXPECT_EQ(yard.Count("spells/beam"), 0);
}

TEST(MainSpells, ABeamThatIsLetGoDuringAPauseEnds) {
    Yard yard;
    yard.Equip(MainSpell::Lightning);
    yard.Open({});
    yard.game.input.SetKey(Key::K, true);
    yard.Run(0.5f);
    yard.Tap(Key::Escape);
    // The release happens wholly within the pause, so the beam has to notice it once play resumes.
    yard.game.input.SetKey(Key::K, false);
    yard.Tick(2);
    yard.hero().CANV->PAUSE_OFF();
    yard.Tick(3);
    EXPECT_EQ(yard.Count("spells/beam"), 0);
}

TEST(AdditionalSpells, EachIsChargedOnceTakesEffectEndsAndCoolsDown) {
    const auto hurts = [](Yard& yard) { return yard.Dealt(0) > 0; };
    // Skills that act on the hero instead of hurting a dummy, each with the sign that it is
    // working. Those not listed are judged by damage.
    const std::map<Skill, std::function<bool(Yard&)>> kBuffs = {
        {Skill::ReflectiveShield, [](Yard& yard) { return yard.hero().ReflectiveShieldObj->active(); }},
        {Skill::ReturnAura, [](Yard& yard) { return yard.hero().CurrentReturnAura != nullptr; }},
        {Skill::AttackSpeed, [](Yard& yard) { return yard.hero().Anim->GetFloat("AttackSpeedMultiplier") == 2; }},
    };
    for (int number = 1; number <= 12; ++number) {
        SCOPED_TRACE(number);
        const auto skill = static_cast<Skill>(number);
        Yard yard;
        yard.Equip(skill);
        yard.Open({skill == Skill::FireTrails ? 5.f : 15.f});
        const HeroController& hero = yard.hero();
        // Counted before the cast, as the number to which the scene must return.
        const size_t hitboxes = yard.All<HeroHitbox>().size();
        const auto works = [&] { return kBuffs.contains(skill) ? kBuffs.at(skill)(yard) : hurts(yard); };

        yard.Tap(Key::Digit1);
        ASSERT_TRUE(yard.RunUntil([&] { return hero.SkillCooldown[0]; }, 1));
        EXPECT_EQ(yard.stats().mana, 100 - yard.stats().SpellManaReq[0]);
        EXPECT_TRUE(yard.RunUntil(works, 4));
        EXPECT_TRUE(yard.RunUntil([&] { return !hero.SkillUse; }, 4));
        // A second tap during the cooldown must not start the skill again.
        yard.Tap(Key::Digit1);
        EXPECT_FALSE(hero.SkillUse);

        EXPECT_TRUE(yard.RunUntil([&] { return !hero.SkillCooldown[0]; }, hero.SkillCooldownDuration[0] + 1));
        yard.Run(3);
        // Only buffs are asked again, since damage once dealt stays on the dummy and `works` would
        // remain true.
        EXPECT_FALSE(kBuffs.contains(skill) && works());
        EXPECT_EQ(yard.All<HeroHitbox>().size(), hitboxes);
        EXPECT_TRUE(hero.OnGround && !hero.LockAnim && !hero.IFrames);
    }
}

TEST(AdditionalSpells, PursuersWaitForAnEnemyAllLeaveTheHoldAndEndIfItIsRemoved) {
    Yard yard;
    yard.Equip(Skill::IcePursuers);
    yard.Open({500});
    yard.Tap(Key::Digit1);
    // The dummy at 500 is too far away to be chased, so all five are still there after 3 seconds
    // and the cooldown image is still full.
    yard.Run(3);
    EXPECT_EQ(yard.All<HeroIcePursuer>().size(), 5);
    EXPECT_EQ(yard.hero().CANV->AddSpellCooldownImage[0]->fillAmount, 1);

    yard.dummies[0]->object().SetPosition({40, 0, 0});
    yard.Tick(2);
    // Counts the empty references: each pursuer that sets off has to clear its place in the hero's
    // hold, even though there is just one enemy to chase.
    EXPECT_EQ(std::ranges::count(yard.hero().CurrentIcePursuer, nullptr, &Ref<Object>::get), 5);
    yard.dummies[0]->object().Destroy();
    yard.Tick(2);
    EXPECT_TRUE(yard.All<HeroIcePursuer>().empty());
}

TEST(AdditionalSpells, AFriendlyCloneHurtsEnemiesAndAHostileOneTheHeroWithEveryMainSpell) {
    for (const MainSpell spell : {MainSpell::Fire, MainSpell::Ice, MainSpell::Lightning, MainSpell::Wind}) {
        for (const bool hostile : {false, true}) {
            Yard yard;
            yard.Open({-15});
            // The clone stands left of both the dummy at -15 and the hero at 0, so the same cast
            // could reach either one. Which of them is hurt depends only on whether the clone is
            // hostile.
            Object& clone = yard.Spawn(hostile ? "spells/hostile_clone" : "spells/clone", {-35, 0});
            // The animation parameter takes the bare enum value, without the one that `Equip`
            // adds.
            clone.Get<AnimationMachine>()->SetFloat("AttackType", static_cast<float>(spell));
            yard.Run(6);
            EXPECT_EQ(yard.Dealt(0) > 0, !hostile) << static_cast<int>(spell);
            EXPECT_EQ(yard.stats().health < 100, hostile) << static_cast<int>(spell);
            EXPECT_TRUE(yard.All<HeroShadowClone>().empty());
        }
    }
}

TEST(Talents, TheElementalDashHurtsAndTheHealBuffAddsAQuarterToScaledDamage) {
    Yard yard;
    yard.game.store.SetInteger(keys::kSpellDamageUpgrade, 3);
    yard.Buy(Talent::ElementalDash);
    yard.Buy(Talent::HealBuff);
    yard.Open({15, 70});
    // The dash carries the hero about 31 units, through the dummy at 15 and well short of the one
    // at 70. The later cast then has a clear way to the second dummy, whose damage comes from that
    // cast alone.
    yard.Tap(Key::LeftShift);
    yard.Run(1);
    EXPECT_GT(yard.Dealt(0), 0);

    // The heal is used on a hero who isn't at full health.
    yard.stats().healthChange(-10);
    yard.Tap(Key::L);
    yard.Run(1.5f);
    yard.Tap(Key::K);
    yard.Run(1);
    // 20 for the spell, 1.3 for three damage upgrades and 1.25 for the buff give 32.5. An exact
    // match also rules out a second hit.
    EXPECT_FLOAT_EQ(yard.Dealt(1), 20 * 1.3f * 1.25f);
}

}  // namespace
}  // namespace ember
