#pragma once

namespace shell {

// The start screen's layout in twips, computed once from the main window's inner size (W × H) at load.
class StartScreenLayout {
public:
    struct Rect {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
    };
    // What the layout needs besides W and H: the pictures' sizes and the height of the version caption in
    // the start screen's own font.
    struct Inputs {
        double innerWidth = 0;
        double innerHeight = 0;
        double logoAspect = 1;    // width / height of the logo
        double diagramWidth = 0;  // twips
        double diagramHeight = 0; // twips
        double versionTextHeight = 0;
    };

    // Design sizes that the layout keeps (twips).
    static constexpr double kHeaderHeight = 1710;
    static constexpr double kTitleWidth = 8130;
    static constexpr double kTitleHeight = 765;
    static constexpr double kSubtitleWidth = 180;
    static constexpr double kSubtitleHeight = 765;
    static constexpr double kVersionWidth = 3825;
    static constexpr double kVersionHeight = 405;
    static constexpr double kBarHeight = 345;

    static StartScreenLayout compute(const Inputs& in);

    Rect fraKOPF;
    Rect imgKESL; // relative to fraKOPF
    Rect lblTITEL;
    Rect lblUNTERTITEL;
    Rect imgDIA;
    Rect lblVERSION;
    Rect pgbBERECHNEN;
};

} // namespace shell
