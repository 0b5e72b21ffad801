#pragma once

#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"

namespace ember {

/// The shop's levelled items. They share their numbering with the talents.
enum class Stat { Health = 1, Mana, SpellDamage };
inline constexpr int kMaxStatLevel = 10;

enum class Talent {
    Composure = 4,  ///< The stagger cooldown lasts twice as long.
    QuickSkills,    ///< The skill slots cool down faster.
    ElementalDash,
    HealBuff,
    SecondAirDash,
    MagicShield,
    Greed,      ///< Half as much gold again.
    Steadfast,  ///< No stagger and no knockback.
};

/// Three for each main spell, the first of which is the element's debuff.
enum class SpellUpgrade {
    Fire1 = 1,
    Fire2,
    Fire3,
    Ice1,
    Ice2,
    Ice3,
    Lightning1,
    Lightning2,
    Lightning3,
    Wind1,
    Wind2,
    Wind3,
};

/// The values of `keys::kLanguage`. Russian is the text that the labels are authored in.
enum class Language { Russian, English, Turkish, Spanish };

/// Every key of the store. A flag is written as 1, and only its presence counts.
namespace keys {

/// In decibels.
inline constexpr StoreKey kSoundVolume = "SoundVolume";
inline constexpr StoreKey kMusicVolume = "MusicVolume";
inline constexpr StoreKey kLargeButtons = "LargeButtons";
/// 0 is standard and 1 easy. The main menu asks while it is absent.
inline constexpr StoreKey kDifficulty = "DifficultyLevel";
inline constexpr StoreKey kLanguage = "Lang";

/// A family of reals that places the on-screen controls; append the control's index.
struct Layout {
    StoreKey x, y;
};
inline constexpr Layout kSavedLayout{"ButtonPositionX_", "ButtonPositionY_"};
inline constexpr Layout kAuthoredLayout{"StartButtonPositionX_", "StartButtonPositionY_"};

/// A real, as of the last purchase or finished level.
inline constexpr StoreKey kGold = "Gold";
/// The equipped main spell: 1 fire, 2 ice, 3 lightning, 4 wind.
inline constexpr StoreKey kAttackType = "AttackType";
/// The levels that the hero has bought.
inline constexpr StoreKey kHealthUpgrade = "HealthUpgrade";
inline constexpr StoreKey kManaUpgrade = "ManaUpgrade";
inline constexpr StoreKey kSpellDamageUpgrade = "SpellDamageUpgrade";

/// A talent's flag, and the stem of a stat's keys.
constexpr StoreKey Upgrade(int number) { return StoreKey("Upgrade_") + number; }
constexpr StoreKey UpgradeLevel(int number) { return Upgrade(number) + "Level"; }
constexpr StoreKey UpgradePrice(int number) { return Upgrade(number) + "Price"; }
constexpr StoreKey MainSpellUpgrade(int number) { return StoreKey("MainSpellUpgrade_") + number; }
constexpr StoreKey AddSpell(int number) { return StoreKey("AddSpell_") + number; }
/// The number of the additional spell in skill slot 1 or 2; absent while the slot is empty.
constexpr StoreKey AddSpellEquip(int slot) { return StoreKey("AddSpellEquip_") + slot; }

/// The flag of a finished level.
constexpr StoreKey Level(int level) { return StoreKey("Level_") + level; }
constexpr StoreKey AllChests(const StoreKey& level) { return level + "AllChests"; }
constexpr StoreKey AllChests(int level) { return AllChests(Level(level)); }
constexpr StoreKey Chest(int chest, int level) { return StoreKey("Chest_") + chest + "_Level_" + level; }

}  // namespace keys

inline bool Owns(const Store& store, Talent talent) { return store.Has(keys::Upgrade(static_cast<int>(talent))); }
inline bool Owns(const Store& store, SpellUpgrade upgrade) {
    return store.Has(keys::MainSpellUpgrade(static_cast<int>(upgrade)));
}
inline bool IsEasy(const Store& store) { return store.Integer(keys::kDifficulty) == 1; }
/// What the gold of a piece, a kill or a payout is worth: half as much again with `Talent::Greed`.
inline float GoldFactor(const Store& store) { return Owns(store, Talent::Greed) ? 1.5f : 1.f; }
/// The running level's number. The main menu and the hub come before level 1.
inline int LevelNumber(const Scenes& scenes) { return scenes.index() - 1; }

}  // namespace ember
