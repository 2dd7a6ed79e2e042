/*
 * Builds the generator's fixed lists of output files. Each picture gets its path, pixel size, a
 * note on how the game draws it and the function that paints it. Each sheet gets its cell grid,
 * and each sound gets its format and length. BuildPictures fills a TableBuilder row by row,
 * expands numbered families with Range, and then fills in the enemy-effect rows, whose sizes
 * differ from one another. BuildSounds walks the effect, track and ambience counts. Pictures,
 * SheetTable and Sounds each build their list on first call and return the same list after that,
 * and AllGeneratedPaths joins all their paths with the font files and sorts them.
 */
#include "AssetTable.h"

#include <algorithm>
#include <string>

#include "Ambience.h"
#include "AppIcon.h"
#include "Boss1.h"
#include "Boss2.h"
#include "Backdrops.h"
#include "Boss3.h"
#include "Bullets.h"
#include "Canvas.h"
#include "Chara.h"
#include "Enemies.h"
#include "Field.h"
#include "Gears.h"
#include "Hud.h"
#include "Logo.h"
#include "Music.h"
#include "Panels.h"
#include "Sfx.h"
#include "Sheets.h"
#include "Title.h"

namespace {
using Paint = std::function<void(Canvas&)>;

// Collects PictureSpec rows in the order they are added. The finished vector is what Pictures()
// serves, so row order is the table's order; AllGeneratedPaths sorts its own copy of the paths.
struct TableBuilder {
    std::vector<PictureSpec> rows;
    // Moves the path, the reason and the paint function into the new row, so callers can pass
    // temporaries built with + directly.
    void Add(std::string path, int w, int h, std::string reason, Paint paint) {
        rows.push_back({std::move(path), w, h, std::move(reason), std::move(paint)});
    }
    // "stem1.png".."stemN.png", painted with the 1-based index.
    void Range(const std::string& stem, int from, int to, int w, int h, const std::string& reason,
               std::function<void(Canvas&, int)> paint, const std::string& tail = ".png") {
        // Both ends are included: from 1 to 3 with stem "shot" gives shot1.png, shot2.png and
        // shot3.png. Each row gets its own lambda holding a copy of paint and of i, so every
        // picture still paints with its own index after the loop ends. Capturing i by reference
        // would leave every row pointing at a dead loop variable.
        for (int i = from; i <= to; ++i)
            Add(stem + std::to_string(i) + tail, w, h, reason, [paint, i](Canvas& c) { paint(c, i); });
    }
};

// Rows are appended group by group under a shared directory prefix. Each row's reason records the
// draw call that fixes its width and height. The eneffect rows are added empty first and completed
// near the end, once every other row exists.
std::vector<PictureSpec> BuildPictures() {
    TableBuilder t;
    // Each directory prefix ends in '/', so each path is the prefix plus a bare file name.
    const std::string gear = "graphic/system/gear/";
    // Paint functions that need an argument are wrapped in capture-less lambdas that fix it, so
    // every row's paint has the same single-Canvas signature. Functions that already take only a
    // Canvas, such as PaintTitleMenu, are stored directly.
    t.Add(gear + "basegear.png", 360, 360, "title's largest gear, drawn centred and turned at (140, 340) behind the menu board; 360 across reaches the screen's left edge", [](Canvas& c) { PaintGear(c, GearKind::Base); });
    t.Add(gear + "gear300.png", 300, 300, "drawn centred and turned (title at (294, 479), ship particle); the name gives the diameter", [](Canvas& c) { PaintGear(c, GearKind::G300); });
    t.Add(gear + "gear250.png", 250, 250, "drawn centred and turned (title, HUD at (640, 73), ship particle); diameter from the name", [](Canvas& c) { PaintGear(c, GearKind::G250); });
    t.Add(gear + "gear220.png", 220, 220, "HUD gear drawn centred at (607, 504); diameter from the name", [](Canvas& c) { PaintGear(c, GearKind::G220); });
    t.Add(gear + "gear200.png", 200, 200, "title gear drawn centred at (612, 120); diameter from the name", [](Canvas& c) { PaintGear(c, GearKind::G200); });
    t.Add(gear + "gear180.png", 180, 180, "title gear drawn centred at (597, 360); diameter from the name", [](Canvas& c) { PaintGear(c, GearKind::G180); });
    t.Add(gear + "gear180_3.png", 180, 180, "HUD power gauge drawn centred at (628, 287), turned a quarter per power level; its left half shows the level pips", [](Canvas& c) { PaintGear(c, GearKind::PowerGauge); });
    t.Add(gear + "gear150.png", 150, 150, "drawn centred and turned (title, HUD at (516, 201)); diameter from the name", [](Canvas& c) { PaintGear(c, GearKind::G150); });
    t.Add(gear + "gear120.png", 120, 120, "drawn centred and turned (title, HUD at (517, 381)); diameter from the name", [](Canvas& c) { PaintGear(c, GearKind::G120); });
    t.Add(gear + "gear40.png", 40, 40, "menu cursor: drawn centred in pairs at an item's two cursor points", [](Canvas& c) { PaintGear(c, GearKind::Cursor); });
    // Expands to FireGear320_1.png through FireGear320_3.png, each painted by PaintFireGear with
    // its own index.
    t.Range(gear + "FireGear320_", 1, 3, 320, 320, "bomb blast: three gears drawn centred with alpha at scale sqrt(t)/2.7 (to about 3x); 320 across as named", [](Canvas& c, int i) { PaintFireGear(c, i); });

    const std::string title = "graphic/system/title/";
    t.Add(title + "sprite.png", 230, 240, "menu words drawn at (40, 220); the six items are centred on the rows y = 40 + 34 i where the cursor (drawn at y = 245 + 34 i, 30 high) rests", PaintTitleMenu);
    t.Add(title + "spriteboard.png", 270, 250, "board behind the menu words, drawn at (10, 218): frames sprite.png with a 30-pixel margin", PaintSpriteBoard);
    t.Add(title + "star.png", 32, 32, "not drawn by the game; a small sparkle in the title's style", PaintStar);
    t.Add(title + "system_cursor_h_1.png", 250, 30, "menu cursor drawn at (30, 256 + 39.5 i) over the words: a translucent bar 250 wide spanning the board", [](Canvas& c) { PaintMenuCursor(c, 1); });
    // The argument passed to PaintMenuCursor is the only difference between this row's painting
    // and the previous row's; both keep the same 250 x 30 size.
    t.Add(title + "system_cursor_h_2.png", 250, 30, "second cursor frame, not drawn by the game; same size as the first", [](Canvas& c) { PaintMenuCursor(c, 2); });
    t.Add(title + "back.png", 640, 480, "full-screen title background at (0, 0), drawn at alpha 120", PaintTitleBack);
    t.Add(title + "title.png", 460, 190, "game title drawn at (10, 20), above the menu board at y 218 and left of the gear at (612, 120)", PaintTitleLogo);
    t.Add(title + "back_glow1.png", 640, 480, "full-screen additive glow at (0, 0); black where it adds nothing", [](Canvas& c) { PaintTitleGlow(c, 1); });
    t.Add(title + "back_glow2.png", 640, 480, "full-screen additive glow at (0, 0); black where it adds nothing", [](Canvas& c) { PaintTitleGlow(c, 2); });

    const std::string sys = "graphic/system/";
    // The three ConfigBase rows share PaintConfigBase and differ only in the 0, 1 or 2 passed to
    // it. All three stay full-screen, so the halves line up with the whole panel.
    t.Add(sys + "Config/ConfigBase.png", 640, 480, "full-screen dimming panel at (0, 0) under every menu overlay", [](Canvas& c) { PaintConfigBase(c, 0); });
    t.Add(sys + "Config/ConfigBase_1.png", 640, 480, "left half of the panel, slides in from the left at (x - 640, 0); full screen so both halves meet at x = 640", [](Canvas& c) { PaintConfigBase(c, 1); });
    t.Add(sys + "Config/ConfigBase_2.png", 640, 480, "right half of the panel, slides in from the right at (640 - x, 0)", [](Canvas& c) { PaintConfigBase(c, 2); });
    t.Add(sys + "Config/LeftCursor.png", 30, 30, "page arrow at (415, 26), left of the 100 x 40 difficulty cell at (450, 20)", [](Canvas& c) { PaintPageArrow(c, true); });
    t.Add(sys + "Config/RightCursor.png", 30, 30, "page arrow at (552, 26), right of the difficulty cell", [](Canvas& c) { PaintPageArrow(c, false); });
    t.Add(sys + "Config/Sprite.png", 640, 480, "configuration screen words at (0, 0): screen-mode choices on y 156, pad rows on y 243, 285, 327, volume rows on y 369, 411", PaintConfigSprite);
    t.Add(sys + "Config/BackSprite.png", 380, 30, "configuration hint drawn at (130, 440)", PaintConfigBackHint);
    t.Add(sys + "Score/Sprite.png", 580, 440, "high-score screen at (30, 20): heading, and the ranks 1-9 left of the rows drawn at (90, 97 + 38 i)", PaintScoreSprite);
    t.Add(sys + "Replay/Sprite.png", 550, 400, "replay screen at (45, 40): heading and slot numbers left of the rows at y = 149 + 46 i", [](Canvas& c) { PaintReplaySprite(c, ReplayPanel::Title); });
    t.Add(sys + "Replay/NumberSprite.png", 550, 400, "slot numbers of the replay-save screen, drawn at (45, 40) together with GameEnd/ReplaySprite2.png", [](Canvas& c) { PaintReplaySprite(c, ReplayPanel::Numbers); });
    t.Add(sys + "GameEnd/ReplaySprite1.png", 480, 240, "game-over and clear menu at (80, 160): items centred on the cursor rows y 280 and 345 between x 200 and 420", [](Canvas& c) { PaintGameEndSprite(c, 1); });
    t.Add(sys + "GameEnd/ReplaySprite2.png", 550, 400, "replay-save heading at (45, 40), over NumberSprite.png", [](Canvas& c) { PaintGameEndSprite(c, 2); });
    t.Add(sys + "GameEnd/ReplaySprite3.png", 300, 42, "score label: drawn 300 pixels left of the score digits (35 + w vs 335 + w), digit height 42", [](Canvas& c) { PaintGameEndSprite(c, 3); });
    t.Add(sys + "GameEnd/ReplaySprite4.png", 45, 42, "rank label: drawn 45 pixels left of the rank digit (375 - I vs 420 - I), digit height 42", [](Canvas& c) { PaintGameEndSprite(c, 4); });
    t.Add(sys + "GameEnd/ReplaySprite5.png", 480, 240, "retry menu at (80, 120): items centred on the cursor rows y 240 and 305", [](Canvas& c) { PaintGameEndSprite(c, 5); });
    t.Add(sys + "difficulty/difficulty.png", 640, 480, "difficulty screen at (0, 0): N, H, EX centred between the cursor gears at x 225 and 408, y 210, 275, 340", PaintDifficultyScreen);
    t.Add(sys + "message/messagewindow.png", 420, 480, "dialogue window at (20, 0) over the field: name plate at y 356, text rows at y 400 and 425", PaintMessageWindow);
    t.Add(sys + "pause/sprite.png", 312, 360, "pause menu at (150, 38): items centred on x 306 at the cursor rows y 160, 227, 294, 361", PaintPauseSprite);
    // This directory is spelled "config/" in lower case, while the rows above use "Config/". Paths
    // keep the case the game asks for, so keep it exactly as written.
    t.Add(sys + "config/EscSprite.png", 150, 28, "Esc hint at (420, 440) on menus and (480, 440) in the HUD, inside the 160-pixel panel", PaintEscHint);
    t.Add(sys + "Scenario/MainPicture.png", 640, 480, "full-screen story picture at (0, 0) under the white scrolling text", PaintScenarioPicture);

    const std::string game = sys + "game/";
    t.Add(game + "Bank_l.png", 20, 480, "left frame at (0, 0): the field starts at x = 20", PaintBankLeft);
    t.Add(game + "Bank_r_1.png", 200, 480, "right panel's front layer at (440, 0), over the gears: labels and number plates, open where gears show", PaintBankRightFront);
    t.Add(game + "Bank_r_2.png", 200, 480, "right panel's back layer at (440, 0): x 440 to 640", PaintBankRightBack);
    t.Add(game + "BombIcon.png", 24, 24, "one per bomb at (602 - 26 i, 212): 26-pixel pitch, rows 28 apart", PaintBombIcon);
    t.Add(game + "LifeIcon.png", 24, 24, "one per spare life at (602 - 26 i, 184)", PaintLifeIcon);
    // Back1.png and Dawn.png share the field's 420 x 480 size, so the dawn can be cross-faded over
    // it tile for tile.
    t.Add(game + "Back1.png", 420, 480, "field background drawn at (20, s - 480) and (20, s): the field's width, tiling top to bottom", PaintBackground);
    // Produces Fog1.png to Fog6.png, all field-sized; PaintFog receives the file number.
    t.Range(game + "Fog", 1, 6, 420, 480, "fog layer drawn at (20, p) and (20, p - 480) with alpha: field-sized, tiling top to bottom", [](Canvas& c, int i) { PaintFog(c, i); });
    t.Add(game + "backeffect1.png", 40, 40, "falling petal drawn centred at scale up to 0.9 with alpha", PaintBackEffect);
    t.Add(game + "sloweffect.png", 420, 480, "slow-time overlay drawn additively at (20, shakeY) over the whole field; black adds nothing", PaintSlowEffect);
    t.Range(game + "HPBar", 1, 3, 392, 6, "boss HP bar texture: 392 x 6 rectangles are cut from it, scrolled with wrap-around, so it tiles left to right", [](Canvas& c, int i) { PaintHpBar(c, i); });
    t.Add(game + "HPBarFrame.png", 398, 12, "frame at (26, 8) around the 392 x 6 bar drawn at (29, 11): 3 pixels each side", PaintHpBarFrame);

    const std::string chara = "graphic/chara/";
    t.Add(chara + "hiyori_c.png", 50, 50, "heroine drawn at (sx - 25, sy - 25)", [](Canvas& c) { PaintHeroine(c, 0); });
    t.Add(chara + "hiyori_r.png", 50, 50, "heroine banking right, drawn at (sx - 25, sy - 25)", [](Canvas& c) { PaintHeroine(c, 1); });
    t.Add(chara + "hiyori_l.png", 50, 50, "heroine banking left, drawn at (sx - 25, sy - 25)", [](Canvas& c) { PaintHeroine(c, 2); });
    t.Add(chara + "MyOption.png", 12, 12, "option drawn at (point - 6) where its shots start", PaintOption);

    const std::string bullet = "graphic/bullet/";
    t.Range(bullet + "shot", 1, 3, 16, 32, "player shot drawn centred and turned to its heading, pointing up; shot2 is the hit spark (scale to 1.55)", [](Canvas& c, int i) { PaintShot(c, i); });
    // In these bullet families the file number and the game's bullet kind move in step from a
    // base. Bullet i is kind i - 1 and sbullet i is kind 9 + i, so sbullet3.png is kind 12. The
    // BulletSize value is the only thing that differs between the four PaintRoundBullet families.
    t.Range(bullet + "bullet", 1, 9, 30, 30, "kinds 0-8: corner (15) = 2h x 2h", [](Canvas& c, int i) { PaintRoundBullet(c, i, BulletSize::Medium); });
    t.Range(bullet + "sbullet", 1, 9, 18, 18, "kinds 10-18: corner (9)", [](Canvas& c, int i) { PaintRoundBullet(c, i, BulletSize::Small); });
    t.Range(bullet + "sbulletD", 1, 6, 18, 18, "kinds 20-25: corner (9)", [](Canvas& c, int i) { PaintDiamondBullet(c, i); });
    t.Range(bullet + "ssbullet", 1, 5, 12, 12, "kinds 30-34: corner (6), nearest filtering", [](Canvas& c, int i) { PaintRoundBullet(c, i, BulletSize::Tiny); });
    t.Range(bullet + "ssbulletA", 1, 6, 12, 12, "kinds 40-45: corner (6)", [](Canvas& c, int i) { PaintTinyStarBullet(c, i); });
    t.Range(bullet + "ssbulletW", 1, 7, 12, 12, "kinds 50-56: corner (6)", [](Canvas& c, int i) { PaintTinyRingBullet(c, i); });
    t.Range(bullet + "Lbullet", 1, 6, 50, 50, "kinds 60-65: corner (25)", [](Canvas& c, int i) { PaintRoundBullet(c, i, BulletSize::Large); });
    // The bool selects between the two rice families: false for the 24 x 10 rbullet files and true
    // for the 36 x 16 rLbullet files.
    t.Range(bullet + "rbullet", 1, 9, 24, 10, "kinds 70-78: drawn centred, turned to the heading (image points along +x); hit radius 0.7, a thin rice grain", [](Canvas& c, int i) { PaintRiceBullet(c, i, false); });
    t.Range(bullet + "rLbullet", 1, 7, 36, 16, "kinds 80-86: drawn centred, turned to the heading (+x); hit radius 2.5, a larger blade", [](Canvas& c, int i) { PaintRiceBullet(c, i, true); });
    t.Add(bullet + "bulletA1.png", 20, 20, "kind 90: drawn centred at scale 1, spinning; hit radius 2", [](Canvas& c) { PaintSpinBullet(c, 1); });
    t.Add(bullet + "bulletA2.png", 24, 24, "kind 91: additive, drawn centred and spinning; black background", [](Canvas& c) { PaintSpinBullet(c, 2); });
    // The stem ends in a dash, so Range yields bulletB1-1.png to bulletB1-3.png. PaintGlowBullet
    // receives both the family number and the frame number.
    t.Range(bullet + "bulletB1-", 1, 3, 32, 32, "kinds 100/103: additive, corner (16); three animation frames on black", [](Canvas& c, int i) { PaintGlowBullet(c, 1, i); });
    t.Range(bullet + "bulletB2-", 1, 3, 36, 36, "kinds 101/104: additive, corner (18); three animation frames on black", [](Canvas& c, int i) { PaintGlowBullet(c, 2, i); });
    t.Range(bullet + "bulletB3-", 1, 3, 32, 32, "kinds 102/105: additive, corner (16); three animation frames on black", [](Canvas& c, int i) { PaintGlowBullet(c, 3, i); });
    t.Range(bullet + "zbullet", 1, 5, 16, 32, "kinds 110-114: drawn centred, turned by heading - pi/2, so the image points down along its flight; hit radius 3.5", [](Canvas& c, int i) { PaintDropBullet(c, i); });
    t.Add(bullet + "grenade1.png", 24, 24, "kind 120: grenade drawn centred, spinning, reddened with age; hit radius 4.05", [](Canvas& c) { PaintGrenade(c, 1); });
    t.Add(bullet + "light1.png", 64, 64, "grenade flash: additive, centred at scale 0.4 to 6; black background", PaintBulletFlash);
    t.Add(bullet + "grenade2.png", 24, 24, "not drawn by the game; grenade variant of the same size", [](Canvas& c) { PaintGrenade(c, 2); });
    t.Add(bullet + "grenade3.png", 24, 24, "not drawn by the game; grenade variant of the same size", [](Canvas& c) { PaintGrenade(c, 3); });
    t.Range(bullet + "bbullet", 1, 3, 48, 64, "bbullet1: kind 121 at scale 1.2, turned by heading - pi/2 (points down), hit radius 21; bbullet2/3: the first boss's white spirits at scale 0.5, bbullet2 flying down, bbullet3 up", [](Canvas& c, int i) { PaintBigBullet(c, i); });
    t.Range(bullet + "sbulletA", 1, 2, 18, 18, "kinds 130-131: drawn centred at scale 1, spinning; hit radius 2", [](Canvas& c, int i) { PaintShurikenBullet(c, i); });

    const std::string enemy = "graphic/enemy/";
    t.Range(enemy + "enemy1_", 1, 5, 54, 48, "small enemy cycle A, drawn at (sx - 27, sy - 24)", [](Canvas& c, int i) { PaintEnemy(c, 1, i); });
    t.Range(enemy + "enemy2_", 1, 5, 54, 48, "medium enemy cycle B, corner draw at (sx - 27, sy - 24) or centred", [](Canvas& c, int i) { PaintEnemy(c, 2, i); });
    t.Range(enemy + "enemy3_", 1, 8, 48, 48, "cycle C, drawn centred; seven cels turn the rotor, the eighth is spare", [](Canvas& c, int i) { PaintEnemy(c, 3, i); });
    t.Range(enemy + "enemy4_", 1, 7, 60, 60, "mid-boss cycle D, corner draw at (sx - 30, sy - 30)", [](Canvas& c, int i) { PaintEnemy(c, 4, i); });
    t.Range(enemy + "enemy5_", 1, 3, 54, 48, "side-flying cycle, centred (mirrored) or at (sx - 27, sy - 24)", [](Canvas& c, int i) { PaintEnemy(c, 5, i); });
    // Nine rows, eneffect1.png to eneffect9.png, reserve their places with zero size, an empty
    // reason and an empty paint function. Range still wraps that empty function in a lambda, so
    // these rows must not be painted until the loop near the end of this function overwrites all
    // four fields.
    t.Range(enemy + "eneffect", 1, 9, 0, 0, "", nullptr);   // sized below
    t.Add(enemy + "item1.png", 16, 16, "score item drawn centred (scale 1.8 to 1); pickup radius 16", [](Canvas& c) { PaintItem(c, 1); });
    t.Add(enemy + "item2.png", 16, 16, "power item drawn centred (scale 1.8 to 1); pickup radius 16", [](Canvas& c) { PaintItem(c, 2); });

    const std::string b1 = "graphic/boss/boss1/";
    t.Add(b1 + "cat_1.png", 50, 50, "front pose drawn at (sx - 25, sy - 25)", [](Canvas& c) { PaintCat(c, 1); });
    t.Add(b1 + "cat_2.png", 50, 100, "dash pose turned about pivot (25, 50) by heading - 90, so the cat runs toward the image's bottom; hit circles 25 either side of the centre along the heading", [](Canvas& c) { PaintCat(c, 2); });
    t.Add(b1 + "cat_3.png", 80, 50, "side pose drawn at (sx - 40, sy - 25), also mirrored about (40, 25)", [](Canvas& c) { PaintCat(c, 3); });
    t.Add(b1 + "cat_4.png", 80, 50, "moving left, drawn at (sx - 40, sy - 25)", [](Canvas& c) { PaintCat(c, 4); });
    t.Add(b1 + "cat_5.png", 80, 50, "moving right, drawn at (sx - 40, sy - 25)", [](Canvas& c) { PaintCat(c, 5); });
    t.Add(b1 + "bombitem.png", 108, 100, "bomb item swinging about pivot (54, 19) at scale 0.5: the ring it hangs from is at (54, 19)", PaintBombItem);
    t.Add(b1 + "bombitem2.png", 64, 64, "glow below the bomb item, centred at alpha 128, scale 0.8 to 1.2", PaintBombItemGlow);
    // PaintCatAura gets each suffix by its position, not its text. s = 3 is the "rc" set, so
    // reordering this array changes which picture each file receives.
    const char* auraSets[] = {"c", "r", "l", "rc", "lc"};
    // Five suffixes times three frames make fifteen rows, for example bs1backeffectlc2.png. s is
    // captured by value for the same reason as i in Range.
    for (int s = 0; s < 5; ++s)
        t.Range(b1 + "bs1backeffect" + auraSets[s], 1, 3, 128, 128, "the cat's aura, centred on the boss at alpha 64 or 128; leans with the boss's place in the field", [s](Canvas& c, int i) { PaintCatAura(c, s, i); });

    const std::string b2 = "graphic/boss/boss2/";
    t.Add(b2 + "boss2_1.png", 50, 66, "second and third boss drawn at (sx - 25, sy - 33) (and (sx - 25, sy - 25)); 50 wide, her figure 66 tall", [](Canvas& c) { PaintPetra(c, false); });
    t.Add(b2 + "boss2_2.png", 50, 66, "blink frame of boss2_1.png", [](Canvas& c) { PaintPetra(c, true); });
    t.Range(b2 + "boss2opt_", 1, 5, 32, 32, "option orb drawn at (osx - 16, osy - 16); five animation frames", [](Canvas& c, int i) { PaintPetraOption(c, i); });
    t.Add(b2 + "laser_1.png", 20, 640, "beam turned about pivot (10, 0) to point along its angle: 20 wide (hits 10 each side), 640 long to cross the field", PaintLaser);
    t.Add(b2 + "charge1.png", 64, 64, "charge glow, additive, centred at scale 3.2 down to 0; black background", [](Canvas& c) { PaintCharge(c, 1); });
    t.Add(b2 + "charge2.png", 32, 32, "charge sparks, additive, centred at scale up to 1.2; black background", [](Canvas& c) { PaintCharge(c, 2); });
    // Range with stem "magicsquare1-" gives magicsquare1-1.png to magicsquare1-4.png. The boss3
    // rows later add their own magicsquare1-1.png and magicsquare2-1.png under another directory,
    // so the paths do not collide.
    t.Range(b2 + "magicsquare1-", 1, 4, 128, 128, "inner magic circle centred below the boss at scale about 1.2 (1-1); 1-2 to 1-4 are the burst frames, scale up to 2.6", [](Canvas& c, int i) { PaintMagicSquare(c, 1, i); });
    t.Range(b2 + "magicsquare2-", 1, 4, 160, 160, "outer magic circle centred below the boss at scale about 1.2, turning the other way", [](Canvas& c, int i) { PaintMagicSquare(c, 2, i); });
    t.Add(b2 + "light1.png", 64, 64, "flash where the third boss vanishes, centred at scale up to 5.1; transparent glow", [](Canvas& c) { PaintBossLight(c, 1); });
    t.Add(b2 + "light2.png", 96, 96, "six rays of the opening magic circle, additive, scale up to 1.7; black background", [](Canvas& c) { PaintBossLight(c, 2); });
    t.Add(b2 + "light3.png", 32, 32, "expanding ring, additive, centred at scale t (up to 44); black background", [](Canvas& c) { PaintBossLight(c, 3); });
    t.Add(b2 + "light4.png", 64, 64, "not drawn by the game; a glow of the same family", [](Canvas& c) { PaintBossLight(c, 4); });
    t.Add(b2 + "bosseffect1.png", 32, 32, "drifting particle, centred at scale up to 2, alpha or subtractive: transparent background", [](Canvas& c) { PaintBossEffect(c, 1); });
    t.Add(b2 + "bosseffect2.png", 64, 64, "spinning burst, additive, scale 2 to 0.2; black background", [](Canvas& c) { PaintBossEffect(c, 2); });
    t.Add(b2 + "bosseffect3.png", 64, 64, "flash, additive, scale 1, drawn up to three times; black background", [](Canvas& c) { PaintBossEffect(c, 3); });
    t.Add(b2 + "bossback.png", 100, 100, "backdrop stretched from the centre up to 100 x 100, then drawn at (sx - 50, sy - 50)", PaintBossBack);

    const std::string load = "graphic/system/load/";
    t.Add(load + "Logo.png", 320, 88, "logo drawn at (160, 196): centred on the 640-wide screen", PaintLogo);
    t.Add(load + "back.png", 640, 480, "full-screen logo background at (0, 0)", PaintLoadBack);

    // Sheets: the size is columns x rows of cells.
    t.Add("graphic/number.png", 144, 18, "sheet of 12 x 1 cells of 12 x 18 (digits 0-9, two spare)", [](Canvas& c) { PaintDigits(c, false); });
    // Each sheet row's width equals columns times cell width, and its height equals rows times
    // cell height, from its SheetTable entry. Here 12 cells of 12 x 18 give 144 x 18; StageName's
    // 7 rows of 96 x 22 give 96 x 154. Changing one table without the other breaks that match.
    t.Add("graphic/boss/number2.png", 144, 18, "sheet of 12 x 1 cells of 12 x 18 (digits 0-9, two spare)", [](Canvas& c) { PaintDigits(c, true); });
    t.Add(sys + "Score/ScoreNumber.png", 480, 42, "sheet of 16 x 1 cells of 30 x 42: 1-9, 0 ( ) / ? . :", [](Canvas& c) { PaintScoreGlyphs(c, false); });
    t.Add(sys + "Score/sScoreNumber.png", 320, 28, "sheet of 16 x 1 cells of 20 x 28: 1-9, 0 ( ) / ? . :", [](Canvas& c) { PaintScoreGlyphs(c, true); });
    t.Add(sys + "Score/difficulty.png", 100, 160, "sheet of 1 x 4 cells of 100 x 40: unknown, N, H, EX", [](Canvas& c) { PaintDifficultySheet(c, false); });
    t.Add(sys + "Score/sdifficulty.png", 50, 80, "sheet of 1 x 4 cells of 50 x 20: unknown, N, H, EX", [](Canvas& c) { PaintDifficultySheet(c, true); });
    // Eight cells of 64 give 512, one cell per letter; the clear sheet's nine letters give 9 x 64
    // = 576.
    t.Add(sys + "GameEnd/GameOver.png", 512, 101, "sheet of 8 x 1 cells of 64 x 101: G A M E O V E R", PaintGameOverLetters);
    t.Add(sys + "GameEnd/GameClear.png", 576, 114, "sheet of 9 x 1 cells of 64 x 114: G A M E C L E A R", PaintGameClearLetters);
    t.Add(game + "StageName.png", 96, 154, "sheet of 1 x 7 cells of 96 x 22: N/H/EX x stage 1, 2, then the ending", PaintStageNames);
    // Twelve cells of 19 pixels give the 228 width.
    t.Add(load + "PresentedBy.png", 228, 35, "sheet of 12 x 1 cells of 19 x 35: the letters of \"presented by\"", PaintPresentedBy);

    // The enemy effects differ in size; fill in the placeholder rows.
    struct EffectSize { int w, h; const char* reason; };
    // Indexed by the file number minus one, so it must hold exactly as many entries as the
    // eneffect Range above, which runs from 1 to 9. For example, eneffect7.png takes the 160 x 160
    // entry.
    const EffectSize effects[9] = {
        {64, 64, "not drawn by the game; a burst of the same family on black"},
        {64, 64, "not drawn by the game; a burst of the same family on black"},
        {64, 64, "death burst (kind 0), additive, centred at scale 1.1 to 5; black background"},
        {64, 64, "death burst (kind 1) and ship particle, additive, centred; black background"},
        {64, 64, "death burst (kind 2), additive, centred; black background"},
        {48, 48, "gathering spiral, additive, centred at scale up to 1.4; black background"},
        {160, 160, "mid-boss aura, additive, centred at scale 0.9; black background"},
        {128, 128, "mid-boss halo, additive, centred at scale 0.9; black background"},
        {32, 32, "mid-boss sparkle, additive, centred at scale up to 0.7; black background"},
    };
    // Every row is checked, so the placeholders are found wherever they sit in the table.
    for (PictureSpec& p : t.rows) {
        const std::string stem = enemy + "eneffect";
        // rfind with start position 0 can only match at the front, so this is a starts-with test;
        // rows with other directories or names fall through.
        if (p.path.rfind(stem, 0) != 0) continue;
        // std::stoi reads the leading digits and stops at the dot. For
        // "graphic/enemy/eneffect7.png" the substring is "7.png" and i becomes 7.
        int i = std::stoi(p.path.substr(stem.size()));
        p.width = effects[i - 1].w;
        p.height = effects[i - 1].h;
        p.reason = effects[i - 1].reason;
        // The new lambda captures i by value and replaces the wrapper around the empty function
        // that the placeholder Range left.
        p.paint = [i](Canvas& c) { PaintEnemyEffect(c, i); };
    }
    // Adds one square row per entry of kAppIconSizes, all painted by PaintAppIcon.
    for (int size : kAppIconSizes) {
        const std::string n = std::to_string(size);
        // A size n yields icons/hicolor/nxn/apps/velmora.png; n = 48, for instance, gives
        // icons/hicolor/48x48/apps/velmora.png, the freedesktop hicolor theme layout.
        t.Add("icons/hicolor/" + n + "x" + n + "/apps/velmora.png", size, size, "desktop icon of the installed game (freedesktop icon theme size)", PaintAppIcon);
    }
    const std::string b3 = "graphic/boss/boss3/";
    // The last boss keeps the second boss's 50 x 66 size. PaintPetra2 takes false for the open
    // frame and true for the blink frame.
    t.Add(b3 + "boss3_1.png", 50, 66, "last boss drawn at (sx - 25, sy - 33), as the second boss", [](Canvas& c) { PaintPetra2(c, false); });
    t.Add(b3 + "boss3_2.png", 50, 66, "blink frame of boss3_1.png", [](Canvas& c) { PaintPetra2(c, true); });
    t.Add(b3 + "magicsquare1-1.png", 128, 128, "the last boss's inner circle, centred below her at scale about 1.2", [](Canvas& c) { PaintPetra2Circle(c, 1); });
    t.Add(b3 + "magicsquare2-1.png", 160, 160, "the last boss's outer circle, centred below her at scale about 1.2, turning the other way", [](Canvas& c) { PaintPetra2Circle(c, 2); });
    // The first stage's drifting layers, the fields behind its two fights and
    // the ending's dawn.
    t.Range(game + "Far", 1, 8, 180, 130, "town far below, drawn with alpha at 1 pixel a frame inside the field; 1-4 outer streets, 5-8 the clock district; feathered edges", [](Canvas& c, int i) { PaintFarPiece(c, i); });
    // PaintNearWisp treats variants 4 and up as the lantern-lit set, just as PaintFarPiece
    // switches to the clock district from variant 5. Each variant also derives its own noise seed
    // from its number, so every file differs.
    t.Range(game + "Wisp", 1, 6, 220, 90, "near cloud wisp, drawn with alpha at 5 pixels a frame inside the field; 1-3 moonlit, 4-6 lantern-lit", [](Canvas& c, int i) { PaintNearWisp(c, i); });
    // PaintTabbyField paints only the dial's disc, ears, whiskers and hands. Whatever the canvas
    // holds outside them is left as it was.
    t.Add(b1 + "TabbyField.png", 300, 300, "cat-clock dial behind the first fight, at (80, 2) with alpha; translucent, a disc on transparency", PaintTabbyField);
    t.Add(b2 + "PetraField.png", 380, 240, "orbits behind the second fight, at (40, 40) with alpha; translucent, an ellipse on transparency", PaintPetraField);
    // PaintDawn also draws each great gear a picture height above and below its place. A gear
    // crossing the top or bottom edge therefore shows on both edges, and the picture tiles
    // vertically like Back1.png.
    t.Add(game + "Dawn.png", 420, 480, "dawn sky cross-faded over Back1.png, drawn like it: field-sized, tiling top to bottom", PaintDawn);
    t.Add(game + "DawnGlow.png", 420, 240, "sunrise glow at (20, 0) with alpha over the dawn; transparent below", PaintDawnGlow);
    return t.rows;
}

// Sounds come in this order: every effect followed by its extra takes, then the music tracks, then
// the ambience.
std::vector<SoundSpec> BuildSounds() {
    std::vector<SoundSpec> out;
    for (int n = 1; n <= kEffectCount; ++n) {
        // Fields follow SoundSpec's order: path, sample rate, channels, frames, music, index. The
        // first take is written as name.ogg and relies on SoundSpec's default take of 1. Effects
        // are mono at kSeSampleRate and carry their 1-based number in index.
        out.push_back({std::string("sound/SE/") + EffectName(n) + ".ogg", kSeSampleRate, 1, EffectFrames(n), false, n});
        // Takes 2 up to EffectTakes(n) add name.2.ogg, name.3.ogg and so on, each with the same
        // frame count as the first take. An effect with one take adds nothing here.
        for (int take = 2; take <= EffectTakes(n); ++take)
            out.push_back({std::string("sound/SE/") + EffectName(n) + "." + std::to_string(take) + ".ogg", kSeSampleRate, 1,
                           EffectFrames(n), false, n, take});
    }
    // Tracks are stereo at kMusicSampleRate and flagged as music, with a 0-based index. TrackFile
    // supplies the whole file name, extension included, since nothing is appended.
    for (int t = 0; t < kTrackCount; ++t)
        out.push_back({std::string("sound/BGM/") + TrackFile(t), kMusicSampleRate, 2, TrackFrames(t), true, t});
    // Ambience files are stereo at kSeSampleRate and not music. They are explicitly given take 1
    // so the trailing ambience flag can be set to true.
    for (int a = 0; a < kAmbienceCount; ++a)
        out.push_back({std::string("sound/AMB/") + AmbienceFile(a), kSeSampleRate, 2, AmbienceFrames(a), false, a, 1, true});
    return out;
}
}  // namespace

// The function-local static is built on the first call, and C++11 makes that initialisation
// thread-safe. Every later call returns the same const vector.
const std::vector<PictureSpec>& Pictures() {
    static const std::vector<PictureSpec> table = BuildPictures();
    return table;
}

// The cell grids the game cuts these sheets into. The paths repeat those of the sheet rows in
// Pictures() and must stay identical to them, case included.
const std::vector<SheetLayout>& SheetTable() {
    static const std::vector<SheetLayout> sheets = {
        {"graphic/number.png", 12, 1, 12, 18},
        {"graphic/boss/number2.png", 12, 1, 12, 18},
        {"graphic/system/Score/ScoreNumber.png", 16, 1, 30, 42},
        {"graphic/system/Score/sScoreNumber.png", 16, 1, 20, 28},
        {"graphic/system/Score/difficulty.png", 1, 4, 100, 40},
        {"graphic/system/Score/sdifficulty.png", 1, 4, 50, 20},
        {"graphic/system/GameEnd/GameOver.png", 8, 1, 64, 101},
        {"graphic/system/GameEnd/GameClear.png", 9, 1, 64, 114},
        {"graphic/system/game/StageName.png", 1, 7, 96, 22},
        {"graphic/system/load/PresentedBy.png", 12, 1, 19, 35},
    };
    return sheets;
}

// Built once on first call, like Pictures().
const std::vector<SoundSpec>& Sounds() {
    static const std::vector<SoundSpec> table = BuildSounds();
    return table;
}

// Unlike the tables above, this list is rebuilt on every call and returned by value.
std::vector<std::string> AllGeneratedPaths() {
    std::vector<std::string> out;
    // Picture paths come first, then sound paths, then the fonts; the sort below discards that
    // order.
    for (const PictureSpec& p : Pictures()) out.push_back(p.path);
    for (const SoundSpec& s : Sounds()) out.push_back(s.path);
    // The font files and their licence texts are listed here by hand; they appear in neither
    // Pictures() nor Sounds().
    out.push_back("font/VL-Gothic-Regular.ttf");
    out.push_back("font/VL-Gothic-LICENSE.txt");
    out.push_back("font/Lato-Medium.ttf");
    out.push_back("font/Lato-LICENSE.txt");
    out.push_back("font/LinLibertine_RB.otf");
    out.push_back("font/LinLibertine-LICENSE.txt");
    // std::sort on std::string compares bytes, so upper-case letters sort before lower-case.
    // "graphic/system/Config/" paths therefore precede "graphic/system/config/". Any duplicates
    // would be kept.
    std::sort(out.begin(), out.end());
    return out;
}
