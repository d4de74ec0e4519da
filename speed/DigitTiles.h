// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#define ORVANTA_DIGIT_TILES 1

// Sixteen columns by sixteen rows at a time: the cells narrowed to bytes,
// one vector per column, turned into one vector per row, and each row's
// sixteen digits interleaved with commas into 32 bytes of its line.
//
// Pays in BM_SaveMazeText: cell by cell, saving 2000 x 2000 and 5000 x 5000
// takes 1.7 to 1.9 times as long, in a baseline x86-64 build and in an AVX2
// build alike (bench/README.md). Only where the compiler targets SSE2; the
// caller writes cell by cell elsewhere.
class DigitTiles {
  public:
    // Writes the tile of the columns `columns[0..15]` from row `r` on at
    // `at`, the first row's text of the first column.
    void Put(char* at, std::size_t line, const std::int32_t* const* columns, std::int32_t r) {
        // The tile starts as one vector per column. Four rounds of
        // interleaving vector i with vector i + 8, byte by byte, transpose it
        // into one vector per row: each round moves one bit of a byte's
        // column number into its position within the vector.
        __m128i tile[16];
#pragma GCC unroll 16
        for (int c = 0; c < 16; ++c)
            tile[c] = Narrow(columns[c] + r);
#pragma GCC unroll 4
        for (int round = 0; round < 4; ++round) {
            __m128i paired[16];
#pragma GCC unroll 8
            for (int i = 0; i < 8; ++i) {
                paired[2 * i] = _mm_unpacklo_epi8(tile[i], tile[i + 8]);
                paired[2 * i + 1] = _mm_unpackhi_epi8(tile[i], tile[i + 8]);
            }
            std::copy(paired, paired + 16, tile);
        }
        const __m128i zero = _mm_set1_epi8('0');
        const __m128i comma = _mm_set1_epi8(',');
#pragma GCC unroll 16
        for (int row = 0; row < 16; ++row) {
            const __m128i digits = _mm_add_epi8(tile[row], zero);
            char* text = at + row * line;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(text), _mm_unpacklo_epi8(digits, comma));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(text + 16),
                             _mm_unpackhi_epi8(digits, comma));
        }
    }

    // True when every cell seen held 0 to 9.
    bool AllDigits() const {
        return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(largest_, _mm_set1_epi8(9)),
                                                _mm_set1_epi8(9))) == 0xFFFF;
    }

  private:
    // Sixteen cells of one column as bytes. Narrowing with signed saturation
    // keeps 0 to 9 and turns any other cell into a byte above 9 (as
    // unsigned), which the largest byte seen keeps.
    __m128i Narrow(const std::int32_t* cells) {
        const auto load = [cells](int q) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 4 * q));
        };
        const __m128i bytes =
            _mm_packs_epi16(_mm_packs_epi32(load(0), load(1)), _mm_packs_epi32(load(2), load(3)));
        largest_ = _mm_max_epu8(largest_, bytes);
        return bytes;
    }

    __m128i largest_ = _mm_setzero_si128();
};
#endif
