#pragma once
#include "platform/Geometry.h"
#include <QRectF>
#include <QRegion>
#include <memory>
#include <optional>
#include <vector>

class Node;
class QPainter;

// What changed on the stage between two frames, as stage rectangles. Nodes report their changes
// (Node::markChanged); each node remembers the stage rectangle its subtree painted in ("footprint"),
// so a frame repaints where changed subtrees were and where they are now, and nothing else.
struct DamageTracker {
    // A node changed: measured again at the next collection.
    static void queue(Node* n);
    // A subtree leaves the tree: where it painted must be repainted.
    static void leaving(Node* n);
    // Everything must be repainted.
    static void everything();

    // The region to repaint on a `width` × `height` stage drawn at `dpr`, in stage pixels, with edges on
    // whole device pixels and room for antialiasing; every footprint is brought up to date. The first
    // collection for a root, and the one after `everything`, returns the whole stage.
    static QRegion collect(Node* root, int width, int height, double dpr);
    // The subtree in which every change of the latest collections happened (null when they were spread
    // over the tree, or when everything was repainted), how many collections in a row changed it
    // alone, and a count that moves on whenever anything outside it changed.
    static Node* steadySubtree(int& runs, unsigned& outsideChanges);
    // The node first in paint order among the changes of the latest collections, while nothing painted
    // before it changed (null when something did, or everything was repainted); how many collections
    // in a row it held, and a count that moves on whenever it was given up.
    static Node* frontOfChanges(int& runs, unsigned& givenUp);
    // How many collections so far had anything to repaint (one with nothing left the picture as it
    // was).
    static unsigned changingCollections();
    // The node first in paint order among the changes of the latest of those collections (null when
    // something left the tree or everything was repainted), and whether it and everything painted
    // after it painted nothing before that collection (they were new, hidden or transparent).
    static Node* latestFirstChange(bool& blankFrom);
    // The footprint last measured for a node (for culling while painting).
    static QRectF footprint(const Node* n);
    // Where a subtree paints now, in the stage frame (`toStage` maps its own frame there), measured as
    // footprints are; nothing is kept.
    static QRectF extent(const Node* n, const Matrix& toStage);

    // For a node painted through a picture of itself now (Node::setPictureScale): its own matrix at the
    // picture's scale; none when it paints as vectors.
    static std::optional<Matrix> pictureMatrix(const Node* n);
    // Where a subtree paints, drop shadows included and masks left out, in the frame `toFrame` maps
    // its own frame to: what its picture covers.
    static QRectF pictureExtent(const Node* n, const Matrix& toFrame);

    // Bookkeeping used by the collection.
    static void setFootprint(Node* n, const QRectF& r);
    static const std::vector<Node*>& maskUsers(const Node* m);
    static void resolve(Node* n, const Node* root, std::vector<Node*>& targets, int depth);
};

// What the pixels of a repaint's target hold: nothing known, or every pixel the previous repaint of the
// same tree left there (a window's backing picture kept from frame to frame, repainted each time
// where the tree changed).
enum class TargetPixels { Unknown, Kept };

// Repaints the part of the tree inside `region` (stage pixels, as `collect` returns it) over
// `background`, skipping every subtree whose footprint misses it. The painter maps stage pixels to the
// device (only the device pixel ratio in between).
void paintRegion(const Node* root, QPainter& p, const QRegion& region, unsigned background,
                 TargetPixels pixels = TargetPixels::Unknown);
// Lets go of the pixels kept under a screen-wide animation (called when the animations end).
void releaseScreenUnderlay();
