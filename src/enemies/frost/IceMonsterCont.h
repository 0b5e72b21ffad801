#pragma once

#include <vector>

#include "enemies/common/BossEnemy.h"

namespace ember {

/// The glacier's boss. It faces the screen, and sidesteps after the hero. Each soft phase opens with its ultimate: it
/// raises a wind, walks to the right of the arena and hurls five stones down the wind.
class IceMonsterCont final : public BossEnemy {
public:
    enum Attack { kSlam = 1, kSpikeRows, kExplosives, kGroundSpikes, kBoulderFan, kUltimate = 10 };
    /// The stages of the ultimate: it raises its wind, walks to `RightUltPoint`, and swings there, which is its finale.
    enum class Ultimate { Raising, Walking, Swinging };

    static constexpr int kSpikesInRow = 11;

    IceMonsterCont();
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

    void DMG(bool shock, bool windiness) override;
    void ATTACK_ACTION(int Number) override;
    /// It never turns.
    void rot() override {}
    /// Holds the camera on `SpawnPos` until the hero has it back.
    void CAM_ON_BOSS() override { CamOnBoss = true; }
    void DEAD_CAM_SHAKE() override;
    void STEP_SOUND() override;
    /// Brings its hands in front of the ground, or hides them behind it.
    void HAND_SPRITES() { SortHands("Enemy"); }
    void HAND_SPRITES_ENEMY_AMBUSH() { SortHands("EnemyAmbush"); }

    float AttackRange = 0;
    Ref<Object> SpawnPos_2;
    std::vector<Ref<Object>> HandSprites;
    const Sound* StepSound = nullptr;
    const Sound* DeadSlamSound = nullptr;

    const Template* AttackDust = nullptr;
    /// Harmless.
    const Template* AttackDust_2 = nullptr;
    const Template* AttackDustAngular = nullptr;
    const Template* IceSpike = nullptr;
    /// The points of the first row of spikes, then those of the second.
    std::vector<Ref<Object>> IceSpikesSpawn;
    const Template* IceExplosive = nullptr;
    const Template* Spikes = nullptr;
    const Template* IceBoulder = nullptr;
    /// Where it stands to hurl its stones.
    Ref<Object> RightUltPoint;
    const Template* UltWindPrefab = nullptr;
    const Template* StoneBoulderPrefab = nullptr;

    bool CamOnBoss = false;
    Ref<Object> UltWind;

private:
    // The fight: IceMonsterCont.cpp.
    void Engage() override {}
    void Chase() override;
    void Move() override { Sidestep(way_); }
    void ChooseAttack() override;
    void Die() override;
    /// Walks right (1) or left (-1), or stands (0).
    void Walk(float way);
    void ShowWalk(float way);
    void TurnInTheWind();
    void WalkToUltPoint();
    /// A fixed step to the right, at a factor of its `speed`.
    void Sidestep(float factor) { object().Move(object().right() * Stride(factor * speed)); }
    void SortHands(Name layer);

    // The attacks: IceMonsterAttacks.cpp.
    void BeginAttack() override;
    void DropAttack() override;
    bool HasFinale() const override { return attack == kUltimate; }
    void SlamEvent(int event);
    void GroundSpikesEvent(int event);
    void UltimateEvent(int event);
    void RaiseSpikeRow(int row);
    void ConjureExplosive();
    void ThrowBoulderFan();
    void RaiseWind();
    void HurlStone();
    /// Counts the swing, and ends the ultimate with the last.
    void EndSwing();

    float way_ = 0;
    /// The slam creeps toward the hero before it falls.
    bool creeping_ = false;
    Ultimate ultimate_ = Ultimate::Raising;
    /// The last soft phase that has had its ultimate, or needs none.
    int ultimatePhase_ = 1;
    int swings_ = 0;
};

}  // namespace ember
