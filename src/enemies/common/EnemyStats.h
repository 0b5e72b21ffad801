#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Ambush;
class EnemyController;
class HeroController;
class HeroHitbox;
class Label;
class Slider;

/// An enemy's health, its bar and the four elemental debuffs. It takes the hero's hits and passes them on to the
/// controller beside it; dying is the controller's business.
class EnemyStats final : public Component {
public:
    /// Damage of one element gathering toward its debuff, and the scale that shows first that and then the time left.
    struct BuildUp {
        float amount = 0;
        float max = 0;
        Ref<Slider> scale;

        void Clear();
    };

    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnStart() override;
    void OnFrame() override;
    void OnVolumeEnter(Object& other) override;

    /// Applies one accepted hit.
    void DAMAGE(HeroHitbox& heroHitbox, float dmg);
    /// Adds to its health, which stays between 0 and `maxHealth`, and brings the bars up to date.
    void healthChange(float change);
    /// Tells the controller of a hit, and whether that has started a shock or a windiness.
    void EnemyAgr(bool shock, bool windiness);
    /// Damage that no hitbox carries, shown by a number and an effect at `DamagePosition`.
    void Suffer(float damage, const Template* effect);

    Ref<HeroController> hero;
    float health = 0;
    float maxHealth = 0;
    /// On easy, lengthens the controller's waits between attacks.
    float CooldownMultiplierOnEasy = 1.25f;
    /// Where its numbers, effects and loot appear.
    Ref<Object> DamagePosition;

    /// A boss's are the canvas's; any other's are made at `HealthBarPosition` when its health first changes.
    Ref<Slider> HealthBar;
    Ref<Slider> HealthBarBack;
    Ref<Label> healthText;
    Ref<Object> HealthBarPosition;
    /// A partner whose health is kept equal to this one's.
    Ref<EnemyStats> CommonHealthBar;
    /// The walls that count its death.
    Ref<Ambush> CurrentAmbush;

    /// At most one of these five is set, and `DebuffTimer` is the time that it has left.
    bool Burning = false;
    bool Freezing = false;
    bool Shock = false;
    bool Windiness = false;
    bool WindinessCooldown = false;
    float DebuffTimer = 0;
    /// No debuff builds up, and a burn or a freeze ends.
    bool DontDebuff = false;
    /// Of its movement and its clips: halved while it is frozen.
    float SpeedMultiplier = 1;
    BuildUp fire, ice, lightning, wind;

private:
    /// The debuffs that a hit has started, of which the controller is told.
    struct Onset {
        bool shock = false;
        bool windiness = false;
    };

    void Heal(Object& zone);
    /// One of the five flags is set: its time runs, and nothing builds up.
    bool DebuffRuns() const;
    Onset ApplyElement(const HeroHitbox& hit);
    bool Build(BuildUp& element, float damage, const Template* scale, const Template* effect);
    void ShowScale(BuildUp& element, const Template* scale);
    Slider& SpawnBar(const Template* bar);
    void ShowHealth();

    void Burn();
    void Fade(BuildUp& element, float seconds);
    bool RunOut(BuildUp& element, float until = 0);
    void SetSpeed(float multiplier);
    void EndDebuffs();

    Ref<EnemyController> controller_;
    float burningTimer_ = 0;
    bool backBarDraining_ = false;
};

}  // namespace ember
