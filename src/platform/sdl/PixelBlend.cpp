#include "platform/sdl/PixelBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

#if defined(__x86_64__)
// Two pixels widened to 16-bit channels, blended by the rule of PixelBlend::One but for its
// clear and opaque cases.
__m128i Mixed(__m128i from, __m128i onto) {
    // Each pixel's alpha in all four of its channels.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(from, _MM_SHUFFLE(3, 3, 3, 3)),
                                              _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i alphaChannel = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const __m128i weighted =
        _mm_srli_epi16(_mm_mullo_epi16(from, _mm_or_si128(alpha, alphaChannel)), 8);
    const __m128i below =
        _mm_srli_epi16(_mm_mullo_epi16(onto, _mm_xor_si128(alpha, _mm_set1_epi16(0xFF))), 8);
    return _mm_add_epi16(weighted, below);
}

// Four pixels.
__m128i Four(__m128i from, __m128i onto) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i mixed =
        _mm_packus_epi16(Mixed(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(onto, zero)),
                         Mixed(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(onto, zero)));
    const __m128i alpha = _mm_srli_epi32(from, 24);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(0xFF));
    const __m128i kept = _mm_or_si128(_mm_and_si128(clear, onto), _mm_and_si128(opaque, from));
    return _mm_or_si128(kept, _mm_andnot_si128(_mm_or_si128(clear, opaque), mixed));
}

// The same as Mixed and Four for twice as many pixels at once, where the processor has AVX2.
__attribute__((target("avx2"))) __m256i MixedWide(__m256i from, __m256i onto) {
    const __m256i alpha = _mm256_shufflehi_epi16(
        _mm256_shufflelo_epi16(from, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i alphaChannel =
        _mm256_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const __m256i weighted =
        _mm256_srli_epi16(_mm256_mullo_epi16(from, _mm256_or_si256(alpha, alphaChannel)), 8);
    const __m256i below = _mm256_srli_epi16(
        _mm256_mullo_epi16(onto, _mm256_xor_si256(alpha, _mm256_set1_epi16(0xFF))), 8);
    return _mm256_add_epi16(weighted, below);
}

__attribute__((target("avx2"))) __m256i Eight(__m256i from, __m256i onto) {
    const __m256i zero = _mm256_setzero_si256();
    // Unpacking and packing again within each half leaves the pixels in their places.
    const __m256i mixed = _mm256_packus_epi16(
        MixedWide(_mm256_unpacklo_epi8(from, zero), _mm256_unpacklo_epi8(onto, zero)),
        MixedWide(_mm256_unpackhi_epi8(from, zero), _mm256_unpackhi_epi8(onto, zero)));
    const __m256i alpha = _mm256_srli_epi32(from, 24);
    const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
    const __m256i opaque = _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(0xFF));
    const __m256i kept =
        _mm256_or_si256(_mm256_and_si256(clear, onto), _mm256_and_si256(opaque, from));
    return _mm256_or_si256(kept, _mm256_andnot_si256(_mm256_or_si256(clear, opaque), mixed));
}

// Four pixels with their alpha weighted by `fade` (in each 32-bit lane).
__m128i WithFade(__m128i from, __m128i fade) {
    // alpha * fade fits in 16 bits; x / 255 rounded down is (x + 1 + (x >> 8)) >> 8 there.
    const __m128i weighted = _mm_mullo_epi16(_mm_srli_epi32(from, 24), fade);
    const __m128i alpha = _mm_srli_epi32(
        _mm_add_epi32(_mm_add_epi32(weighted, _mm_set1_epi32(1)), _mm_srli_epi32(weighted, 8)), 8);
    return _mm_or_si128(_mm_and_si128(from, _mm_set1_epi32(0xFFFFFF)), _mm_slli_epi32(alpha, 24));
}

__attribute__((target("avx2"))) __m256i WithFadeWide(__m256i from, __m256i fade) {
    const __m256i weighted = _mm256_mullo_epi16(_mm256_srli_epi32(from, 24), fade);
    const __m256i alpha =
        _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(weighted, _mm256_set1_epi32(1)),
                                           _mm256_srli_epi32(weighted, 8)),
                          8);
    return _mm256_or_si256(_mm256_and_si256(from, _mm256_set1_epi32(0xFFFFFF)),
                           _mm256_slli_epi32(alpha, 24));
}

// Blends the first pixels of a row eight at a time, their alpha weighted by `fade`; returns
// how many it did.
__attribute__((target("avx2"))) int RowWide(const std::uint32_t* from, std::uint32_t* onto,
                                            int count, std::uint32_t fade) {
    const __m256i weight = _mm256_set1_epi32(int(fade));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        if (fade < 255) {
            source = WithFadeWide(source, weight);
        }
        auto* const target = reinterpret_cast<__m256i*>(onto + i);
        _mm256_storeu_si256(target, Eight(source, _mm256_loadu_si256(target)));
    }
    return i;
}

const bool WIDE = __builtin_cpu_supports("avx2");

// Runs `four` (taking the four source pixels and the four below) over the pixels from
// `first` on; the last few go through scratch rows, so that they take the same arithmetic.
template <typename Four>
void InFours(const std::uint32_t* from, std::uint32_t* onto, int first, int count,
             const Four& four) {
    int i = first;
    for (; i + 4 <= count; i += 4) {
        auto* const target = reinterpret_cast<__m128i*>(onto + i);
        _mm_storeu_si128(target, four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)),
                                      _mm_loadu_si128(target)));
    }
    if (i < count) {
        std::uint32_t source[4]{}, below[4]{};
        const std::size_t bytes = std::size_t(count - i) * 4;
        std::memcpy(source, from + i, bytes);
        std::memcpy(below, onto + i, bytes);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(below),
                         four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(below))));
        std::memcpy(onto + i, below, bytes);
    }
}
#endif

} // namespace

std::uint32_t PixelBlend::One(std::uint32_t from, std::uint32_t onto) {
    const std::uint32_t alpha = from >> 24;
    if (alpha == 0) {
        return onto;
    }
    if (alpha == 0xFF) {
        return from;
    }
    std::uint32_t blended = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t weight = shift == 24 ? 0xFF : alpha;
        // At most 254: the two weights add up to less than 256.
        const std::uint32_t channel =
            ((from >> shift & 0xFF) * weight >> 8) + ((onto >> shift & 0xFF) * (0xFF - alpha) >> 8);
        blended |= channel << shift;
    }
    return blended;
}

void PixelBlend::Row(const std::uint32_t* from, std::uint32_t* onto, int count) {
    Faded(from, onto, count, 255);
}

void PixelBlend::Faded(const std::uint32_t* from, std::uint32_t* onto, int count,
                       std::uint32_t fade) {
#if defined(__x86_64__)
    const int first = WIDE ? RowWide(from, onto, count, fade) : 0;
    const __m128i weight = _mm_set1_epi32(int(fade));
    InFours(from, onto, first, count, [&](__m128i source, __m128i below) {
        return Four(fade < 255 ? WithFade(source, weight) : source, below);
    });
#else
    for (int i = 0; i < count; ++i) {
        const std::uint32_t alpha = (from[i] >> 24) * fade / 255;
        onto[i] = One(alpha << 24 | (from[i] & 0xFFFFFFu), onto[i]);
    }
#endif
}

void PixelBlend::Fill(std::uint32_t color, std::uint32_t* onto, int count) {
#if defined(__x86_64__)
    const __m128i source = _mm_set1_epi32(int(color));
    InFours(onto, onto, 0, count, [&](__m128i, __m128i below) { return Four(source, below); });
#else
    for (int i = 0; i < count; ++i) {
        onto[i] = One(color, onto[i]);
    }
#endif
}

void PixelBlend::Add(const std::uint32_t* from, std::uint32_t* onto, int count) {
#if defined(__x86_64__)
    InFours(from, onto, 0, count,
            [](__m128i source, __m128i below) { return _mm_adds_epu8(source, below); });
#else
    for (int i = 0; i < count; ++i) {
        std::uint32_t sum = onto[i] & 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            sum |= std::min(0xFFu, (from[i] >> shift & 0xFFu) + (onto[i] >> shift & 0xFFu))
                   << shift;
        }
        onto[i] = sum;
    }
#endif
}

} // namespace platform
