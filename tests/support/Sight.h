/*
 * Defines a canvas that takes notes in place of painting: constructing one renders the stage into
 * it, and its public lists then hold the outcome. The canvas is a private base, so callers can
 * read the lists but not draw. A stack of states follows save and restore, as positions and masks
 * depend on them. Rotation is ignored, so turned shapes are noted as if upright.
 */
#pragma once

#include "platform/Node.h"
#include "platform/desktop/Typefaces.h"

namespace quill::test {

/// What a player can make out in one frame, in stage coordinates. Whatever is masked, covered or
/// dimmed by a later shape is left out.
class Sight : private Canvas {
public:
    struct Text {
        std::string text;
        Rect box;
        TextStyle style;
    };
    struct Stroke {
        Point from;
        Point to;
        Color color;
        double width;
        friend bool operator==(const Stroke&, const Stroke&) = default;
    };

    // Rendering happens in the body, once the lists and the state are ready for the calls it
    // makes. The stage is not kept afterwards.
    Sight(const Node& stage, Typefaces& typefaces) : typefaces(typefaces) { stage.render(*this); }

    std::vector<Text> texts;
    std::vector<Stroke> strokes;
    std::vector<std::string> pictures;
    // Only the areas are kept, and a bitmap does not strike out the texts beneath it.
    std::vector<Rect> bitmaps;

private:
    struct State {
        Point origin;
        double scale = 1;
        Rect mask = stageArea;
        bool faded = false;
    };

    Rect toStage(Rect area) const;
    Point toStage(Point point) const;
    void cover(Rect area);

    void save() override { saved.push_back(state); }
    // Needs an earlier save that has not yet been restored, since back() on an empty stack is
    // undefined.
    void restore() override { state = saved.back(), saved.pop_back(); }
    // The step is scaled too: at a scale of 0.5, moving by 10 shifts the origin by 5.
    void translate(Point by) override { state.origin = toStage(by); }
    void scale(double by) override { state.scale *= by; }
    void rotate(double /*radians*/) override {}
    // The new mask replaces the current one until the state is restored.
    void mask(Rect area, double /*radius*/) override { state.mask = toStage(area); }
    // Texts drawn from here on are left out, whatever alpha the layer ends with; only restore
    // lifts this.
    void beginLayer() override { state.faded = true; }
    void endLayer(double /*alpha*/) override {}
    void fill(Rect area, Color color, double radius) override;
    void border(Rect /*area*/, Color /*color*/, double /*radius*/, double /*width*/) override {}
    void line(Point from, Point to, Color color, double width) override;
    double textWidth(std::string_view text, const TextStyle& style) override;
    void text(std::string_view text, Point start, const TextStyle& style, double squeeze) override;
    void icon(std::string_view name, Rect area, Color color) override;
    void picture(std::string_view name, Rect area) override;
    void bitmap(const Bitmap& /*bitmap*/, Rect area) override { bitmaps.push_back(toStage(area)); }

    Typefaces& typefaces;
    State state;
    std::vector<State> saved;
};

} // namespace quill::test
