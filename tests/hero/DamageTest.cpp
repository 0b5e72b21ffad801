/*
 * Plays the hero against a single harmful volume and checks health, movement, clips, debuffs and
 * the HUD. The store is filled first, then Play or PlayWith builds the scene from it, and Hit
 * switches the volume on for one tick. Since a hit is followed by a safe time, tests that strike
 * more than once let that time run out in between. Each Play starts over with a fresh hero, but
 * the store keeps its values within a test.
 */
#include <fmt/core.h>

#include "HeroStage.h"
#include "enemies/common/EnemyHitbox.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "hero/HeroDamageTaken.h"
#include "hero/HeroHitbox.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

// The using declaration is needed because testing::Test has a Run of its own, which would make the
// name ambiguous.
class HeroDamage : public testing::Test, public HeroStage {
protected:
    using HeroStage::Run;

    /// Starts with a harmful volume, which is switched off, at `x`.
    void PlayWith(std::string_view hitbox, float x = 2) {
        // Doubled braces are literal ones to fmt. The hitbox text is pasted in as the fields of
        // EnemyHitbox, and the sign of x decides from which side the hero is hit.
        Play(
            fmt::format("Harm: {{from: enemies/hitbox, active: false, at: [{}, 6], Volume: {{size: 400}}, "
                        "EnemyHitbox: {{{}}}}}",
                        x, hitbox));
    }
    /// Switches it on for one tick.
    void Hit() {
        // Harm is looked up again after the tick, so it must still exist then.
        At("Harm").SetActive(true);
        Tick();
        At("Harm").SetActive(false);
    }
    // To be called before PlayWith, as the hero takes its upgrades from the store.
    void Buy(Talent talent) { game.store.SetInteger(keys::Upgrade(static_cast<int>(talent)), 1); }
    bool GameOver() const { return hero().CANV->GameOverObj->activeInScene(); }
};

TEST_F(HeroDamage, StatsComeFromTheStoreAndShowInTheHud) {
    game.store.SetReal(keys::kGold, 10.5f);
    game.store.SetInteger(keys::kHealthUpgrade, 1);
    game.store.SetInteger(keys::kManaUpgrade, 2);
    game.store.SetInteger(keys::kSpellDamageUpgrade, 5);
    game.store.SetInteger(keys::kAttackType, 2);
    game.store.SetInteger(keys::kDifficulty, 1);
    Play();
    // Gold is shown without its fraction: 10.5 reads 10, and adding 1.5 below makes exactly 12.
    EXPECT_EQ(stats().GoldText->text, "10");
    EXPECT_EQ(stats().manaNumberText->text, "140");
    EXPECT_EQ(hero().CANV->HealNumberText->text, "10/10");
    EXPECT_EQ(stats().SpellDamageMultiplier, 1.5f);
    EXPECT_EQ(hero().mainSpell(), MainSpell::Ice);

    stats().healthChange(-50);
    Run(1);
    EXPECT_EQ(stats().healthNumberText->text, "75/125");
    EXPECT_EQ(stats().healthSlider->value, 75);
    // The back bar trails behind: after a second it is halfway from 125 to 75.
    EXPECT_NEAR(stats().healthSliderBack->value, 100, 0.1f);

    hero().CreditGold(1.5f, {});
    EXPECT_EQ(stats().GoldText->text, "12");
    // The floating text is placed right after its spawn point, and is gone a second later.
    EXPECT_EQ(At("WorldCanvas/SpawnPoint").nextSibling()->Get<Label>()->text, "+1.5");
    Run(1);
    EXPECT_EQ(At("WorldCanvas/SpawnPoint").nextSibling(), nullptr);
}

TEST_F(HeroDamage, ManaReturnsAfterADelayThatAnEmptyPoolDoubles) {
    // Spending 120 empties the pool, which doubles the delay from 0.2 to 0.4 seconds.
    for (const auto& [spent, delay] : {std::pair{99.f, 0.2f}, std::pair{120.f, 0.4f}}) {
        Play();
        stats().SpendMana(spent);
        const float left = stats().mana;
        Run(delay - 0.05f);
        EXPECT_EQ(stats().mana, left);
        // 0.05 seconds of this finish the delay and the other second returns 60 mana. The
        // tolerance allows for a tick more or less.
        Run(1.05f);
        EXPECT_NEAR(stats().mana, left + 60, 1.5f);
    }
}

TEST_F(HeroDamage, HealsOnlyWhenHurtAndWhileHealsAreLeft) {
    Play();
    // At full health the key is ignored, so no heal is spent.
    Tap(Key::L);
    EXPECT_FALSE(hero().SkillUse);
    // Six heals bring the hero back from 40 to 100. At -1 none is left: the health stays at 40 and
    // the text at 0/6.
    for (int left = 5; left >= -1; --left) {
        stats().healthChange(-60);
        Tap(Pad::Y);
        Run(1.5f);
        EXPECT_EQ(stats().health, left >= 0 ? 100 : 40);
        EXPECT_EQ(hero().CANV->HealNumberText->text, fmt::format("{}/6", std::max(left, 0)));
    }
}

TEST_F(HeroDamage, IsKnockedAwayFromTheHitAndRecovers) {
    // The push leads away from the harm, and to the right when both stand at the same x. Without
    // PushY the hero gets half of PushX, 90 becoming 45; with PushY it gets all of it. Pushed
    // against its facing it recoils or is thrown back, otherwise it stumbles or is thrown forward.
    const struct {
        const char* push;
        float from;
        bool facingRight;
        Vec2 velocity;
        const char* clip;
    } cases[] = {
        {"PushX: 90", 2, true, {-45, 0}, "Recoil"},
        {"PushX: 90", -2, true, {45, 0}, "Stumble"},
        {"PushX: 90", 0, true, {45, 0}, "Stumble"},
        {"PushX: 90", 2, false, {-45, 0}, "Stumble"},
        {"PushX: 90", 0, false, {45, 0}, "Recoil"},
        {"PushX: 30, PushY: 50", 2, true, {-30, 50}, "ThrownBack"},
        {"PushX: 30, PushY: 50", -2, true, {30, 50}, "ThrownForward"},
        {"PushX: 30, PushY: 50", -2, false, {30, 50}, "ThrownBack"},
        {"PushX: 30, PushY: 50", 2, false, {-30, 50}, "ThrownForward"},
    };
    for (const auto& hit : cases) {
        SCOPED_TRACE(fmt::format("{} from {}, facing right {}", hit.push, hit.from, hit.facingRight));
        PlayWith(fmt::format("Damage: 10, {}", hit.push), hit.from);
        // Set after the scene is built and before the hit, since the clip is chosen from the
        // facing at that moment.
        hero().rotateRight = hit.facingRight;
        Hit();
        EXPECT_EQ(stats().health, 90);
        EXPECT_TRUE(hero().DamageOnLevel);
        EXPECT_EQ(hero().RB->velocity, hit.velocity);
        EXPECT_EQ(clip(), hit.clip);
        Run(1);
        EXPECT_EQ(clip(), "Idle");
        EXPECT_GT(std::abs(feet().x), 6);
    }
}

TEST_F(HeroDamage, AHitLeavesItSafeAndBlinkingForTheStaggerAndTheCooldown) {
    // Each talent is bought on top of the one before, with how long the hero is then safe after a hit on the ground.
    const std::pair<std::optional<Talent>, float> kCases[] = {
        {std::nullopt, 0.34f + 1}, {Talent::Composure, 0.34f + 2}, {Talent::Steadfast, 2}};
    // The safe time is the 0.34 second stagger plus the cooldown. Composure lengthens the cooldown
    // from 1 to 2 seconds, and Steadfast then removes the stagger.
    for (const auto& [talent, safe] : kCases) {
        SCOPED_TRACE(safe);
        if (talent) Buy(*talent);
        PlayWith("Damage: 10");
        const Color rest = At("Hero/Rig").look.tint;
        // Runs the whole span even after a blink is seen, so the timing below doesn't depend on
        // the outcome.
        const auto blinks = [&](float seconds) {
            bool seen = false;
            for (int tick = 0; tick < Round(seconds / Time::kStep); ++tick) {
                Tick();
                seen |= At("Hero/Rig").look.tint != rest;
            }
            return seen;
        };
        Hit();
        // Blinking is looked for from 0.3 to 0.05 seconds before the end; the next 0.1 then steps
        // over the end itself.
        Run(safe - 0.3f);
        EXPECT_TRUE(blinks(0.25f));
        Run(0.1f);
        EXPECT_FALSE(blinks(0.5f));

        At("Harm").SetActive(true);  // Lasting, it hits again as soon as it may.
        Tick();
        EXPECT_EQ(stats().health, 80);
        // 0.05 seconds before the end the lasting volume hasn't hit again, and 0.05 after it, it
        // has.
        Run(safe - 0.05f);
        EXPECT_EQ(stats().health, 80);
        Run(0.1f);
        EXPECT_EQ(stats().health, 70);
    }
}

TEST_F(HeroDamage, ADashAvoidsAHitAndSteadfastnessOnlyItsStagger) {
    Buy(Talent::Steadfast);
    PlayWith("Damage: 10, PushY: 50");
    Tap(Key::LeftShift);
    Hit();
    EXPECT_EQ(stats().health, 100);
    // Lets the dash end, so that the second hit lands.
    Run(0.5f);
    Tap(Key::K);
    Hit();
    EXPECT_EQ(stats().health, 90);
    // The damage counts, but the cast goes on and PushY doesn't lift the hero.
    EXPECT_EQ(clip(), "Cast");
    EXPECT_TRUE(hero().OnGround);
}

TEST_F(HeroDamage, EachShieldChargeAbsorbsEvenADeadlyHit) {
    PlayWith("OneShot: true, DamageType: Ice, DebuffTime: 9");
    hero().DamageTakenObj->ShieldNumber = 2;
    hero().MagicShield->SetActive(true);
    // The flag is also the expected state of the shield: with two charges it is still up after the
    // first hit and gone after the second. The debuff is absorbed as well, though the stagger
    // isn't.
    for (const bool left : {true, false}) {
        Hit();
        EXPECT_EQ(stats().health, 100);
        EXPECT_FALSE(stats().frostbite);
        EXPECT_TRUE(hero().Stagger);
        EXPECT_EQ(hero().MagicShield->active(), left);
        // Longer than the 1.34 seconds of safety, so the next hit counts.
        Run(1.5f);
    }
    Hit();
    EXPECT_TRUE(hero().Dead);
}

TEST_F(HeroDamage, TheReflectiveShieldSendsAMissileBack) {
    PlayWith("Damage: 10, ParryMissile: spells/fireball, ParryVelocityX: 70, ParryVelocityY: 9", -20);
    hero().ReflectiveShieldObj->SetActive(true);
    // Hit can't be used here, because the parry removes Harm during the tick and Hit would look
    // for it again.
    At("Harm").SetActive(true);
    Tick();
    EXPECT_EQ(stats().health, 100);
    EXPECT_EQ(Count("Harm"), 0);
    const HeroHitbox& missile = *All<HeroHitbox>().back();
    // Harm stands to the left, so the 70 is mirrored to -70 to send the missile back there, while
    // the 9 is kept.
    EXPECT_EQ(missile.Get<Body>()->velocity, Vec2(-70, 9));
    EXPECT_LT(missile.object().right().x, 0);
}

TEST_F(HeroDamage, ABurnTicksTwiceASecondAndKeepsOtherDebuffsOff) {
    PlayWith("Damage: 10, DamageType: Fire, DebuffDamage: 3, DebuffTime: 2.2");
    Hit();
    stats().DEBUFF(HeroDebuff::Frostbite, 0, 9);
    EXPECT_FALSE(stats().frostbite);
    Run(3);
    // In 2.2 seconds the burn ticks at 0.5, 1, 1.5 and 2, four times 3 after the 10 of the hit.
    EXPECT_EQ(stats().health, 90 - 4 * 3);
    EXPECT_FALSE(stats().Burning);
    EXPECT_EQ(Count("enemies/bars/fire"), 0);
}

TEST_F(HeroDamage, FrostbiteHalvesItsSpeedForAWhile) {
    PlayWith("DamageType: Ice, DebuffTime: 2");
    Hit();
    // The first walk lasts from about 0.6 to 1.6 seconds, within the 2 of the frostbite. The
    // second starts after about 2.2 and covers the full 55.
    for (const float speed : {27.5f, 55.f}) {
        Run(0.6f);
        const float start = feet().x;
        Tap(Key::D, 60);
        EXPECT_NEAR(feet().x - start, speed, 0.1f);
    }
}

TEST_F(HeroDamage, WindDrivesItOnAndForbidsCasting) {
    Play();
    stats().DEBUFF(HeroDebuff::Wind, 0, 2);
    Run(0.5f);
    // No key is held: the wind alone moves the hero at 55 a second.
    EXPECT_NEAR(feet().x, 27.5f, 0.1f);
    Tap(Key::K);
    EXPECT_FALSE(hero().Attack);
    // A tap is enough to turn the wind's course to the left, and the remaining second and a half
    // carries the hero past its starting point.
    Tap(Key::A);
    Run(2);
    EXPECT_LT(feet().x, -45);
    EXPECT_EQ(clip(), "Idle");
}

TEST_F(HeroDamage, AShockHoldsItUntilItWearsOffOrASecondBoltStrikes) {
    PlayWith("Damage: 10, DamageType: Lightning");
    Hit();
    // The key is held for over two seconds without moving the hero.
    Tap(Key::D, 140);
    EXPECT_EQ(clip(), "Shocked");
    EXPECT_EQ(feet().x, 0);
    Run(0.3f);
    EXPECT_EQ(clip(), "Idle");

    Hit();
    // Short enough for the shock to be still on when the second bolt strikes. That bolt ends it
    // with an ordinary recoil instead of renewing it.
    Run(1.1f);
    Hit();
    EXPECT_FALSE(stats().Shock);
    EXPECT_EQ(clip(), "Recoil");
}

TEST_F(HeroDamage, NumbersShownAtOneSpotInQuickSuccessionNeverCoverOneAnother) {
    Play();
    const Vec3 spot{30, 10, 0};
    // Twelve numbers appear, one every 6 ticks up to tick 66. The last 0.4 seconds only watch them
    // move on.
    for (int tick = 0; tick < Round(1.6f / Time::kStep); ++tick) {
        if (tick % Round(0.1f / Time::kStep) == 0 && tick < Round(1.2f / Time::kStep)) hero().ShowDamage(5, spot);
        Tick();
        std::vector<Vec3> shown;  // Those not yet faded by half.
        for (Object* text = At("WorldCanvas").firstChild(); text; text = text->nextSibling()) {
            if (text->Get<Label>() && text->look.tint.a > 0.5f) shown.push_back(text->position());
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            // Each pair is compared once. Two numbers are clear of each other if they are 8 apart
            // across or 3.5 apart in height.
            for (size_t j = 0; j < i; ++j) {
                EXPECT_TRUE(std::abs(shown[i].x - shown[j].x) >= 8 || std::abs(shown[i].y - shown[j].y) >= 3.5f)
                    << "at tick " << tick;
            }
        }
    }
}

TEST_F(HeroDamage, DeathLeadsToTheGameOverOnceItLiesOnTheGround) {
    // Without a lift the hero collapses where it stands. Thrown up, it lands on its back when hit
    // from the front and on its face when hit from behind.
    const struct {
        const char* push;
        float from;
        const char* clip;
    } cases[] = {{"PushY: 0", 2, "Collapse"}, {"PushY: 60", 2, "OnBack"}, {"PushY: 60", -2, "OnFace"}};
    for (const auto& death : cases) {
        SCOPED_TRACE(death.clip);
        PlayWith(fmt::format("Damage: 100, {}", death.push), death.from);
        const SoundSource& music = *hero().music;
        const Color rest = At("Hero/Rig").look.tint;
        Hit();
        Tick();
        EXPECT_EQ(At("Hero/Rig").look.tint, rest) << "a dying hero doesn't blink";
        EXPECT_FALSE(hero().isHeroControl);
        EXPECT_FALSE(hero().CANV->HeroControlObj->active());
        // The music stops when the hero is on the ground, so after a throw it still plays at this
        // point.
        EXPECT_EQ(music.enabled(), !hero().OnGround);
        // The wait covers the fall as well as the death clip.
        EXPECT_TRUE(RunUntil([&] { return GameOver(); }, 4));
        EXPECT_EQ(clip(), death.clip);
        EXPECT_FALSE(music.enabled());
    }
}

TEST_F(HeroDamage, BurningToDeathAsATornadoBringsItDown) {
    game.store.SetInteger(keys::AddSpellEquip(1), static_cast<int>(Skill::TornadoForm));
    Play();
    Tap(Key::Space, 20);
    Tap(Key::Digit1);
    // Gravity switched off is the sign that the tornado has taken hold, so the burn must not begin
    // sooner.
    ASSERT_TRUE(RunUntil([&] { return hero().RB->gravityScale == 0; }, 1));
    stats().DEBUFF(HeroDebuff::Burn, 100, 5);
    EXPECT_TRUE(RunUntil([&] { return GameOver(); }, 4));
    EXPECT_EQ(clip(), "OnBack");
    // Guards against a death that leaves the Rig switched off.
    EXPECT_TRUE(At("Hero/Rig").active());
}

TEST_F(HeroDamage, NoMixOfPressesAndHitsLeavesItStuck) {
    constexpr Key kKeys[] = {Key::A, Key::D, Key::S, Key::Space, Key::LeftShift, Key::K, Key::L, Key::Digit1};
    Random dice;
    for (int spell = 1; spell <= 12; ++spell) {
        game.store.SetInteger(keys::AddSpellEquip(1), spell);
        PlayWith("Damage: 1, DebuffTime: 1");
        // A short cooldown lets the equipped spell go off many times in the rounds below.
        hero().SkillCooldownDuration[0] = 0.5f;
        auto& harm = At<EnemyHitbox>("Harm");
        for (int round = 0; round < 10; ++round) {
            // Back to the start, within reach of Harm, wherever the last round led.
            Place({});
            for (int tick = 0; tick < 120; ++tick) {
                // The upper bound is excluded, so this picks any of the keys and sets it either
                // down or up.
                game.input.SetKey(kKeys[dice.Integer(0, std::size(kKeys))], dice.Integer(0, 2));
                if (dice.Integer(0, 60) == 0) hero().CANV->MAIN_SPELL_EQUIP(dice.Integer(1, 5));
                harm.DamageType = static_cast<EnemyHitbox::damageType>(dice.Integer(0, 5));
                // Gives -20, 0, 20 or 40, which mixes hits that throw the hero up with ones that
                // don't.
                harm.PushY = 20 * dice.Integer(-1, 3);
                // About one hit a second, at 1 damage each, so that a spell's ten rounds wear the
                // hero down only a little.
                dice.Integer(0, 60) == 0 ? Hit() : Tick();
            }
            game.input.ReleaseAll();
            // With all keys up, the hero must come to rest by itself. The assertion ends the test
            // at the first failure, naming the clip it hangs in.
            ASSERT_TRUE(RunUntil([&] { return clip() == "Idle"; }, 4)) << clip() << " with spell " << spell;
            // Looking idle isn't enough: a flag left set would still block later actions or hits.
            EXPECT_FALSE(hero().LockAnim || hero().IFrames || hero().Attack || hero().SkillUse);
        }
    }
}

}  // namespace
}  // namespace ember
