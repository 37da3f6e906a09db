// The window's hidden pictures: the sprite sheets embedded by the build,
// the scratch pictures of the sprite copy, the zoom picture and the logo.
#pragma once
#include "platform/surface.h"

enum Sheet : int {
    kImage1,     // dragons 0..39, explosion 40..47
    kImgbr,      // fireballs
    kImgav,      // ARVELIN ship
    kImgav1,     // ARVELIN, alternative look
    kImgrb,      // MORDAYNE ship
    kImgav3,     // MORDAYNE, alternative look
    kImgrp,      // ripple
    kImgst,      // shot
    kImghx,      // HEXAVOND body
    kImgbka,     // BRUMMOK tentacle root
    kImggrfont,  // bitmap font: 0 the shared mask, 1..6 colour sheets
    kPicttl,     // title logo: 0 picture, 1 mask
    kImgnullico, // blank pointer
    kImgnx,      // NEX mkII body: 0 picture, 1 mask
    kImgsp,      // SPINDRAK body
    kImgbk,      // BRUMMOK body
    kImgmx,      // MIREDOX body
    kImgspp,     // arm stubs: 0 the shared mask, 1 SPINDRAK, 2 MIREDOX
    kImgvxs,     // VANTROX small form
    kImgvx,      // VANTROX body (also the battleships of the SPACE WAR backdrop)
    kImgvxp,     // VANTROX barrier plate
    kImgnxc,     // cores: 0 the mask, 1..5 levels, 6..9 MIREDOX levels 2..5
    kImgnxm,     // NEX mkII shield: 0 closed, 2 half open, 4 nearly open, 6 broken; masks next
    kImgnxcr,    // NEX mkII bouncing shot: 0 picture, 1 mask
    kImgas,      // asteroids of the ASTEROID BELT backdrop
    kImgyo,      // boss hatch: mask at 2k, picture at 2k + 1
    kImged,      // the ending: 0 planet mask, 1 planet, 2 mothership mask, 3 mothership
    kImgbg,      // fire sea floor band
    kImgbgu,     // fire sea ceiling band
    kImgfi,      // prominence
    kImgtm,      // aimed enemy shot
    kImgzb,      // rush carrier materialising: mask 2s - 2, picture 2s - 1 for states 1 to 5
    kImgit,      // rush weapon pickups: mask 3r, pictures 3r + 1 and 3r + 2 (two blink frames)
    kImgwa,      // shutter rail: 1 picture, 0 mask
    kImgba,      // shutter blocks: 1 first, 2 middle (mask 0), 4 last (mask 3)
    kImgvr,      // fortress: wall tiles, end caps, beam, armour tick
    kImgcr,      // crab body: 0 picture, 1 mask
    kImgcrw,     // crab corridor wall panel: 0 picture, 1 mask
    kImgcr0,     // crab leg segment, planted: picture 2f, mask 2f + 1 by angle frame f
    kImgcr1,     // crab leg segment, lifted
    kImgcr2,     // crab leg segment, at the swing
    kImgcrc,     // crab claw
    kImglum,     // LUMIDRAX body: 0 mask, 1 and 2 the two frames
    kImglump,    // LUMIDRAX HP peg: 0 mask, 1 picture
    kImglumcr,   // LUMIDRAX core: 0 the shared mask, 1..6 opening stages
    kImgluma,    // LUMIDRAX arm joints: mask f, picture f + 1, f = 0..16 even
    kImglumb,    // LUMIDRAX arm tips: mask t, picture t + 1, t = 0..8 even
    kImglums,    // LUMIDRAX shards: mask t, picture t + 1, t = 0..8 even
    kImgspa,     // SPINDRAK arm segments: 9 directions, picture 2d, mask 2d + 1
    kImgspn,     // SPINDRAK arm tips: 5 directions, picture 2t, mask 2t + 1
    kImgbkc,     // BRUMMOK claw: pictures 0, 2, 4, 6, 8 (five directions), masks next
    kImgbke,     // BRUMMOK eye: pictures 0, 2, 4, 6 (shutting stages 1..4), 8 open; masks next
    kImgbkt,     // BRUMMOK tip shot: mask at 2g, picture at 2g + 1, g = 0..3
    kImgog,      // stone head: 0 mouth shut, 2 mouth open; masks next
    kImgla,      // string laser tiles: 0 mask of 1, 2; 3, 5 with masks 4, 6
    kImgvm1,     // first medley boss body: 0 picture, 1 mask
    kImgvm1cr,   // first medley boss core: 0 the mask, 1..4 opening
    kImgvm3p,    // medley barrier plates: 0 the 2 x 8 plate, 2 the 4 x 4; masks next
    kImgvm2,     // second medley boss body: 0 picture, 1 mask
    kImgvm2cr,   // second medley boss cores: 0 the mask, 1..4 opening
    kImgvm2p,    // second medley boss wall plate: 0 picture, 1 mask
    kImgvm2fl,   // second medley boss flames: set A 0..7, set B 8..15, picture at 2f
    kImgvm2s,    // second medley boss arm segment: frame f at 2f, mask next
    kImgvm2a,    // second medley boss arm middle piece: frame f at 2f, mask next
    kImgvm2c,    // second medley boss claw: 0 picture, 1 mask
    kImgvm3,     // third medley boss body: 0 picture, 1 mask
    kImgvm3cr,   // third medley boss cores: 0 the mask, 1..5 opening
    kImgvm3a,    // third medley boss arm: 0 picture, 1 mask
    kImgvm3cn,   // third medley boss side piece: frame f at 2f, mask next
    kImgvm3n,    // third medley boss nose: 0 picture, 1 mask
    kImgvm3f,    // third medley boss jaw: 0 picture, 1 mask
    kImgvm4,     // fourth medley boss hull: 0 picture, 1 mask
    kImgvm4s,    // fourth medley boss side sections: 0 upper, 2 lower; masks next
    kImgvm4c,    // fourth medley boss arm cannons: 0 arm 0, 2 arm 1; masks next
    kImgvm4p,    // fourth medley boss wall plate: 0 picture, 1 mask
    kSheetCount
};

// Loads every sheet from the embedded resources (name "<sheet>:<index>",
// type "PIC"). A missing picture stays an empty 1 x 1 black surface.
void LoadAllPictures();
// The picture at an index of a sheet; an index beyond the sheet gives an
// empty black surface.
const plat::Surface& Pic(Sheet sheet, int index);
// Replaces a picture (tests use small synthetic sprites).
void SetPic(Sheet sheet, int index, const plat::Surface& s);
const char* SheetName(Sheet sheet);

// Scratch pictures Picture1(0..3) and the zoom picture.
extern plat::Surface picture1[4];
// Counts every change to a sheet or a scratch picture, so that a caller may
// keep what it loaded into a pair while nothing else has changed it.
extern uint32_t pictureChanges;
extern plat::Surface zoompic;
extern bool zoompicVisible;
