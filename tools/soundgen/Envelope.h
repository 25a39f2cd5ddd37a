#pragma once

namespace soundgen {

// An attack-decay-sustain-release loudness curve, read as a function of the time since the
// note began, so a note can be rendered in any order.
class Envelope {
public:
    // Times in seconds; `decay` and `release` are the time constants of exponential falls,
    // `sustain` the level held while the note is down.
    Envelope(double attack, double decay, double sustain, double release);

    // The loudness, 0..1, `t` seconds into a note held down for `gate` seconds.
    double At(double t, double gate) const;
    // How long a note held `gate` seconds sounds until its release has fallen 60 dB.
    double Length(double gate) const;

private:
    double Held(double t) const;

    double attack_;
    double decay_;
    double sustain_;
    double release_;
};

} // namespace soundgen
