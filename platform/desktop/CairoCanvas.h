/*
 * Carries out drawing calls on a cairo context that is set only while a frame is drawn, so the
 * transform and layer methods need a frame under way. They change the context's state, and later
 * drawing builds on it. Their order therefore counts: translating by 10 and then scaling by 2 puts
 * x = 3 at 16, while the reverse order puts it at 26.
 */
#pragma once

#include "platform/Node.h"
#include "platform/desktop/ArtCache.h"
#include "platform/desktop/Typefaces.h"

namespace quill {

/// Draws the display tree into memory, at whatever resolution that memory has.
class CairoCanvas : public Canvas {
public:
    /// `pixels` holds rows of 0x00RRGGBB, `stride` bytes apart.
    void drawFrame(const Node& stage, void* pixels, int width, int height, int stride);
    Bitmap snapshot(const Node& stage, int width, int height);

    void save() override { cairo_save(cairo); }
    void restore() override { cairo_restore(cairo); }
    void translate(Point by) override { cairo_translate(cairo, by.x, by.y); }
    void scale(double by) override { cairo_scale(cairo, by, by); }
    void rotate(double radians) override { cairo_rotate(cairo, radians); }
    void mask(Rect area, double radius) override;
    // Drawing goes to a separate group from here until that group is popped. Cairo saves its state
    // with the push, so saves and restores inside a layer must balance.
    void beginLayer() override { cairo_push_group(cairo); }
    void endLayer(double alpha) override;
    void fill(Rect area, Color color, double radius) override;
    void border(Rect area, Color color, double radius, double width) override;
    void line(Point from, Point to, Color color, double width) override;
    double textWidth(std::string_view text, const TextStyle& style) override;
    void text(std::string_view text, Point start, const TextStyle& style, double squeeze) override;
    void icon(std::string_view name, Rect area, Color color) override;
    void picture(std::string_view name, Rect area) override;
    void bitmap(const Bitmap& bitmap, Rect area) override;

private:
    double pixelsPerUnit() const;
    Point snapped(Point point) const;
    Rect snapped(Rect area) const;
    Rect enterPixelSpace(Rect area);
    void trace(Rect area, double radius);
    void use(Color color);

    cairo_t* cairo = nullptr; ///< Set while a frame is drawn.
    Typefaces typefaces;
    ArtCache art;
};

} // namespace quill
