/*
 * Gives the engine tests a component that logs the calls it receives and runs functions set by a
 * test, and a fixture that knows it. Describe ties its members to the names that YAML uses, so
 * scenes can fill the fields and animation events can call MARK.
 */
#pragma once

#include <gmock/gmock.h>

#include "Stage.h"

namespace ember {

/// Writes down what happens to it, and does what a test tells it to.
class Probe final : public Component {
public:
    static void Describe(Description& type) {
        type.Fields("value", &Probe::value, "link", &Probe::link, "spawnable", &Probe::spawnable);
        type.Operation("MARK", &Probe::MARK);
    }

    void OnCreate() override { log.push_back("create"); }
    void OnEnable() override { log.push_back("enable"); }
    // Logs the value too, rounded, which shows what the field held by the time of the start.
    void OnStart() override { log.push_back("start " + std::to_string(Round(value))); }
    void OnStep() override { onStep(); }
    void OnFrame() override { onFrame(); }
    void OnVolumeEnter(Object& other) override { log.push_back("enter " + std::string(other.name())); }
    void OnVolumeLeave(Object& other) override { log.push_back("leave " + std::string(other.name())); }
    void MARK(int number) {
        // Stored before the call, so that onMark finds the current number in marks.back().
        marks.push_back(number);
        onMark();
    }

    /// What has happened since it was last asked.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    float value = 0;
    Ref<Object> link;
    const Template* spawnable = nullptr;
    std::vector<std::string> log;
    std::vector<int> marks;
    // These start as functions that do nothing, because calling an empty std::function throws.
    std::function<void()> onStep = [] {}, onFrame = [] {}, onMark = [] {};
};

// Registers Probe as the Stage is built, before a test reads any content. Naming Stage::Run
// settles which Run is meant, as testing::Test has a private one.
class ProbeTest : public testing::Test, public Stage {
protected:
    ProbeTest() : Stage({}, [](Registry& types) { types.Add<Probe>("Probe"); }) {}

    using Stage::Run;
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

}  // namespace ember
