/*
 * Keeps a running phase, counted in cycles from 0 up to 1, and moves it on by frequency / Rate per
 * sample, so a new frequency bends the pitch without breaking the wave.
 */
#include "soundgen/Oscillator.h"

#include "soundgen/Signal.h"

#include <cmath>
#include <numbers>

namespace soundgen {

Oscillator::Oscillator(Shape shape, double pulseWidth, double phase)
    : shape_(shape), pulseWidth_(pulseWidth), phase_(phase) {}

double Oscillator::Next(double frequency) {
    const double step = frequency / Signal::Rate;
    const double t = phase_;
    double value = 0.0;
    switch (shape_) {
    case Shape::Sine:
        value = std::sin(2.0 * std::numbers::pi * t);
        break;
    case Shape::Triangle:
        value = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
        break;
    case Shape::Square: {
        value = t < pulseWidth_ ? 1.0 : -1.0;
        value += Blep(t, step);
        // Shifts the phase so that the falling edge lies at 0, where Blep expects a jump: with a
        // width of 0.5, t = 0.2 becomes 0.7.
        double fall = t - pulseWidth_;
        if (fall < 0.0) {
            fall += 1.0;
        }
        value -= Blep(fall, step);
        break;
    }
    case Shape::Saw:
        value = 2.0 * t - 1.0 - Blep(t, step);
        break;
    }
    phase_ += step;
    phase_ -= std::floor(phase_);
    return value;
}

// Nonzero only within one step of the jump: it climbs from 0 to 1 before it, then from -1 back to
// 0 after it.
double Oscillator::Blep(double t, double step) {
    if (t < step) {
        const double x = t / step;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - step) {
        const double x = (t - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

} // namespace soundgen
