/*
 * Checks that the shipped content has no errors or unused files, and that each registered
 * component type occurs in some template that a listed scene can reach.
 */
#include <gmock/gmock.h>

#include "Stage.h"
#include "engine/content/Template.h"
#include "playtest/ContentCheck.h"

namespace ember::playtest {
namespace {

using testing::IsEmpty;

TEST(ShippedContent, HasNoErrorAndNoUnusedFile) {
    Stage stage;
    const ContentFindings findings = CheckContent(stage.content);
    EXPECT_THAT(findings.errors, IsEmpty());
    EXPECT_THAT(findings.unused, IsEmpty());
}

TEST(ShippedContent, UsesEveryComponentType) {
    Stage stage;
    std::set<std::string> unused;
    // Starts with all the registered names and strikes off those that are met, so a failure prints
    // the types left over.
    for (const auto& [name, type] : stage.registry.types()) unused.insert(name);
    const auto strikeOff = [&](const Object& object) {
        for (const auto& component : object.components()) unused.erase(std::string(component->type().name));
    };
    for (const std::string& name : stage.content.settings().scenes) {
        const auto scene = stage.content.LoadScene(name);
        for (const Template* reached : scene->Reachable()) reached->root().ForEach(strikeOff);
    }
    EXPECT_THAT(unused, IsEmpty());
}

}  // namespace
}  // namespace ember::playtest
