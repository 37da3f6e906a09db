// A scripted player for the boss rush, shared by the frame-harness test
// and the program test's probe. It reads the field (where things are, as a
// player sees them), aims at each opponent and keeps the ship clear of
// whatever would kill it over the next frames; it moves the ship only
// through the pointer's place, which its caller feeds to the game.
//
// What it has learnt: the ripple is the rush's weapon (close up all three of
// its test points meet a body, its outer ones reach past a shield), and a
// ship just outside an opponent's reach has its missiles meet the body on the
// frame they leave it.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "characters/characters.h"
#include "core/game_state.h"
#include "core/vbmath.h"
#include "stages/stages.h"

namespace rush_pilot {

constexpr int16_t kVantrox = 7, kNex = 1, kBrummok = 3, kSpindrak = 2, kMiredox = 4, kHexavond = 8, kLumidrax = 9,
                  kArvelin = 0, kMordayne = 5;
constexpr int16_t kCrabFinale = 9;  // the entry number the log gives the finale

inline int16_t Kind() { return g.bossRushOrder(g.bossRushIndex); }

// Something that kills a ship strictly within (bx, by) of (x, y), moving
// (vx, vy) a frame.
struct Threat {
    float x, y, vx, vy, bx, by;
};

// What the player sees of the enemy side. A thing seen by key takes its
// motion from where the same key stood the frame before.
class ThreatMap {
public:
    void Begin() {
        frame_++;
        threats_.clear();
    }
    void AddMoving(float x, float y, float vx, float vy, float bx, float by) {
        threats_.push_back({x, y, vx, vy, bx, by});
    }
    void Add(int key, float x, float y, float bx, float by) {
        if (!(x > -2000 && x < 14000 && y > -2000 && y < 12000)) return;  // parked
        float vx = 0, vy = 0;
        Seen& s = seen_.at(static_cast<size_t>(key));
        if (s.frame + 1 == frame_ && std::fabs(x - s.x) < 1500 && std::fabs(y - s.y) < 1500) {
            vx = x - s.x;
            vy = y - s.y;
        }
        s = {x, y, frame_};
        // What swings fast (the far joints of a long arm) may also turn: more room.
        const float spare = swing_ * (std::fabs(vx) + std::fabs(vy));
        threats_.push_back({x, y, vx, vy, bx + spare, by + spare});
    }
    void AddBox(float x0, float x1, float y0, float y1) {
        threats_.push_back({(x0 + x1) / 2, (y0 + y1) / 2, 0, 0, (x1 - x0) / 2, (y1 - y0) / 2});
    }
    void SetSwing(float s) { swing_ = s; }
    // How many threats reach (x, y) within the next `frames` frames.
    int Hits(float x, float y, int frames, float margin) const {
        int n = 0;
        for (const Threat& t : threats_)
            for (int f = 1; f <= frames; f++) {
                const float tx = t.x + t.vx * static_cast<float>(f), ty = t.y + t.vy * static_cast<float>(f);
                if (std::fabs(x - tx) < t.bx + margin && std::fabs(y - ty) < t.by + margin) {
                    n++;
                    break;
                }
            }
        return n;
    }

private:
    struct Seen {
        float x = 0, y = 0;
        uint32_t frame = 0;
    };
    std::vector<Threat> threats_;
    std::array<Seen, 1500> seen_{};
    uint32_t frame_ = 10;
    float swing_ = 0;
};

// Keys of the things followed from frame to frame.
enum Key {
    kAimedKey = 0,
    kRivalKey = 300,
    kArmKey = 310,
    kNexMissileKey = 400,
    kNexShotKey = 410,
    kTentacleKey = 430,
    kTipKey = 450,
    kCoverKey = 460,
    kBombKey = 520,
    kSpokeKey = 730,
    kRingKey = 820,
    kLumArmKey = 910,
    kShardKey = 930,
    kLumLaserKey = 960,
    kDragonKey = 990,
    kBallKey = 1100,
    kPickupKey = 1140,
};

class Pilot {
public:
    void See() {
        map_.Begin();
        // A carrier dives at the ship once complete: one about to aim gets room all round.
        for (int i = 0; i <= 24; i++) {
            const float st = g.pickupState(i), vx = g.pickupVX(i), vy = g.pickupVY(i);
            if (st == 5 && (vx != 0 || vy != 0))
                map_.AddMoving(g.pickupX(i), g.pickupY(i), vx, vy, 360, 360);
            else if (st >= 3 && st <= 5)
                map_.AddMoving(g.pickupX(i), g.pickupY(i), 0, 0, 900, 900);
        }
        for (int s = 0; s <= 8; s++)
            for (int i = 0; i <= 32; i++)
                if (g.aimedShotVX(i, s) != 0 || g.aimedShotVY(i, s) != 0)
                    map_.Add(kAimedKey + s * 33 + i, g.aimedShotX(i, s), g.aimedShotY(i, s), 120, 120);
        SeeDragon();
        if (g.bossRushActive) SeeOpponent();
    }

    // A pickup the ship should not take (a weapon it does not want).
    void Avoid(int i) { map_.Add(kPickupKey + i, g.pickupX(i) - 60, g.pickupY(i), 420, 420); }

    // Where the ship goes this frame: the safe point nearest the wanted one.
    void Steer(float wx, float wy, float& outX, float& outY) {
        float bestX = wx, bestY = wy, bestCost = 1e30f;
        int bestHits = 1 << 20;
        auto consider = [&](float x, float y) {
            x = std::clamp(x, 60.0f, xMax_);
            y = std::clamp(y, yMin_, yMax_);
            int hits = map_.Hits(x, y, 2, 90);
            if (probe && probe(x, y)) hits++;
            const float cost = std::fabs(x - wx) + std::fabs(y - wy);
            if (hits < bestHits || (hits == bestHits && cost < bestCost)) {
                bestHits = hits;
                bestCost = cost;
                bestX = x;
                bestY = y;
            }
        };
        consider(wx, wy);
        if (bestHits > 0) {
            for (float r : {150.0f, 300.0f, 500.0f, 800.0f, 1200.0f, 1800.0f, 2600.0f, 3600.0f, 5000.0f})
                for (int a = 0; a < 16; a++) {
                    const float t = static_cast<float>(a) * 3.14159f / 8;
                    consider(wx + r * std::cos(t), wy + r * std::sin(t));
                    consider(g.playerX + r * std::cos(t), g.playerY + r * std::sin(t));
                }
        }
        // A pixel's wiggle keeps the trail, and so the options, lined up behind the ship.
        if (bestX == lastX_ && bestY == lastY_) bestX += (frame_ % 2 == 0) ? 15.0f : -15.0f;
        lastX_ = bestX;
        lastY_ = bestY;
        frame_++;
        outX = bestX;
        outY = bestY;
    }

    // Where the ship may go: the band between floor and ceiling, and how far right.
    void Limit(float top, float bottom, float right) {
        yMin_ = top;
        yMax_ = bottom;
        xMax_ = right;
    }
    // A test the map cannot make (the crab's legs): true where the ship would be hit.
    std::function<bool(float, float)> probe;

private:
    void SeeDragon() {  // the rush has one dragon, in slot 0
        const int s = 0, key = kDragonKey;
        if (g.dragonSpeed(s) < 3000) {
            if (g.dragonHp(s) > 0) {
                map_.Add(key, g.dragonX(0, s), g.dragonY(0, s), 480, 480);
                for (int n = 1; n <= 96; n++) map_.Add(key + n, g.dragonX(n, s), g.dragonY(n, s), 240, 240);
            }
            for (int e = 97; e <= 101; e++) map_.Add(key + e, g.dragonX(e, s), g.dragonY(e, s), 128, 128);
        }
    }

    void SeeOpponent() {
        const int16_t k = Kind();
        const bool alive = g.rivalDeathTimer == -1;
        const bool solid = !(k == kArvelin || k == kMordayne || k == kHexavond || k == kLumidrax ||
                             (k == kVantrox && g.vantroxTransform < 30));
        if (alive && solid) map_.Add(kRivalKey, g.rivalX, g.rivalY, 240, 240);
        if (alive) {
            switch (k) {
                case kVantrox: SeeVantrox(); break;
                case kSpindrak: SeeSpindrak(); break;
                case kBrummok: SeeBrummok(); break;
                case kNex: SeeNex(); break;
                case kMiredox: SeeMiredoxCover(); break;
                case kHexavond: SeeHexavond(); break;
                case kLumidrax: SeeLumidrax(); break;
                default: break;
            }
        }
        SeeProjectiles();
    }

    void SeeVantrox() {
        // Its bolts leave the emitters without warning and are tested there at once.
        if (g.vantroxTransform < 40) return;
        for (const auto& e : {std::array<float, 2>{-400, 530}, {-800, 230}, {-800, -210}, {-400, -530}})
            map_.AddMoving(g.rivalX + e[0], g.rivalY + e[1], 0, 0, 240, 120);
    }

    void SeeSpindrak() {
        map_.SetSwing(0.4f);
        const int L = std::clamp<int>(g.spindrakArmLength, 0, 20);
        for (int i = 0; i <= 3; i++)
            for (int m = 0; m < L; m++) {
                // The tips fire aimed shots that may reach the ship in the frame they leave.
                const ChainSegment& p = g.spindrakArmSegments(i * L + m);
                const float box = m == L - 1 ? 360.0f : 300.0f;
                map_.Add(kArmKey + i * 20 + m, p.endX - 240, p.endY, box, box);
            }
        map_.SetSwing(0);
    }

    void SeeBrummok() {
        map_.SetSwing(0.4f);
        const int tentacles = g.brummokEyeCycle >= 80 ? 2 : 1;
        for (int p = 0; p < tentacles; p++)
            for (int q = 0; q <= 9; q++) {
                const ChainSegment& s = g.brummokTentacleSegments(10 * p + q);
                map_.Add(kTentacleKey + 10 * p + q, s.endX + 1080, s.endY + 330, 240, 240);
            }
        map_.SetSwing(0);
    }

    void SeeNex() {
        if (g.nexShield != 0 && g.rivalHp >= RivalStartHp() / 2)
            map_.AddBox(g.rivalX - 1320, g.rivalX - 840, g.rivalY - 480, g.rivalY + 480);
        const int16_t st = g.laserState(11);
        if (st >= 1 && st <= 3)
            map_.AddBox(g.laserFrontX(11) - 1040, g.laserRearX(11) + 240, g.rivalY - 660, g.rivalY + 660);
        if (st >= 5)  // charging: the beam comes along its row
            map_.AddBox(g.rivalX - 2400, g.rivalX, g.rivalY - 660, g.rivalY + 660);
    }

    void SeeMiredoxCover() {
        const int n = std::clamp<int>(g.miredoxRayPoints, 0, 4);
        int key = kCoverKey;
        for (int first : {1, 16, 31})
            for (int i = first; i <= first + 5; i++)
                for (int q = 1; q < n; q++) {
                    const ChainSegment& p = g.miredoxRays(i * n + q);
                    map_.Add(key++, p.endX, p.endY, 180, 180);
                }
    }

    void SeeHexavond() {
        const int count = 30 * std::clamp<int>(g.hexavondSpokePoints, 0, 3);
        for (int j = 0; j < count; j++)
            map_.Add(kSpokeKey + j, g.hexavondSpokes(j).endX, g.hexavondSpokes(j).endY, 240, 240);
    }

    void SeeLumidrax() {
        // Its lasers leave 1480 twips ahead of it, above and below its middle.
        for (float dy : {-270.0f, 210.0f})
            for (float ahead : {1480.0f, 1880.0f})
                map_.AddMoving(g.lumidraxX - ahead, g.lumidraxY + dy, -400, 0, 240, 120);
        map_.SetSwing(0.4f);
        for (int arm = 0; arm <= 1; arm++) {
            const int n = std::clamp<int>(g.lumidraxArmJoints(arm), 1, 10);
            for (int m = 1; m < n; m++) {
                const ChainSegment& s = g.lumidraxArmSegments(arm * n + m);
                map_.Add(kLumArmKey + arm * 10 + m, s.endX - 40, s.endY - 26, 240, 240);
            }
        }
        map_.SetSwing(0);
    }

    bool InField(float x, float y) const { return x > 0 && x < g.fieldWidth && y > 0 && y < g.fieldHeight; }

    // What flies on after its carrier: bolts, tip shots, missiles, shots,
    // bombs, rings, shards, lasers and blue balls.
    void SeeProjectiles() {
        for (int v = 0; v <= 1; v++)
            for (int j = 0; j <= 3; j++)
                if (g.vantroxLaserX(j, v) > 0 && g.vantroxLaserX(j, v) < g.fieldWidth)
                    map_.AddMoving(g.vantroxLaserX(j, v), g.vantroxLaserY(j, v), -g.laserBoltSpeed, 0, 240, 120);
        for (int j = 0; j <= 1; j++)
            for (int i = 0; i <= 4; i++)
                if (InField(g.brummokTipShotX(i, j), g.brummokTipShotY(i, j)))
                    map_.Add(kTipKey + 5 * j + i, g.brummokTipShotX(i, j), g.brummokTipShotY(i, j), 240, 240);
        for (int i = 0; i <= 4; i++)
            if (g.nexMissileVX(i) != 0 || g.nexMissileVY(i) != 0)
                map_.Add(kNexMissileKey + i, g.nexMissileX(i), g.nexMissileY(i), 240, 240);
        for (int i = 0; i <= 16; i++)
            if (g.nexShotBounces(i) != 0) map_.Add(kNexShotKey + i, g.nexShotX(i), g.nexShotY(i), 240, 240);
        for (int set = 0; set <= 1; set++)
            for (int j = 0; j <= 100; j++) {
                const float x = g.miredoxBombX(j, set), y = g.miredoxBombY(j, set);
                if (x >= 0 && x <= g.fieldWidth && y > 0 && y < g.fieldHeight)
                    map_.Add(kBombKey + set * 101 + j, x, y, 240, 240);
            }
        if (g.ogrumHeadsOn) {
            const int heads = std::min(2 * g.ogrumLevel - 1, 8), rings = std::min(2 * g.ogrumLevel, 8);
            for (int h = 0; h <= heads; h++) {
                if (g.ogrumHp(h) > 0 && g.ogrumX(h) < g.fieldWidth) {  // the whole head, jaw and all
                    const float y = h % 2 == 0 ? g.ogrumY(h) : g.fieldHeight - g.ogrumY(h);
                    const float top = h % 2 == 0 ? y - 1400 : y - 1600, bottom = h % 2 == 0 ? y + 1600 : y + 1400;
                    map_.AddBox(g.ogrumX(h) - 1000, g.ogrumX(h) + 1000, top, bottom);
                }
                for (int r = 0; r <= rings; r++)
                    if (g.ringVX(r, h) != 0 || g.ringVY(r, h) != 0)
                        map_.Add(kRingKey + h * 9 + r, g.ringX(r, h), g.ringY(r, h), 240, 240);
            }
        }
        for (int arm = 0; arm <= 1; arm++)
            for (int i = 0; i <= 10; i++)
                if (InField(g.lumidraxShardX(arm, i), g.lumidraxShardY(arm, i)))  // it also kills 480 ahead of the ship
                    map_.Add(kShardKey + arm * 11 + i, g.lumidraxShardX(arm, i) - 240, g.lumidraxShardY(arm, i), 480,
                             240);
        for (int r = 0; r <= 1; r++)
            for (int i = 0; i <= 10; i++)
                if (g.lumidraxLaserX(r, i) > 0 && g.lumidraxLaserX(r, i) < g.fieldWidth)
                    map_.Add(kLumLaserKey + r * 11 + i, g.lumidraxLaserX(r, i), g.lumidraxLaserY(r, i), 240, 120);
        for (int j = 0; j <= 32; j++)
            if (g.ballBounces(j) != 0) map_.Add(kBallKey + j, g.ballX(j), g.ballY(j), 240, 240);
    }

    ThreatMap map_;
    float yMin_ = 300, yMax_ = 8310, xMax_ = 11700;
    float lastX_ = -1, lastY_ = -1;
    uint32_t frame_ = 0;
};

// What a pickup at height y gives: 0 string laser, 1 ripple, 2 missiles, 3 an option.
inline int Reward(float y) {
    const int32_t n = RoundI(y);
    return n % 2 != 0 ? 3 : (n % 6) / 2;
}

inline bool Wanted(int reward) {
    switch (reward) {
        case 3: return g.optionCount < 4;
        case 1: return g.weapon1Type != 1;
        case 2: return !g.missilesEnabled;
        default: return false;
    }
}

// Whether the ship's weapons can wear the opponent down now.
inline bool Vulnerable(int16_t k) {
    if (g.hatchState >= 0 && g.hatchState <= 2) return false;
    switch (k) {
        case kVantrox: return g.vantroxTransform >= 40 && g.rivalCoreLevel == 15;
        case kBrummok: return g.brummokEyeCycle >= 150 && g.rivalCoreLevel == 15;
        case kNex:
        case kSpindrak:
        case kMiredox: return g.rivalCoreLevel == 15 && g.rivalPhase != 0;
        default: return true;
    }
}

// Per entry of the round: the frames it took and the damage the ship's
// weapons dealt against the HP it had.
struct EntryLog {
    int16_t index = -1, kind = -1;
    int startFrame = 0, frames = 0, hp = 0, dealt = 0, deaths = 0;
};

// The player: where it wants the ship each frame, and its log of the round.
class RushPlayer {
public:
    // The pointer's place for the next frame, in playfield twips.
    void Aim(float& x, float& y) {
        pilot.See();
        float wx, wy;
        Want(wx, wy);
        const bool keepLeft = g.bossRushActive && g.rushPickupStock == 0 && (Kind() == kNex || Kind() == kVantrox);
        // NEX mkII charges, and VANTROX hunts, a ship right of two thirds of the width.
        const float right = keepLeft ? g.fieldWidth * 2 / 3 - 300 : g.fieldWidth - 300;
        if (g.crabActive)
            pilot.Limit(g.corridorMargin - g.stageShift + 60, g.fieldHeight - g.corridorMargin + g.stageShift - 60,
                        right);
        else
            pilot.Limit(300, g.fieldHeight - 300, right);
        pilot.probe = g.bossRushActive ? nullptr : std::function<bool(float, float)>(CrabTouches);
        pilot.Steer(wx, wy, x, y);
        prevRivalX = g.rivalX;
        prevRivalY = g.rivalY;
        prevHeadX = g.dragonX(0, 0);
        prevHeadY = g.dragonY(0, 0);
    }

    // Before each frame, from what the last one left: the entry's frames, the
    // damage dealt to it and the ship's deaths.
    void Track(int frame) {
        const int16_t index = g.bossRushActive ? g.bossRushIndex : kCrabFinale;
        if (log.empty() || log.back().index != index) {
            Finish(frame);
            EntryLog e;
            e.index = index;
            e.kind = g.bossRushActive ? Kind() : -1;
            e.startFrame = frame;
            log.push_back(e);
            lastHp = -1;
        }
        EntryLog& e = log.back();
        const int hp = HpOfEntry();
        if (lastHp >= 0 && hp < lastHp) e.dealt += lastHp - hp;
        if (hp > lastHp) e.hp = std::max(e.hp, hp);  // a waiting opponent's HP follows the options
        lastHp = hp;
        if (g.playerDeathTimer >= 0 && lastDeath < 0) e.deaths++;
        lastDeath = g.playerDeathTimer;
    }
    // The round is over: the last entry's frames.
    void Finish(int frame) {
        if (!log.empty()) log.back().frames = frame - log.back().startFrame;
    }

    std::string Summary(int clock) const {
        std::string s;
        char line[160];
        for (const EntryLog& e : log) {
            std::snprintf(line, sizeof line, "entry %d (kind %d): %d frames from frame %d, dealt %d of %d HP, %d deaths\n",
                          e.index, e.kind, e.frames, e.startFrame, e.dealt, e.hp, e.deaths);
            s += line;
        }
        std::snprintf(line, sizeof line, "clock %d, misses %d\n", clock, g.missCount);
        return s + line;
    }

    // The HP the ship's weapons wear down in the current entry.
    static int HpOfEntry() {
        if (!g.bossRushActive) return std::max<int>(g.crabHp(0), 0);
        int hp = 0;
        switch (Kind()) {
            case kArvelin: return std::max<int>(g.dragonHp(0), 0);
            case kMordayne:
                for (int c = 0; c < g.fortressCoreCount && 960 + 1920 * c <= g.fieldHeight; c++)
                    hp += static_cast<int>(std::max(0.0f, g.fortressCoreHp(c)));
                return hp;
            case kHexavond:
                for (int h = 0; h <= 7; h++) hp += std::max<int>(g.ogrumHp(h), 0);
                return hp;
            default: return std::max<int>(g.rivalHp, 0);
        }
    }

    std::vector<EntryLog> log;
    // Leaves HEXAVOND's last two stone heads alone until HEXAVOND itself has
    // come into view (for a picture of it fighting).
    bool spareLastHeads = false;

private:
    // Where the player wants the ship this frame.
    void Want(float& wx, float& wy) {
        wx = 1500;
        wy = g.fieldHeight / 2;
        if (!g.bossRushActive) {
            WantCrab(wx, wy);
            return;
        }
        // Pickups first: the nearest wanted one; the others are kept away from.
        int best = -1;
        float bestD = 1e30f;
        for (int i = 0; i <= 24; i++) {
            if (g.pickupState(i) < 10) continue;
            if (!Wanted(Reward(g.pickupY(i)))) {
                pilot.Avoid(i);
                continue;
            }
            const float d = std::fabs(g.pickupX(i) - g.playerX) + std::fabs(g.pickupY(i) - g.playerY);
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        if (best >= 0 && (g.rushPickupStock > 0 || bestD < 4000)) {
            wx = g.pickupX(best) - 120;
            wy = g.pickupY(best);
            return;
        }
        // Carriers: level with the nearest one, from its left.
        best = -1;
        bestD = 1e30f;
        for (int i = 0; i <= 24; i++) {
            if (g.pickupState(i) < 3 || g.pickupState(i) > 5) continue;
            const float d = std::fabs(g.pickupX(i) - 1500) + std::fabs(g.pickupY(i) - g.playerY) * 0.5f;
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        if (best >= 0 && (g.rushPickupStock > 0 || Kind() == kVantrox)) {
            wx = std::max(300.0f, g.pickupX(best) - 1800);
            wy = g.pickupY(best);
            return;
        }
        if (g.rushPickupStock == 0) WantOpponent(wx, wy);
    }

    // Close up, the missiles meet a body on the frame they leave the ship and
    // the ripples before they spread: the ship keeps just outside the
    // opponent's reach, level with it, where it will be next frame.
    void WantOpponent(float& wx, float& wy) {
        const float H = g.fieldHeight;
        const int16_t k = Kind();
        wy = H / 2;
        wx = 2500;
        if (g.rivalDeathTimer != -1) return;
        const float rx = g.rivalX + (g.rivalX - prevRivalX), ry = g.rivalY + (g.rivalY - prevRivalY);
        if (!Vulnerable(k)) {  // no point in closing in yet
            wx = std::min(rx - 2500, g.fieldWidth * 0.6f);
            wy = ry;
            return;
        }
        switch (k) {
            case kArvelin:  // head on, the ship backing away as it comes
                if (g.dragonHp(0) > 0) {
                    const float hx = g.dragonX(0, 0), hy = g.dragonY(0, 0);
                    wx = hx + (hx - prevHeadX) - 700;
                    wy = hy + (hy - prevHeadY);
                }
                break;
            case kMordayne: {
                // The weakest live core's row, against the wall: the missiles
                // climb or crawl the wall into it.
                const float m = static_cast<float>(VbMod(g.fieldHeight, 1920)) / 2;
                int best = -1;
                for (int c = 0; c < g.fortressCoreCount && 960 + 1920 * c <= g.fieldHeight; c++)
                    if (g.fortressCoreHp(c) > 0 && (best < 0 || g.fortressCoreHp(c) < g.fortressCoreHp(best))) best = c;
                wx = g.fieldWidth - 1920 - 300;
                if (best >= 0) wy = 960 + 1920 * static_cast<float>(best) + m;
                break;
            }
            case kHexavond: {
                // Its stone heads: level with the mouth of the nearest one ahead;
                // only a hit there, while it is open, wears a head down.
                int best = -1, count = 0;
                const int heads = std::min(2 * g.ogrumLevel - 1, 7);
                for (int h = 0; h <= 7; h++) count += g.ogrumHp(h) > 0;
                if (spareLastHeads && count <= 2 && g.rivalX < 0) {
                    // Out of their rows, and as far from their columns as the field allows.
                    float far = -1;
                    for (float x : {1500.0f, g.fieldWidth / 2, g.fieldWidth - 1500}) {
                        float nearest = 1e9f;
                        for (int h = 0; h <= 7; h++)
                            if (g.ogrumHp(h) > 0) nearest = std::min(nearest, std::fabs(g.ogrumX(h) - x));
                        if (nearest > far) {
                            far = nearest;
                            wx = x;
                        }
                    }
                    break;
                }
                for (int h = 0; h <= heads; h++) {
                    if (g.ogrumHp(h) <= 0 || g.ogrumX(h) > g.fieldWidth - 300 || g.ogrumX(h) < 1500) continue;
                    if (best < 0 || g.ogrumX(h) < g.ogrumX(best)) best = h;
                }
                if (best < 0) break;
                wx = g.ogrumX(best) - 1500;
                wy = best % 2 == 0 ? g.ogrumY(best) + 300 : g.fieldHeight - g.ogrumY(best) - 300;
                break;
            }
            case kLumidrax:
                // Level with its core, between its lasers' rows. The core's open
                // strip, left of the body's middle, narrows as the HP pegs go
                // out: the ship keeps where its ripples' steps of 400 land in it.
                // It follows the ship's height, so the ship does not follow it far.
                wx = rx - 1640;
                wy = std::clamp(ry - 30, 1500.0f, H - 1500);
                break;
            case kVantrox:
                // It comes level with the ship and may charge at once; further
                // out its bolts leave their emitters beside the ship.
                wx = rx - (g.rivalPhase == 1 ? 1200.0f : 360.0f);
                wy = std::clamp(ry, 1500.0f, H - 1500);
                break;
            case kSpindrak:  // inside the ring its arms' roots turn on
                wx = rx - 320;
                wy = ry;
                break;
            default:
                wx = rx - 360;
                wy = ry;
                break;
        }
    }

    // Beside the crab's core, between its plates, nothing of it reaches the
    // ship, and the missiles meet the core on their first step.
    static void WantCrab(float& wx, float& wy) {
        wx = g.crabX(0) + 2 * static_cast<float>(g.crabSpeed(0)) - 330;
        wy = g.fieldHeight / 2 + g.crabBob(0);
    }

    // Whether the crab, one step on, would touch a ship at (x, y): its own
    // hit test (no damage, no drawing) as the player sees its legs.
    static bool CrabTouches(float x, float y) {
        if (!g.crabPending || g.crabHp(0) <= 0) return false;
        const float v = g.crabSpeed(0);
        if (std::fabs(x - g.crabX(0)) > 4000) return false;
        for (const auto& d : {std::array<float, 2>{0, 0}, {90, 0}, {-90, 0}, {0, 90}, {0, -90}})
            if (UpdateCrab(0, x - v + d[0], y + d[1], -1, 0)) return true;
        return false;
    }

    Pilot pilot;
    int lastHp = -1;
    int16_t lastDeath = -1;
    float prevRivalX = 0, prevRivalY = 0, prevHeadX = 0, prevHeadY = 0;
};

}  // namespace rush_pilot
