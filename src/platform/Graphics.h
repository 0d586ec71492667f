#pragma once
#include "platform/Geometry.h"
#include <QPointF>
#include <QRectF>
#include <memory>
#include <vector>

class QPainterPath;

// The vector drawing of one node, recorded as commands and replayed by the renderer and the hit tests.
// A line style and a fill stay in force until changed; the
// path drawn since the last style change is stroked with the line style and, if a fill is on, filled.
// Dashed lines are drawn by the callers as separate segments.
class Graphics {
  public:
    Graphics();
    ~Graphics();
    Graphics(const Graphics&);
    Graphics& operator=(const Graphics&);

    void clear();
    // width <= 0 turns lines off.
    void lineStyle(double width, Color color = 0, double alpha = 1.0);
    void noLine() { lineStyle(0); }
    void beginFill(Color color, double alpha = 1.0);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y); // quadratic
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double radius);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);
    void drawPolygon(const std::vector<QPointF>& pts); // closed
    // A pie slice centred at (x, y), angles in degrees, clockwise on screen from the x axis.
    void drawPie(double x, double y, double r, double startDeg, double spanDeg);

    bool empty() const;
    // Bounds of everything drawn, strokes included, in the node's own frame; null rect when empty.
    QRectF bounds() const;
    // Exact-shape test in the node's own frame: inside a fill (any alpha, 0 included) or on a stroke.
    bool contains(QPointF p) const;

    // One recorded shape: a path with its fill and stroke.
    struct Shape {
        std::shared_ptr<QPainterPath> path;
        bool filled = false;
        Color fill = 0;
        double fillAlpha = 1;
        double lineWidth = 0; // 0: no stroke
        Color line = 0;
        double lineAlpha = 1;
        // The area the line covers (round caps and joins), made once.
        const QPainterPath& lineOutline() const;

      private:
        mutable std::shared_ptr<QPainterPath> outline_;
    };
    const std::vector<Shape>& shapes() const;

  private:
    void flush() const;
    struct State;
    std::unique_ptr<State> s_;
};
