#include "shell/StartScreenLayout.h"

namespace shell {

StartScreenLayout StartScreenLayout::compute(const Inputs& in) {
    const double w = in.innerWidth;
    const double h = in.innerHeight;
    StartScreenLayout l;

    l.fraKOPF.width = 0.98 * w;
    l.fraKOPF.left = (w - l.fraKOPF.width) / 2;
    l.fraKOPF.top = 0;
    l.fraKOPF.height = kHeaderHeight;

    l.imgKESL.height = 0.85 * l.fraKOPF.height;
    l.imgKESL.width = l.imgKESL.height * in.logoAspect;
    l.imgKESL.top = 0.1 * l.fraKOPF.height;
    l.imgKESL.left = l.fraKOPF.width - l.imgKESL.width - l.imgKESL.top / 2;

    l.lblTITEL = {(w - kTitleWidth) / 2, (h - kTitleHeight) / 2.75, kTitleWidth, kTitleHeight};
    l.lblUNTERTITEL = {(w - kSubtitleWidth) / 2, l.lblTITEL.top + 1.15 * kSubtitleHeight, kSubtitleWidth,
                       kSubtitleHeight};

    l.imgDIA.width = in.diagramWidth;
    l.imgDIA.height = in.diagramHeight;
    l.imgDIA.left = w - in.diagramWidth - 1000;
    l.imgDIA.top = h - in.diagramHeight - 1000 + in.versionTextHeight;

    l.lblVERSION = {200, h - 1000, kVersionWidth, kVersionHeight};
    l.pgbBERECHNEN = {200, l.lblVERSION.top - 3 * kBarHeight, w / 4, kBarHeight};
    return l;
}

} // namespace shell
