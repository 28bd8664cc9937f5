/*
 * Draws a tree of nodes through Cairo into a buffer of 32-bit pixels. For each frame a context is
 * made that scales stage units to pixels, and the nodes then call the drawing methods while they
 * render. That context exists only during drawFrame, so whatever draws or asks for the scale must
 * run within it. Most shapes are moved to whole pixels before they are traced, and art is
 * rasterised at its size on the screen.
 */
#include "platform/desktop/CairoCanvas.h"

#include "platform/desktop/Viewport.h"

#include <numbers>

namespace quill {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Cairo's glyph cache puts every letter on a whole pixel, which spaces small text unevenly.
/// Below this size in pixels text is filled as outlines instead.
constexpr double smallestCachedText = 28;

/// From this many pixels to a stage unit, the eye cannot tell the cheaper smoothing of edges.
constexpr double densePixels = 2.6;

// In stage units. Sides shorter than this are rounded by their own length and not by where their
// ends fall.
constexpr double thinShape = 4;

Surface surfaceOver(const void* pixels, cairo_format_t format, int width, int height, int stride) {
    // Cairo asks for a writable pointer even to a surface that is only read from. It borrows the
    // pixels without a copy, so they must outlive the surface.
    auto* bytes = static_cast<unsigned char*>(const_cast<void*>(pixels));
    return Surface(cairo_image_surface_create_for_data(bytes, format, width, height, stride));
}

Surface surfaceOver(const Bitmap& bitmap, cairo_format_t format) {
    return surfaceOver(bitmap.pixels.data(), format, bitmap.width, bitmap.height, bitmap.width * 4);
}

} // namespace

void CairoCanvas::drawFrame(const Node& stage, void* pixels, int width, int height, int stride) {
    const Surface target = surfaceOver(pixels, CAIRO_FORMAT_RGB24, width, height, stride);
    const Owned<cairo_t, cairo_destroy> context(cairo_create(target.get()));
    cairo = context.get();
    const Rect view = viewport(width, height);
    cairo_translate(cairo, view.x, view.y);
    cairo_scale(cairo, view.width / stageArea.width, view.height / stageArea.height);
    if (pixelsPerUnit() >= densePixels)
        cairo_set_antialias(cairo, CAIRO_ANTIALIAS_FAST);
    stage.render(*this);
    // The context is destroyed on return, so no pointer to it is kept.
    cairo = nullptr;
    art.endFrame();
}

Bitmap CairoCanvas::snapshot(const Node& stage, int width, int height) {
    // One operand is widened first, so that the product is not worked out as an int.
    Bitmap frame{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    drawFrame(stage, frame.pixels.data(), width, height, width * 4);
    return frame;
}

void CairoCanvas::mask(Rect area, double radius) {
    trace(snapped(area), radius);
    // A Cairo clip can only shrink until the state is restored, so a caller that wants to draw
    // outside it again must save first.
    cairo_clip(cairo);
}

void CairoCanvas::endLayer(double alpha) {
    // The layer is faded as one image, so shapes that overlap within it do not show through each
    // other.
    cairo_pop_group_to_source(cairo);
    cairo_paint_with_alpha(cairo, alpha);
}

void CairoCanvas::fill(Rect area, Color color, double radius) {
    if (color.alpha <= 0)
        return;
    use(color);
    trace(snapped(area), radius);
    cairo_fill(cairo);
}

void CairoCanvas::border(Rect area, Color color, double radius, double width) {
    use(color);
    // A stroke lies half on each side of its path, so the path is moved inwards to keep the border
    // inside the area. For width 2 and radius 8 the path has radius 7, and the outer edge 8.
    trace(snapped(area).inset(width / 2), radius - width / 2);
    cairo_set_line_width(cairo, width);
    cairo_stroke(cairo);
}

void CairoCanvas::line(Point from, Point to, Color color, double width) {
    // Filled as a rectangle, since a stroke of no length would have no caps to show.
    const double pixels = std::max(1.0, std::round(width * pixelsPerUnit()));
    // Half the thickness in stage units, after rounding to at least one whole pixel. At 2 pixels
    // to a unit, a width of 1.2 becomes 2 pixels, so this is 0.5.
    const double half = pixels / pixelsPerUnit() / 2;
    if (from.x == to.x || from.y == to.y) {
        // The rectangle reaches half a thickness past both ends, so a line of no length shows as a
        // square dot.
        const Point corner = snapped(Point{std::min(from.x, to.x) - half, std::min(from.y, to.y) - half});
        fill({corner.x, corner.y, std::abs(to.x - from.x) + 2 * half, std::abs(to.y - from.y) + 2 * half},
             color, 0);
        return;
    }
    save();
    // The start is snapped before turning, because points are left alone once the matrix is
    // turned.
    translate(snapped(from));
    rotate(std::atan2(to.y - from.y, to.x - from.x));
    fill({-half, -half, std::hypot(to.x - from.x, to.y - from.y) + 2 * half, 2 * half}, color, 0);
    restore();
}

double CairoCanvas::textWidth(std::string_view text, const TextStyle& style) {
    return typefaces.shape(text, style).width;
}

void CairoCanvas::text(std::string_view text, Point start, const TextStyle& style, double squeeze) {
    const auto glyphs = typefaces.shape(text, style).glyphs;
    // At 2 pixels to a unit, size 14 makes 28 pixels and just qualifies. This is asked before the
    // squeeze, which would lower the scale.
    const bool cached = style.size * pixelsPerUnit() >= smallestCachedText;
    save();
    // Only the baseline is snapped; across, the exact start is kept. Moving there before the
    // scaling makes the text shrink towards its start, which stays in place.
    translate({start.x, snapped(start).y});
    cairo_scale(cairo, squeeze, 1);
    cairo_set_font_face(cairo, typefaces.face(style.font));
    cairo_set_font_size(cairo, style.size);
    use(style.color);
    if (cached) {
        cairo_show_glyphs(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
    } else {
        cairo_glyph_path(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
        cairo_fill(cairo);
    }
    restore();
}

void CairoCanvas::icon(std::string_view name, Rect area, Color color) {
    save();
    // The scale is gone from here to the restore, so the art is asked for by its width in pixels
    // and lands on them one to one.
    const Rect box = enterPixelSpace(area);
    const Bitmap& shape = art.get(std::string("icons/").append(name), static_cast<int>(box.width));
    use(color);
    // Only the opacity of the art counts as a mask: the colour comes from the source set above,
    // whatever colours the art has.
    cairo_mask_surface(cairo, surfaceOver(shape, CAIRO_FORMAT_ARGB32).get(), box.x, box.y);
    restore();
}

void CairoCanvas::picture(std::string_view name, Rect area) {
    save();
    const Rect box = enterPixelSpace(area);
    // Pictures are opaque and rasterised at their size on screen, so this is a plain copy.
    const Bitmap& pixels = art.get(name, static_cast<int>(box.width));
    // The temporary surface is released at the end of this line, but Cairo's source holds a
    // reference of its own.
    cairo_set_source_surface(cairo, surfaceOver(pixels, CAIRO_FORMAT_RGB24).get(), box.x, box.y);
    // Repeats the edge pixels outwards. If rounding leaves the art a row shorter than the box, no
    // gap shows.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    trace(box, 0);
    cairo_fill(cairo);
    restore();
}

void CairoCanvas::bitmap(const Bitmap& bitmap, Rect area) {
    save();
    // Cairo stores a path in device space as it is traced, so the scaling below changes the bitmap
    // and not this outline.
    trace(snapped(area), 0);
    translate({area.x, area.y});
    cairo_scale(cairo, area.width / bitmap.width, area.height / bitmap.height);
    cairo_set_source_surface(cairo, surfaceOver(bitmap, CAIRO_FORMAT_ARGB32).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_fill(cairo);
    restore();
}

double CairoCanvas::pixelsPerUnit() const {
    // Taking the length of a turned unit vector gives the scale under a rotation as well.
    Point unit{1, 0};
    cairo_user_to_device_distance(cairo, &unit.x, &unit.y);
    return std::hypot(unit.x, unit.y);
}

/// The nearest corner of a pixel, which keeps edges crisp; turned shapes are left alone.
Point CairoCanvas::snapped(Point point) const {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    if (matrix.xy != 0)
        return point;
    // Goes to pixels, rounds, and comes back. With scale 2 and offset 5, 3.3 lies at 11.6, is
    // rounded to 12 and returns as 3.5.
    return {(std::round(point.x * matrix.xx + matrix.x0) - matrix.x0) / matrix.xx,
            (std::round(point.y * matrix.yy + matrix.y0) - matrix.y0) / matrix.yy};
}

Rect CairoCanvas::snapped(Rect area) const {
    // Both corners are snapped, not a corner and a size, so larger areas that share an edge meet
    // without a gap or overlap.
    const Point first = snapped(Point{area.x, area.y});
    const Point last = snapped(Point{area.right(), area.bottom()});
    // A thin shape keeps one thickness wherever it falls, and never shrinks to nothing.
    const double unit = pixelsPerUnit();
    const auto extent = [unit](double wanted, double between) {
        // At 1.5 pixels to a unit, a thickness of 1 is always 2 pixels, where snapped ends would
        // give 1 or 2 depending on the place.
        return wanted > 0 && wanted < thinShape ? std::max(1.0, std::round(wanted * unit)) / unit : between;
    };
    return {first.x, first.y, extent(area.width, last.x - first.x), extent(area.height, last.y - first.y)};
}

/// Switches to drawing in pixels, and returns the whole pixels that the area covers.
Rect CairoCanvas::enterPixelSpace(Rect area) {
    // The position goes through the whole matrix, but a size must not pick up its offset. The
    // matrix stays reset afterwards, so callers save before and restore after.
    cairo_user_to_device(cairo, &area.x, &area.y);
    cairo_user_to_device_distance(cairo, &area.width, &area.height);
    cairo_identity_matrix(cairo);
    return {std::round(area.x), std::round(area.y), std::round(area.width), std::round(area.height)};
}

void CairoCanvas::trace(Rect area, double radius) {
    // Limited to half the shorter side, which gives round ends: 20 by 10 with radius 50 uses 5.
    // Zero or less, as a square border passes, falls through to a plain rectangle.
    radius = std::min({radius, area.width / 2, area.height / 2});
    if (radius <= 0) {
        cairo_rectangle(cairo, area.x, area.y, area.width, area.height);
        return;
    }
    constexpr double quarter = std::numbers::pi / 2;
    const Rect centres = area.inset(radius);
    // Otherwise Cairo would draw a line from the current point to the first arc. The arcs run
    // clockwise on the screen from the bottom right corner, and Cairo joins them with the straight
    // sides.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, centres.right(), centres.bottom(), radius, 0, quarter);
    cairo_arc(cairo, centres.x, centres.bottom(), radius, quarter, 2 * quarter);
    cairo_arc(cairo, centres.x, centres.y, radius, 2 * quarter, 3 * quarter);
    cairo_arc(cairo, centres.right(), centres.y, radius, 3 * quarter, 4 * quarter);
    cairo_close_path(cairo);
}

void CairoCanvas::use(Color color) {
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, each brought from 0–255 to
    // 0–1.
    const auto channel = [&](int shift) { return (color.rgb >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), color.alpha);
}

} // namespace quill
