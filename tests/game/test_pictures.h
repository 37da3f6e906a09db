// Small synthetic pictures, so pixel checks do not depend on the art.
#pragma once
#include "platform/surface.h"
#include "core/pictures.h"

inline plat::Surface Solid(int w, int h, plat::Color c) {
    plat::Surface s;
    s.Resize(w, h);
    s.Clear(c);
    return s;
}

// Every ship frame invisible: black picture, white mask.
inline void BlankShipPictures() {
    for (Sheet s : {kImgav, kImgav1, kImgrb, kImgav3})
        for (int i = 0; i <= 8; i += 2) {
            SetPic(s, i, Solid(25, 16, 0));
            SetPic(s, i + 1, Solid(25, 16, 0xFFFFFF));
        }
}
