/*
 * Goes through the menus, the shop and the end screens as a player would, and checks what is
 * shown, stored and heard. The fixture's tests run once for each kind of input; its helpers choose
 * between finger, keys and pad, so a test mostly just names widgets by path. A finger taps a
 * widget directly, while the other two must steer the selection to it, which also proves that it
 * can be reached. The store outlasts scene loads, so keys set before a load decide how the scene
 * comes up. The last two tests take no parameter and drive a stage of their own.
 */
#include <set>

#include "HeroStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

enum class Hands { Touch, Keyboard, Gamepad };
// Looked up by the position of a value in the list given to testing::Values, so the enum, this
// array and that list must keep the same order.
constexpr const char* kHandNames[] = {"Touch", "Keyboard", "Gamepad"};

/// A player with one kind of input, who can press only what that input reaches.
class Screens : public HeroStage, public testing::TestWithParam<Hands> {
protected:
    using Stage::Run;

    /// Opens a scene, and lets it fade in.
    void Open(const std::string& scene) {
        // With a difficulty stored, the main menu doesn't open with the question for it, which
        // would stand in the way of the other buttons.
        game.store.SetInteger(keys::kDifficulty, 0);
        Load(scene);
        Run(0.5f);
    }

    // Asks for activeInScene, so a widget that is itself on but lies in a closed panel doesn't
    // count as shown.
    bool Shows(const std::string& path) const { return At("Canvas/" + path).activeInScene(); }

    void Press(const std::string& path) {
        const Object& widget = At("Canvas/" + path);
        if (touching()) {
            Tap(widget);
        } else {
            Select(widget);
            Use(Key::Enter, Pad::A);
        }
        // Gives the press time to take effect, a change of scene included, before the test looks
        // at the result.
        Tick(2);
    }
    /// Leaves a screen by its button, or by Cancel.
    void Leave(const std::string& button) { touching() ? Press(button) : Use(Key::Escape, Pad::B); }
    void Pause() { touching() ? Press("Controls/Pause") : Use(Key::Escape, Pad::Start); }

    /// Walks to a button in the world and presses it.
    void Visit(const std::string& place) {
        const Object& hero = At("Hero");
        const Object& button = At(place + "/Button");
        const bool right = button.position().x > hero.position().x;
        // The distance over 55 gives seconds of walking, and dividing by the step turns them into
        // ticks. A button 110 units away means holding the direction for 2 seconds.
        const int ticks = Round(std::abs(button.position().x - hero.position().x) / 55 / Time::kStep);
        if (touching()) {
            Tap(At(right ? "Canvas/Controls/Right" : "Canvas/Controls/Left"), ticks);
        } else {
            Use(right ? Key::Right : Key::Left, right ? Pad::Right : Pad::Left, ticks);
        }
        Run(0.5f);
        if (!touching()) return Use(Key::Enter, Pad::A);
        // The finger's place is measured from the camera, 12 to a world unit: a button 10 units to
        // its right is touched at x = 120.
        Touch((button.position() - At("Camera/Boom/Camera").position()) * 12.f);
    }

    void Touch(Vec2 place) {
        // Press and release get a tick each; set within the same tick, the release would overwrite
        // the press before the game saw it.
        for (const bool down : {true, false}) {
            game.input.SetFinger(0, place, down);
            Tick();
        }
    }
    // Whatever isn't Keyboard goes to the pad, Touch included, so callers have to ask touching()
    // first.
    void Use(Key key, Pad button, int ticks = 1) {
        GetParam() == Hands::Keyboard ? Tap(key, ticks) : Tap(button, ticks);
    }
    bool touching() const { return GetParam() == Hands::Touch; }
    CanvasScript& canvas() const { return At<CanvasScript>("Canvas"); }

    /// Heads for the widget's row first, and tries sideways wherever that has led in a circle.
    void Select(const Object& widget) {
        // The loop below needs a selection to start from, so Navigation is woken first by a key
        // and a pad button that choose nothing.
        if (!canvas().Navigation) Use(Key::Other, Pad::Back);
        std::set<const Object*> visited;
        // The limit of 16 makes an unreachable widget fail the assertion at the end instead of
        // looping for ever.
        for (int pushes = 0; pushes < 16 && canvas().selected() != &widget; ++pushes) {
            const Object* from = canvas().selected();
            ASSERT_TRUE(from && from->activeInScene()) << "the selection is lost";
            const Vec2 way = widget.position() - from->position();
            // insert() reports true only on the first visit to a widget. From one 60 high, a
            // target 100 higher is first sought with Up; if the selection comes back to the same
            // widget, the push goes sideways. A target within 30 up or down counts as the same row
            // and is sought sideways at once.
            if (visited.insert(from).second && std::abs(way.y) > from->Get<Widget>()->size.y / 2) {
                way.y > 0 ? Use(Key::Up, Pad::Up) : Use(Key::Down, Pad::Down);
            } else {
                way.x > 0 ? Use(Key::Right, Pad::Right) : Use(Key::Left, Pad::Left);
            }
        }
        ASSERT_EQ(canvas().selected(), &widget) << "can't reach " << widget.name();
    }
};

// The generator names each run after its input, so a failure reads like
// By/Screens.PauseFreezesPlayAndItsSounds/Gamepad.
INSTANTIATE_TEST_SUITE_P(By, Screens, testing::Values(Hands::Touch, Hands::Keyboard, Hands::Gamepad),
                         [](const auto& info) { return kHandNames[info.index]; });

TEST_P(Screens, FirstStartAsksForTheDifficultyOnceAndLeadsToTheHub) {
    // Load and not Open, which would store a difficulty and so answer the question before it is
    // asked.
    Load("MainMenu");
    ASSERT_TRUE(Shows("Difficulty"));
    Press("Difficulty/Easy");
    EXPECT_TRUE(IsEasy(game.store));
    Press("Menu/Play");
    ASSERT_EQ(game.scenes.name(), "Hub");

    Pause();
    Press("Pause/Menu");
    ASSERT_EQ(game.scenes.name(), "MainMenu");
    EXPECT_FALSE(Shows("Difficulty"));
    // The menu was reached out of a pause, and the frozen time must not come along.
    EXPECT_EQ(game.time.scale, 1);

    std::string opened;
    // Catches the address in place of a browser. The lambda refers to a local, so it must not be
    // called after this test.
    game.device.openLink = [&](const std::string& address) { opened = address; };
    Press("Menu/MoreGames");
    EXPECT_TRUE(opened.starts_with("https://"));
    Press("Menu/Quit");
    EXPECT_TRUE(game.device.quit);
}

TEST_P(Screens, NewGameAsksFirstAndThenStartsOver) {
    // Stands for progress: Keep must leave it in the store, and Erase must remove it along with
    // the difficulty, which is then asked for again.
    game.store.SetInteger(keys::Level(1), 1);
    Open("MainMenu");
    Press("Menu/NewGame");
    Leave("Confirm/Keep");
    EXPECT_FALSE(Shows("Confirm"));
    EXPECT_TRUE(game.store.Has(keys::Level(1)));

    Press("Menu/NewGame");
    Press("Confirm/Erase");
    EXPECT_FALSE(game.store.Has(keys::Level(1)));
    EXPECT_TRUE(Shows("Difficulty"));
}

TEST_P(Screens, SettingsAreChangedAndSaved) {
    Open("MainMenu");
    Press("Menu/Settings");
    for (const auto& [slider, parameter] :
         {std::pair("Sound", Name("InterfaceVolume")), {"Music", Name("MusicVolume")}}) {
        const Object& widget = At(std::string("Canvas/Settings/") + slider);
        // Both ways must end at the same -30: one tap on the slider, or six notches to the left
        // from where it starts.
        if (touching()) {
            Tap(widget);
        } else {
            Select(widget);
            for (int notch = 0; notch < 6; ++notch) Use(Key::Left, Pad::Left);
        }
        EXPECT_EQ(game.mixer.Get(parameter), -30);
    }
    Press("Settings/Easy");
    EXPECT_TRUE(Shows("Settings/Easy/Mark") && !Shows("Settings/Standard/Mark"));
    Press("Settings/Large");
    Press("Settings/Layout");
    Press("Layout/Reset");
    Leave("Layout/Cancel");
    Leave("Settings/Close");
    EXPECT_FALSE(Shows("Settings") || Shows("Layout"));
    Press("Menu/Settings");
    Press("Settings/Spanish");
    EXPECT_EQ(At<Label>("Canvas/Menu/Play/Text").text, "Jugar");
    // The changes must have been written by the screens themselves, as the test never asks for a
    // save.
    EXPECT_FALSE(game.store.unsaved());

    // From here on the choices are looked for in another scene, which shows that they are applied
    // on loading and not just on the screen where they were made.
    Press("Menu/Play");
    EXPECT_EQ(game.mixer.Get("GameSoundVolume"), -30);
    EXPECT_EQ(At("Canvas/Controls/Jump").scale(), Vec2(1.3f));
    EXPECT_EQ(At("Canvas/Controls/Jump/Area").scale(), Vec2(0.8f));
    EXPECT_EQ(The<HeroController>().HealNumber, 10);
}

TEST_P(Screens, PauseFreezesPlayAndItsSounds) {
    game.store.SetInteger(keys::kSoundVolume, -10);
    Play();
    // Hangs the hero in the air, so that a pause that failed to stop play would show as a fall.
    // After the pause, one second is enough to come down below 1.
    Place({0, 40});
    Pause();
    ASSERT_TRUE(Shows("Pause/Restart"));
    EXPECT_FALSE(Shows("Pause/Menu"));
    const Vec2 stopped = feet();
    // Opening and closing the settings on top of the pause must not set play going again.
    Press("Pause/SettingsInLevel");
    Leave("Settings/Close");
    Run(1);
    EXPECT_EQ(feet(), stopped);
    EXPECT_EQ(game.mixer.Get("GameSoundPitch"), 0);
    EXPECT_EQ(game.mixer.Get("GameSoundVolume"), -80);
    EXPECT_EQ(game.mixer.Get("MusicEQ"), 0.4f);

    Leave("Pause/ContinueInLevel");
    // The press that closes the pause must not reach the hero as a dash.
    EXPECT_FALSE(Shows("Pause") || hero().Dash);
    // The pause mutes to -80, and the way back leads to the stored -10, not to full volume.
    EXPECT_EQ(game.mixer.Get("GameSoundVolume"), -10);
    Run(1);
    EXPECT_LT(feet().y, 1);

    // The second pause is left for the hub, a way out that has to restore pitch and music as well.
    Pause();
    Press("Pause/Camp");
    EXPECT_EQ(game.scenes.name(), "Hub");
    EXPECT_EQ(game.mixer.Get("GameSoundPitch"), 1);
    EXPECT_EQ(game.mixer.Get("MusicEQ"), 1);
}

TEST_P(Screens, TheShopIsWalkedToUsedAndLeft) {
    game.store.SetReal(keys::kGold, 1000);
    Open("Hub");
    Visit("Shop");
    ASSERT_TRUE(Shows("Shop"));
    // The order matters, as a step opens what the next one presses: a tab brings up its tiles, and
    // a tile its details with the buttons. Slot2 hangs below Slot1 in the scene, hence the long
    // last path.
    for (const char* step : {"Hero/Mana/Tile", "Hero/Mana/Details/Buy", "SpellsTab", "Spells/Ice/Tile",
                             "Spells/Ice/Details/Equip", "SkillsTab", "Skills/IceFlurry/Tile",
                             "Skills/IceFlurry/Details/Buy", "Skills/IceFlurry/Details/Slot1/Slot2"}) {
        Press(std::string("Shop/") + step);
    }
    EXPECT_EQ(game.store.Integer(keys::kManaUpgrade), 1);
    EXPECT_EQ(game.store.Integer(keys::kAttackType), 2);
    EXPECT_EQ(game.store.Integer(keys::AddSpellEquip(2)), 4);

    Press("Shop/Close");
    Run(0.2f);
    EXPECT_FALSE(Shows("Shop"));
    // The press that closes the shop must not send the hero into the air.
    EXPECT_TRUE(The<HeroController>().OnGround);
    Visit("Portal");
    ASSERT_TRUE(Shows("Levels"));
    Leave("Levels/Close");
    // Escape both cancels and pauses, so the press that closes the levels must not open the pause
    // too.
    EXPECT_FALSE(Shows("Levels") || Shows("Pause"));
    EXPECT_TRUE(The<HeroController>().isHeroControl);
}

TEST_P(Screens, TheEndOfALevelLeadsOn) {
    // Gives the level button a scene to lead to, built from the play scene.
    content.Provide("scenes/Level_02.yaml", "from: play");
    game.store.SetInteger(keys::Level(1), 1);
    for (const bool won : {false, true}) {
        const std::string buttons = won ? "End/Buttons" : "GameOver/Buttons";
        Play();
        if (won) {
            // Raises the end screen through its animation flag, without playing the level to its
            // end.
            hero().isHeroControl = false;
            At<AnimationMachine>("Canvas").SetBool("EndLevel", true);
        } else {
            // Takes off exactly the health there is, which leaves 0 whatever the maximum.
            stats().healthChange(-stats().health);
            hero().STAGGER(StaggerKind::Backwards, 0, 0);
        }
        Run(4);
        Press(buttons + "/Levels");
        // Going back must return to the same end screen, so the list is opened twice: once to
        // leave it, once to choose.
        Leave("Levels/Back");
        ASSERT_TRUE(Shows(buttons) && !Shows("Levels"));
        Press(buttons + "/Levels");
        Press("Levels/Mine/Level2");
        EXPECT_EQ(game.scenes.name(), "Level_02");
    }
    Play();
    At<AnimationMachine>("Canvas").SetBool("EndLevelLastBoss", true);
    Run(2);
    Press("Finale/Buttons/Menu");
    EXPECT_EQ(game.scenes.name(), "MainMenu");
}

TEST(LevelSelect, OpensWhatHasBeenEarnedAndMarksWhatIsDone) {
    Stage stage;
    // Levels 1 to 9 are stored except 6, so progress has a gap, and level 2 alone has its chests.
    for (const int level : {1, 2, 3, 4, 5, 7, 8, 9}) stage.game.store.SetInteger(keys::Level(level), 1);
    stage.game.store.SetInteger(keys::AllChests(2), 1);
    stage.Load("Hub");
    stage.At("Canvas/Levels").SetActive(true);
    stage.Tick();

    const auto open = [&](const std::string& level) { return stage.At<Button>("Canvas/Levels/" + level).interactable; };
    EXPECT_TRUE(open("Mine/Boss") && open("Swamp/Level1"));
    EXPECT_FALSE(open("Swamp/Level2") || open("Swamp/Boss") || open("Crypt/Level1"));
    const auto lit = [&](const std::string& mark) {
        // A mark counts as lit when it has the default colour; a dimmed one has some other.
        return stage.At<Drawable>("Canvas/Levels/" + mark).color == Color();
    };
    EXPECT_TRUE(lit("Mine/Level1/Finished") && lit("Mine/Level2/Chests"));
    EXPECT_FALSE(lit("Mine/Level1/Chests") || lit("Swamp/Level1/Finished"));
    EXPECT_EQ(stage.The<CanvasScript>().NextSelectButton, &stage.At("Canvas/Levels/Swamp/Level1"));
}

TEST(Navigation, KeysHideTheTouchControlsAndATouchBringsThemBack) {
    HeroStage stage;
    stage.Play();
    // A key without a use in play is enough to put the touch controls away, yet it must not turn
    // on Navigation during play.
    stage.Tap(Key::Other);
    EXPECT_FALSE(stage.At("Canvas/Controls/Jump").active());
    EXPECT_FALSE(stage.The<CanvasScript>().Navigation);
    stage.Tap(stage.At("Canvas/Hud"));
    EXPECT_TRUE(stage.At("Canvas/Controls/Jump").active());
}

}  // namespace
}  // namespace ember
