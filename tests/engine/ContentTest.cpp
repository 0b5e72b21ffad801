/*
 * Feeds small YAML scenes and templates to the loader and checks either the objects that come out
 * or the error that is thrown. Provide has to come before the Begin that refers to the content by
 * name.
 */
#include "engine/Probe.h"

namespace ember {
namespace {

using ContentTest = ProbeTest;

TEST_F(ContentTest, TemplatesInheritTakeParametersAndAreOverriddenByPath) {
    // A null default makes `kind` a parameter that somebody must supply. Here the scene's own
    // params do, so `$(kind)Arm` becomes LeftArm.
    content.Provide("templates/base.yaml", R"(
params: {size: [2, 4], kind: ~}
Probe: {value: $(size.x * (size.y - 1) / -2)}
children: {$(kind)Arm: {children: {Hand: {Probe: {value: 1}}, Ring: {}}}})");
    // A null child removes an inherited one, and the path matches the name as it is after `kind`
    // has been filled in.
    content.Provide("templates/derived.yaml", "{from: base, children: {LeftArm/Ring: ~}}");
    Begin(R"(
params: {kind: Left}
children:
  Plain: {from: base}
  Changed: {from: derived, size: [10, 3], children: {LeftArm/Hand: {Probe: {value: 5}}}})");
    // The default size gives 2 * (4 - 1) / -2 = -3, and the size [10, 3] below gives 10 * (3 - 1)
    // / -2 = -10.
    EXPECT_EQ(At<Probe>("Plain").value, -3);
    EXPECT_EQ(At<Probe>("Plain/LeftArm/Hand").value, 1);
    EXPECT_EQ(At<Probe>("Changed").value, -10);
    EXPECT_EQ(At<Probe>("Changed/LeftArm/Hand").value, 5);
    // Plain keeps its Ring, while Changed loses it through the derived template.
    EXPECT_EQ(Count("Ring"), 1);
}

TEST_F(ContentTest, BrokenContentIsNamedWithItsFileAndLine) {
    content.Provide("templates/circle.yaml", "\nchildren: {Again: {from: circle}}");
    content.Provide("templates/needy.yaml", "params: {width: ~}");
    content.Provide("animation/circle.yaml", "\nfrom: circle");
    const std::pair<const char*, const char*> kCases[] = {
        {"Prob: {}", "'Prob'"},
        {"Probe: {valu: 1}", "'valu'"},
        {"Probe: {value: much}", "'much'"},
        {"Probe: {value: nan}", "'nan'"},
        {"Probe: {value: [1]}", "'value'"},
        {"Probe: {value: 1, value: 2}", "duplicate key 'value'"},
        {"Probe: {link: Nowhere}", "'Nowhere'"},
        {"Probe: {spawnable: {Probe: {link: /Nowhere}}}", "'/Nowhere'"},
        {"Probe: {value: $width}", "'width'"},
        {"Probe: {value: $(1 +}", "''"},
        {"Probe: {value: ]", "bad syntax"},
        {"Sprite: {image: no/such}", "'sprites/no/such.svg'"},
        {"AnimationMachine: {}", "'machine'"},
        {"AnimationMachine: {machine: circle}", "'circle'"},
        {"AnimationMachine: {machine: {states: {A: {when: {Go: true}}}}}", "'Go'"},
        {"ClipPlayer: {clip: {events: {0: EXPLODE}}}", "'EXPLODE'"},
        {"ClipPlayer: {clip: {tracks: {Arm.angle: 1}}}", "'Arm'"},
        {"ClipPlayer: {clip: {length: 1, tracks: {.angle: {2: 0}}}}", "'2'"},
        {"ClipPlayer: {clip: {loop: true}}", "length"},
        {"OneWay: {}", "Collider"},
        {"from: circle", "includes itself"},
        {"children: {A: {from: needy}}", "'width'"},
        {"children: {A/B: {}}", "'A/B'"},
        {"layer: Clouds", "'Clouds'"},
        {"colour: red", "'colour'"},
    };
    for (const auto& [yaml, complaint] : kCases) {
        const auto named = testing::AllOf(HasSubstr(".yaml:2: "), HasSubstr(complaint));
        EXPECT_THAT([&] { Begin(std::string("# Broken.\n") + yaml); }, testing::ThrowsMessage<ContentError>(named))
            << yaml;
    }
}

}  // namespace
}  // namespace ember
