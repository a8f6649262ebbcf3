#pragma once
// The debug tools' tests: a fresh engine and store, a debug build, the game
// manager built from its template, and levels made from template texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/InputSource.h"
#include "game/GameManager.h"
#include "game/GameManagerTemplate.h"
#include "level/Level.h"
#include "level/LevelTemplate.h"
#include "services/PersonalDataManager.h"
#include "services/debug/DebugTools.h"
#include "support/EngineFixture.h"

namespace debugtest {

using Vessant::PersonalDataManagement::PersonalDataManager;

class DebugTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PersonalDataManager::Reset();
        DebugTools::SetDebugBuildOverride([] { return true; });
    }
    void TearDown() override {
        DebugTools::SetDebugBuildOverride(nullptr);
        EngineTest::TearDown();
        PersonalDataManager::Reset();
    }
    GameManager* MakeGameManager() {
        eng::Instantiate(GameManagerTemplate::Prefab());
        Frames(1);
        return GameManager::Instance();
    }
    eng::InputSource& Input() { return engine->GetService<eng::InputSource>(); }

    // A 2 x 2 level from records, set up and initialised.
    static Level* MakeLevel(const std::string& name = "Level_Test") {
        auto t = LevelTemplate::FromText(
            name,
            R"({"_slotCardsData":[{"DataString":"id: S0-0\nisOpened: True\ntext: A"},{"DataString":"id: S0-1\ntext: B"},)"
            R"({"DataString":"id: S1-0\nisCriminal: True"},{"DataString":"id: S1-1\ntext: D"}]})",
            "test:" + name);
        Level* level = t ? t->Instantiate(nullptr) : nullptr;
        if (level) level->Initialize();
        return level;
    }
};

} // namespace debugtest
