/*
 * Gives a walker three spells: a fan of homing missiles, a row that falls from above, and a heal.
 * ChooseAttack weighs them by the hero's position and by Hurt, and ATTACK_ACTION casts the one
 * running when its clip marks a frame.
 */
#include "enemies/skeleton/NecromancerCont.h"

#include "enemies/common/EnemyStats.h"
#include "enemies/skeleton/NecromancerMissile.h"
#include "enemies/skeleton/Roster.h"
#include "engine/content/Template.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {
namespace {

constexpr WalkerTraits kNecromancer{
    .gait = {.backRunRoll = 60, .backRunLimit = 1.5f},
    .patrol = {.slowedByFrost = true},
    .ambush = {.chain = kSkeletonChain},
    .loot = kSkeletonLoot,
};
/// The headings of the volley, in degrees from the right.
constexpr std::array kFan{100.f, 120.f, 80.f, 60.f};
/// How far in front of it each missile of the row appears, how high, and how it slants.
constexpr std::array kRow{-75.f, -55.f, -35.f, -15.f, 5.f, 25.f, 45.f};
constexpr float kRowHeight = 75, kRowSlant = -60;
/// How far above the hero a missile appears that has no place in the row.
constexpr float kStrayHeight = 200;

}  // namespace

NecromancerCont::NecromancerCont() : WalkingEnemy(kNecromancer) {}

void NecromancerCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.RequiredFields("NecromancerMissile", &NecromancerCont::NecromancerMissile, "NecromancerMissile_2",
                        &NecromancerCont::NecromancerMissile_2, "NecromancerHeal", &NecromancerCont::NecromancerHeal);
}

void NecromancerCont::OnLoad(Reader& reader) {
    WalkingEnemy::OnLoad(reader);
    // The member of the same name hides the class, hence the `ember::`. LooseVolley uses this
    // component unchecked and relies on the test here.
    if (!NecromancerMissile->Get<ember::NecromancerMissile>()) {
        reader.node.Fail("the homing missile has no", "NecromancerMissile");
    }
}

void NecromancerCont::ChooseAttack() {
    if (ReadyToShoot()) {
        int choice = Pick({kVolley, kVolley, kVolley, kFallingRow, kFallingRow, kFallingRow});
        // Replaces the first pick. Three in eight each go to the volley and the row, one to the
        // heal and one to no attack.
        if (Hurt()) choice = Pick({kVolley, kVolley, kVolley, kFallingRow, kFallingRow, kFallingRow, kHeal, kNoAttack});
        if (choice != kNoAttack) ATTACK(choice);
    } else if (ReadyToShootDown()) {
        // Rolls up to 4 mean a volley and higher ones a heal, so the larger top makes healing
        // likelier when hurt.
        ATTACK(random().Integer(1, Hurt() ? 7 : 5) <= 4 ? kVolley : kHeal);
    }
}

// Below about 77% of full health: with 130 at most, under 100.
bool NecromancerCont::Hurt() const { return ES->health < ES->maxHealth / 1.3f; }

void NecromancerCont::ATTACK_ACTION(int Number) {
    if (attack == kVolley) LooseVolley();
    // Here the event's number is the missile's place in the row, one missile to an event.
    if (attack == kFallingRow) DropMissile(Number);
    if (attack == kHeal) Spawn(NecromancerHeal, SpawnPos->position());
    if (attack == kFallingRow || attack == kHeal) SOUND_PLAY(HC->MagicWhoosh);
}

void NecromancerCont::LooseVolley() const {
    // The headings lie evenly about 90, straight up, so the fan is the same whichever way it
    // faces.
    for (const float heading : kFan) {
        SpawnAttack(NecromancerMissile, SpawnPos->position()).Get<ember::NecromancerMissile>()->Head(heading);
    }
    Flash(NecromancerMissile, SpawnPos);
}

void NecromancerCont::DropMissile(int place) const {
    // Places 0 to 6 are in the row. Facing right at x 10, place 0 lands at -65, behind it, and
    // place 6 at 55. Other numbers would read outside the array, so they go above the hero.
    const bool inRow = place >= 0 && place < std::ssize(kRow);
    const Vec3 at =
        inRow ? position() + Vec3{direction() * kRow[place], kRowHeight, 0} : HC->position() + Vec3{0, kStrayHeight, 0};
    SpawnAttack(NecromancerMissile_2, Flat(at), Facing(rotateRight) * Roll(kRowSlant));
}

}  // namespace ember
