#pragma once

namespace soundgen {

// A tone generator whose frequency may change every sample (glides, vibrato); the square and
// the saw are band-limited so high notes do not alias into a harsh fizz.
class Oscillator {
public:
    enum class Shape { Sine, Triangle, Square, Saw };

    // `pulseWidth` is the square's duty cycle; `phase` (0..1) where the cycle starts.
    explicit Oscillator(Shape shape, double pulseWidth = 0.5, double phase = 0.0);

    // The next sample, in -1..1, at `frequency` Hz.
    double Next(double frequency);

private:
    // The correction that rounds off a jump of the waveform at phase 0 (PolyBLEP).
    static double Blep(double t, double step);

    Shape shape_;
    double pulseWidth_;
    double phase_;
};

} // namespace soundgen
