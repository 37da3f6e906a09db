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
