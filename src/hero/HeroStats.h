#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "hero/TimedFlag.h"

namespace ember {

class HeroController;
class Label;
class Slider;

/// What an element does to the hero.
enum class HeroDebuff { Burn, Frostbite, Shock, Wind };

/// The hero's numbers, the HUD's bars and labels that show them, and the debuff that the hero is under.
class HeroStats final : public Component {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Adds or takes gold. Nothing is saved.
    void ChangeGold(float change);
    /// Heals or hurts. At 0 the hero is marked dead.
    void healthChange(float change);
    /// With `stopRestore`, regeneration waits out its delay again, of which `plusTime` counts as gone.
    void manaChange(float change, bool stopRestore, float plusTime);
    /// Pays for a spell or a dash, which may cost more than is left.
    void SpendMana(float cost) { manaChange(-cost, true, 0); }
    /// Starts a debuff, unless one runs. Only a burn does damage, and a shock has a length of its own.
    void DEBUFF(HeroDebuff numb, float debuffDamage, float debuffTime);
    void DEBUFFOFF();
    void SPELL_DAMAGE_MULTIPLIER_UPDATE();
    /// Spawns a floating text or a bar in the world canvas.
    Object& SpawnOnCanvas(const Template* source, Vec3 at) const;

    Ref<HeroController> HC;

    float Gold = 0;
    Ref<Label> GoldText;

    // The levels bought in the shop, and what each is worth.
    int HealthUpgrade = 0;
    int ManaUpgrade = 0;
    int SpellDamageUpgrade = 0;
    float HealthUpgradeMultiplier = 25;
    float ManaUpgradeMultiplier = 20;
    float SpellDamageUpgradeMultiplier = 0.1f;
    float SpellDamageMultiplier = 0;

    float health = 100;
    float maxHealth = 100;
    Ref<Slider> healthSlider;
    /// Trails behind the bar after a loss.
    Ref<Slider> healthSliderBack;
    Ref<Label> healthNumberText;

    float mana = 100;
    float maxMana = 100;
    Ref<Slider> manaSlider;
    Ref<Slider> manaSliderBack;
    Ref<Label> manaNumberText;
    /// The delay before regeneration runs.
    TimedFlag manaRes;
    bool manaRestoring = false;
    /// The fraction of `maxMana` regained in a second.
    float manaRegeneration = 0.6f;
    float manaRegenDelay = 0.2f;

    float DashManaReq = 0;
    float FireballManaReq = 18;
    float IceSpikeManaReq = 15;
    /// For each second of the beam.
    float LightningManaReq = 15;
    float TornadoManaReq = 25;
    float HealManaReq = 0;
    /// By slot; the shop sets it.
    std::array<float, 2> SpellManaReq{};

    // At most one of the four flags is set.
    bool Burning = false;
    bool frostbite = false;
    bool Shock = false;
    bool Windiness = false;
    /// Shows the time that the debuff has left, above the hero.
    Ref<Slider> currentDebuffBar;
    float BurningTimer = 0;
    float BurningDamage = 0;

    // The bars over enemies. The four scales also time the hero's debuffs.
    const Template* EnemyHealthBar = nullptr;
    const Template* EnemyFireScale = nullptr;
    const Template* EnemyIceScale = nullptr;
    const Template* EnemyLightningScale = nullptr;
    const Template* EnemyWindScale = nullptr;
    /// Floating texts and bars are made under its parent.
    Ref<Object> WorldCanvasSpawnParent;

private:
    void LOAD_STATS();
    float FullHealth() const;
    float FullMana() const;
    void RegenerateMana();
    Vec3 BarPlace() const;
    bool DebuffRuns() const;
    void ShowDebuff(const Template* scale, float seconds, const Template* effect);
    void KeepDebuff();
    void Burn();

    float debuffLeft_ = 0;
};

}  // namespace ember
