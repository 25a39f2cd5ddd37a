#pragma once

#include "Color.h"

#include <cairo.h>

namespace artgen {

// Faces and limbs the creatures share, drawn in one cartoon style: big glossy eyes, open
// mouths with teeth, brows that make a face angry.
class CreatureParts {
public:
    struct Eye {
        double x = 0.0;
        double y = 0.0;
        double radius = 30.0;
        Color iris = Color::Hex(0x3a8fd8);
        Color outline = Color::Hex(0x1c1020);
        double lookX = 0.0; // -1 to 1: where the pupil points
        double lookY = 0.2;
        // An upper lid over the eye: the share of the eye it covers at its low end and its
        // slant (positive lowers the inner, nose side, which reads as angry).
        double lid = 0.0;
        double lidSlant = 0.0;
        bool rightSide = false; // which way the slant goes
        Color lidColor = Color::Hex(0x888888);
        double pupil = 0.55;  // pupil radius as a share of the iris
        bool glowing = false; // a light-filled eye without a sclera
    };

    struct Mouth {
        double x = 0.0;
        double y = 0.0;
        double width = 120.0;
        double height = 50.0;
        double smile = 0.3; // how far the corners rise, as a share of the height
        int teeth = 0;      // small teeth along the top
        bool fangs = true;  // two long fangs
        bool lowerFangs = false;
        Color inside = Color::Hex(0x4a0f22);
        Color outline = Color::Hex(0x1c1020);
    };

    static void DrawEye(cairo_t* cr, const Eye& eye);
    static void DrawMouth(cairo_t* cr, const Mouth& mouth);
    // A thick brow stroke above an eye, tilted down toward the nose.
    static void DrawBrow(cairo_t* cr, double x, double y, double width, double tilt, Color color);
    // A soft pink cheek blush.
    static void DrawBlush(cairo_t* cr, double x, double y, double radius, Color color);
    // A curved horn from a base point, lit like a body.
    static void DrawHorn(cairo_t* cr, double baseX, double baseY, double tipX, double tipY,
                         double width, double bend, Color color);
    // A rounded foot or paw resting on the ground line, with toe lines.
    static void DrawFoot(cairo_t* cr, double x, double groundY, double width, double height,
                         Color color, int toes);
};

} // namespace artgen
