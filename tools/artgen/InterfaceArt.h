#pragma once

#include "Artwork.h"
#include "Color.h"

#include <string>

namespace artgen {

// The interface kit: window frames, panels and buttons that stretch nine-sliced (their
// borders are in the metadata), tabs, bars, the level plate, arrows, stars, ribbons and the
// small glyphs of the head-up display. Deep indigo panels with gold trim throughout.
class InterfaceArt {
public:
    static constexpr double PIXELS_PER_UNIT = 100.0;

    static Artwork WindowFrame();
    static Artwork Panel();
    static Artwork PanelInset();
    static Artwork Button(std::string name, Color color);
    static Artwork ButtonRound();
    static Artwork ButtonClose();
    static Artwork Tab(bool active);
    static Artwork ProgressBarBackground();
    static Artwork ProgressBarFill(std::string name, Color color);
    static Artwork LevelPanel();
    static Artwork CurrencyPlate();
    static Artwork Arrow(bool forward);
    static Artwork MarkerPulse();
    static Artwork Star(bool full);
    static Artwork TutorialArrow();
    static Artwork Ribbon();
    // Soft white light: a round spot for highlights and a fan of rays behind prizes.
    static Artwork Spotlight();
    static Artwork LightRays();
};

} // namespace artgen
