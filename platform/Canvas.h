#pragma once

#include "platform/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/TextStyle.h"

#include <string_view>

namespace quill {

/// All that the game needs of a drawing library. Everything is anti-aliased.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Transforms and masks last until the matching restore().
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(Point by) = 0;
    virtual void scale(double by) = 0;
    virtual void rotate(double radians) = 0;
    virtual void mask(Rect area, double radius) = 0;

    /// What is drawn between the two calls fades as one picture.
    virtual void beginLayer() = 0;
    virtual void endLayer(double alpha) = 0;

    virtual void fill(Rect area, Color color, double radius) = 0;
    /// The border lies inside the area.
    virtual void border(Rect area, Color color, double radius, double width) = 0;
    /// A line with square caps, hinted to whole pixels.
    virtual void line(Point from, Point to, Color color, double width) = 0;

    virtual double textWidth(std::string_view text, const TextStyle& style) = 0;
    /// Draws from the left end of the baseline; a `squeeze` below 1 condenses the text.
    virtual void text(std::string_view text, Point start, const TextStyle& style, double squeeze) = 0;

    /// Icons and pictures are named by their files under art/, such as "star" and "flags/fr".
    virtual void icon(std::string_view name, Rect area, Color color) = 0;
    virtual void picture(std::string_view name, Rect area) = 0;
    /// Stretches the bitmap over the area, smoothed.
    virtual void bitmap(const Bitmap& bitmap, Rect area) = 0;
};

} // namespace quill
