// Every picture the ship, its weapons and the bullet kinds draw is one the
// asset tables know (a typo would silently draw nothing).
#include <string>

#include <gtest/gtest.h>

#include "bullets/CBullet.h"
#include "core/Assets.h"
#include "game/scGame.h"
#include "player/CBombEffect.h"
#include "player/CMyShip.h"
#include "player/CShot.h"
#include "support/GameFixture.h"

namespace {

using PlayerPicturesTest = GameFixture;

bool IsOurs(const std::string& path) {
    return path.rfind("graphic\\bullet\\", 0) == 0 || path.rfind("graphic\\chara\\", 0) == 0 ||
           path.find("FireGear") != std::string::npos;
}

TEST_F(PlayerPicturesTest, EveryDrawnPathIsRegistered) {
    CMyShip* ship = game->ship;
    ship->power = 400;
    for (int bank = 0; bank <= 2; ++bank) {
        ship->bank = bank;
        ship->Draw();
    }
    (new CShot(0, 100, -90))->Draw();
    auto* blast = new CBombEffect(0, 0, 200);
    blast->Move();
    blast->Draw();
    for (int kind = 0; kind <= 132; ++kind) {
        CBullet* b = new CBullet(kind, 0, 0, 100, 0, 0, 1, 0);
        ASSERT_NE(b, nullptr);
        for (int age : {0, 1, 2, 3, 4, 5, 6, 50}) {
            b->age = age;
            b->Draw();
        }
        delete b;
    }
    for (const std::string& path : UnregisteredImageLookups()) EXPECT_FALSE(IsOurs(path)) << path;
}

}  // namespace
