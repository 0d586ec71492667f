#pragma once
#include "platform/Geometry.h"
#include <QString>
#include <cstdint>
#include <vector>

class Node;
class QPainter;

// Paints a tree (antialiased, alpha multiplied down the tree, masks as clips, tints and shadows).
void paintTree(const Node* root, QPainter& p);

// A rendered picture in 0xAARRGGBB pixels, for tests and screenshots.
struct RenderedImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t pixel(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
    bool savePng(const QString& path) const;
};
// Renders a tree into a w × h picture at the given device pixel ratio, over `background`.
RenderedImage renderTree(const Node* root, int w, int h, double dpr = 1.0, Color background = 0xFFFFFF);

// While one exists, painting ignores and keeps no cached drop shadows (to compare against a paint
// made from nothing).
struct NoRenderCaches {
    NoRenderCaches();
    ~NoRenderCaches();
    NoRenderCaches(const NoRenderCaches&) = delete;
    NoRenderCaches& operator=(const NoRenderCaches&) = delete;
};

// Whether the drop shadow last painted for `n` is made from n's own drawing alone and still would be:
// its children paint only where that drawing is wholly opaque, so a change inside leaves the shadow
// as it is.
bool shadowKeepsOutline(const Node* n);

// Loads the embedded bold font once; returns its family name.
QString embeddedFontFamily();
