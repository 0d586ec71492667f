#pragma once
#include "platform/Node.h"
#include <QByteArray>
#include <vector>

// A bitmap: a grid of opaque or transparent pixels shown at its pixel size (one pixel per unit),
// scaled like any node. Drawn without smoothing so a QR code stays sharp.
class Bitmap : public Node {
  public:
    explicit Bitmap(QString name = {});
    ~Bitmap() override;
    // ARGB 0xAARRGGBB pixels, row by row.
    void setPixels(int w, int h, std::vector<std::uint32_t> argb);
    // A square of modules (true = dark), each `moduleSize` units, with `margin` light modules around.
    void setModules(int n, const std::vector<bool>& dark, int moduleSize = 1, int margin = 0);
    // Each pixel drawn as a square of a whole number of device pixels, the largest that lets the
    // picture fit its box, centred in it (a QR code's modules all of one width). The box must be at
    // least one device pixel a pixel; below that the picture is scaled as usual.
    void setWholePixels(bool on);
    bool wholePixels() const { return wholePixels_; }
    int pixelWidth() const { return w_; }
    int pixelHeight() const { return h_; }
    std::uint32_t pixel(int x, int y) const { return px_[y * w_ + x]; }

    QRectF contentBounds() const override;
    bool contentContains(QPointF p) const override;
    void paintContent(QPainter& p, const ColorTransform& ct, double alpha) const override;

  private:
    int w_ = 0, h_ = 0;
    bool wholePixels_ = false;
    std::vector<std::uint32_t> px_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// An SVG illustration (a Qt resource such as ":/art/pb01.svg", or SVG text), or one element of it,
// drawn with its top-left at the origin at the document's own size (or `setSize`).
class SvgNode : public Node {
  public:
    explicit SvgNode(QString name = {});
    ~SvgNode() override;
    bool load(const QString& resourceOrFile, const QString& elementId = {});
    bool loadData(const QByteArray& svg, const QString& elementId = {});
    bool valid() const;
    // Drawn size in the node's frame (the document's or element's own size until set).
    void setSize(double w, double h);
    QRectF contentBounds() const override;
    bool contentContains(QPointF p) const override;
    void paintContent(QPainter& p, const ColorTransform& ct, double alpha) const override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
