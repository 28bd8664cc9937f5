#pragma once

#include "platform/Node.h"

namespace quill {

/// A filled rectangle with rounded corners.
class Box : public Node {
public:
    Box(Rect frame, Color color, double radius = 0) : Node(frame), color(color), radius(radius) {}

private:
    void paint(Canvas& canvas) const override { canvas.fill(bounds(), color, radius); }

    Color color;
    double radius;
};

/// A line icon in one colour.
class Icon : public Node {
public:
    Icon(Point centre, std::string shape, Color color, double size = 24)
        : Node(Rect::around(centre, size, size)), shape(std::move(shape)), color(color) {}

private:
    void paint(Canvas& canvas) const override { canvas.icon(shape, bounds(), color); }

    std::string shape;
    Color color;
};

/// A piece of the built-in art.
class Picture : public Node {
public:
    Picture(Rect frame, std::string art) : Node(frame), art(std::move(art)) {}

    void setArt(const std::string& other) { update(art, other); }

protected:
    void paint(Canvas& canvas) const override { canvas.picture(art, bounds()); }

private:
    std::string art;
};

/// A fetched picture, stretched to its frame.
class BitmapView : public Node {
public:
    BitmapView(Rect frame, Bitmap bitmap) : Node(frame), bitmap(std::move(bitmap)) {}

private:
    void paint(Canvas& canvas) const override { canvas.bitmap(bitmap, bounds()); }

    Bitmap bitmap;
};

/// A straight stroke with square caps.
class Line : public Node {
public:
    Line(Point from, Point to, Color color, double width) : from(from), to(to), color(color), width(width) {}

private:
    void paint(Canvas& canvas) const override { canvas.line(from, to, color, width); }

    Point from;
    Point to;
    Color color;
    double width;
};

} // namespace quill
