/*
 * Checks that CreateScene builds the matching scene for the logo, story and title states. Each
 * starts with its counters and fade at zero, and the title opens on its main screen. Building any
 * of them leaves NextScene unchanged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/SceneLoop.h"
#include "SceneDriver.h"
#include "front/scLoad.h"
#include "front/scScenario.h"
#include "front/scTitle.h"

TEST_F(FrontSceneTest, TheFrontEndStatesCreateTheirScenes) {
    NextScene = SceneLogo;
    std::unique_ptr<Scene> logo(CreateScene(SceneLogo));
    EXPECT_NE(nullptr, dynamic_cast<scLoad*>(logo.get()));
    logo.reset();

    std::unique_ptr<Scene> story(CreateScene(SceneStory));
    auto* scenario = dynamic_cast<scScenario*>(story.get());
    ASSERT_NE(nullptr, scenario);
    EXPECT_EQ(0, scenario->storyFrames);
    EXPECT_EQ(0, scenario->fade);
    story.reset();

    std::unique_ptr<Scene> title(CreateScene(SceneTitle));
    auto* t = dynamic_cast<scTitle*>(title.get());
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(TitleMain, t->screen);
    EXPECT_EQ(0u, t->titleFrames);
    EXPECT_EQ(SceneLogo, NextScene) << "creating a front-end scene leaves the choice alone";
}
