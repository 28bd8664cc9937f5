#pragma once

#include "platform/TextStyle.h"

namespace quill::theme {

inline constexpr Color ink{0x1E2A47};
inline constexpr Color paper{0xFBF6EC};
inline constexpr Color coral{0xD9481C};
inline constexpr Color teal{0x0E8079};
inline constexpr Color gold{0xFFC53D};
inline constexpr Color muted{0x5F6B85};

inline constexpr Color deepCoral{0xD24317}; ///< Coral, just dark enough for a contrast of 4.5 with white.
inline constexpr Color alarm{0xB3350F};     ///< Coral as text on paper.
inline constexpr Color slate{0x47526C};     ///< Muted text on a tinted card.
inline constexpr Color mist{0xC3CBE6};      ///< Muted text on ink.
inline constexpr Color night{0x141C31};
inline constexpr Color sand{0xE4DBC8};
inline constexpr Color violet{0x7048C8};
inline constexpr Color blue{0x1B6AC9};
inline constexpr Color bronze{0xA06A00};
inline constexpr Color peach{0xFFE2D5};
inline constexpr Color mint{0xD7F0ED};
inline constexpr Color butter{0xFFEFC2};
inline constexpr Color lilac{0xE6DFFB};
inline constexpr Color shadow = ink.withAlpha(0.14);
inline constexpr Color scrim = night.withAlpha(0.66);

/// How a card or a button is painted.
struct Look {
    Color fill;
    Color edge = shadow;
    Color content = ink;
    double radius = 14;

    constexpr Look rounded(double by) const { return {fill, edge, content, by}; }
};

inline constexpr Look plain{white};
inline constexpr Look quiet{sand};
inline constexpr Look action{deepCoral, Color{0x962E0E}, white, 16};
inline constexpr Look dark{ink, shadow, white};
inline constexpr Look chosen{teal, Color{0x095953}, white};
/// No card at all, only its content.
constexpr Look bare(Color content) {
    return {transparent, transparent, content};
}

inline constexpr TextStyle heading{Font::Bold, 22, ink};
inline constexpr TextStyle title{Font::Bold, 17, ink};
inline constexpr TextStyle body{Font::Regular, 15, slate};
inline constexpr TextStyle label{Font::Medium, 14, muted};
inline constexpr TextStyle caption{Font::Regular, 13, muted};
inline constexpr TextStyle spaced{Font::Medium, 13, mist, Align::Centre, 3};
inline constexpr TextStyle hugeNumber{Font::Black, 58, white, Align::Centre};

} // namespace quill::theme
