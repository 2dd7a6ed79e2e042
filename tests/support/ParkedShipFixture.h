// A fresh run with the ship parked at the bottom centre, away from what a
// test places, and sound effects audible so that played ones are marked.
#pragma once

#include <gtest/gtest.h>

#include "core/Assets.h"
#include "core/Settings.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "support/GameFixture.h"

class ParkedShipFixture : public GameFixture {
protected:
    CMyShip* ship = nullptr;
    int savedSeVolume = 0;

    void SetUp() override {
        GameFixture::SetUp();
        ship = game->ship;
        ASSERT_NE(nullptr, ship);
        ship->x = 0;
        ship->y = 470;
        savedSeVolume = SeVolume;
        SeVolume = 40;
        ClearSePlayed();
    }
    void TearDown() override {
        SeVolume = savedSeVolume;
        ClearSePlayed();
        GameFixture::TearDown();
    }
};
