/*
 * Holds the drawing helpers the art is made of: readable ink colours, text boxes, windows, icons,
 * small figures, buttons and a background. Some helpers add child nodes to a parent, others only
 * draw into a Graphics, where the order of calls is the order of the layers. The line and fill
 * styles live in that Graphics between calls, so most shapes clear the line before filling.
 * Buttons combine the two kinds: a slab in the node's own drawing, then a label whose measured box
 * places the tick or arrow.
 */
#include "art/Controls.h"
#include "platform/Node.h"
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace art {

/*---- Colour ----*/

namespace {
// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. Black
// gives 0 and white 1; bits above the lowest 24 are ignored.
double luminance(Color c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(((c >> 16) & 0xFF) / 255.0) + 0.7152 * lin(((c >> 8) & 0xFF) / 255.0) +
           0.0722 * lin((c & 0xFF) / 255.0);
}
} // namespace

// The order of the colours does not matter, since the lighter one always goes on top. The result
// runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
double contraste(Color a, Color b) {
    const double la = luminance(a & 0xFFFFFF), lb = luminance(b & 0xFFFFFF);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// White wins as soon as it reaches 4.5, even where slate would contrast more. That holds for fills
// of luminance up to about 0.183; at 0.5 white only gives 1.05 / 0.55 ≈ 1.9, so slate is compared
// with it and a tie stays white.
Color encreSur(Color fond) {
    const double blanc = contraste(couleur::Blanc, fond);
    if (blanc >= 4.5) return couleur::Blanc;
    return contraste(couleur::Ardoise, fond) > blanc ? couleur::Ardoise : couleur::Blanc;
}

/*---- Text ----*/

TextField* texte(Node* parent, const QString& name, const QString& text, double size, Color color, double x,
                 double y, double width, TextAlign align) {
    auto* t = parent->add<TextField>(name);
    t->setSize(size);
    t->setColor(color);
    t->setAlign(align);
    t->setSelectable(false);
    t->setEditable(false);
    t->setMouseEnabled(false);
    // A positive width asks for a wrapped block with its top-left corner at x, y. Zero or less
    // gives a box that fits its text, with x as its left edge, middle or right edge according to
    // the alignment.
    if (width > 0) {
        t->setWordWrap(true);
        t->setMultiline(true);
        t->setAutoSize(AutoSize::None);
        // The width has to be in place before the text is measured, because it decides the line
        // breaks. The height is provisional and is replaced below.
        t->setBoxSize(width, size * 1.5);
        t->setText(text);
        // The box keeps the given width and grows in height to hold every line.
        t->setBoxSize(width, t->textHeight() + 2 * TextField::Gutter);
        t->setPos(x, y);
        return t;
    }
    const AutoSize a = align == TextAlign::Center  ? AutoSize::Center
                       : align == TextAlign::Right ? AutoSize::Right
                                                   : AutoSize::Left;
    t->setAutoSize(a);
    t->setText(text);
    // Anchor the box on x: from now on auto-size keeps that anchor when the text changes.
    const double w = t->boxWidth();
    // The position is the box's left edge, so the anchor is converted: with x = 100 and a box 60
    // wide, centred text goes to 70 and right-aligned text to 40.
    t->setPos(align == TextAlign::Center ? x - w / 2 : align == TextAlign::Right ? x - w : x, y);
    return t;
}

TextField* texteCentre(Node* parent, const QString& name, const QString& text, double size, Color color,
                       double cx, double cy) {
    TextField* t = texte(parent, name, text, size, color, cx, 0, 0, TextAlign::Center);
    // The height is known only once the text is set, so the vertical centring comes after the
    // call.
    t->setY(cy - t->boxHeight() / 2);
    return t;
}

/*---- Shapes ----*/

void carte(Node* n, const QRectF& r, Color fill, double radius, bool ombre) {
    Graphics& g = n->graphics();
    g.noLine();
    // This shadow is part of the drawing and reaches 4 units below r, unlike the windows' drop
    // shadow. It must come before the card, which covers all but that strip.
    if (ombre) {
        g.beginFill(0x000000, 0.10);
        g.drawRoundRect(r.x(), r.y() + 4, r.width(), r.height(), radius);
    }
    g.beginFill(fill);
    g.drawRoundRect(r.x(), r.y(), r.width(), r.height(), radius);
    g.endFill();
}

void fenetre(Node* n, double w, double h, double bande, Color c) {
    Graphics& g = n->graphics();
    const double r = 16;
    g.noLine();
    g.beginFill(couleur::Blanc);
    g.drawRoundRect(-w / 2, -h / 2, w, h, r);
    // A soft shadow that stays out of the bounds, so the window's size is the card's.
    n->setDropShadow(DropShadow{0x000000, 0.18, 8, 4, 90});
    // The band: rounded at the top, square where it meets the white.
    g.beginFill(c);
    g.drawRoundRect(-w / 2, -h / 2, w, bande, r);
    g.beginFill(c);
    // Covers the lower rounded corners of the band with a strip as high as the radius. The band
    // must be at least 16 high, or the strip would start above the window's top edge.
    g.drawRect(-w / 2, -h / 2 + bande - r, w, r);
    g.endFill();
}

void icone(Graphics& g, Icone i, double cx, double cy, double s) {
    // The icons are designed on a 36-unit square; k scales their coordinates and stroke widths
    // together, so s = 18 halves both.
    const double k = s / 36;
    switch (i) {
    case Icone::Aucune:
        break;
    case Icone::Coche:
        coche(g, cx, cy, 34 * k, couleur::Blanc);
        break;
    case Icone::Croix:
        croix(g, cx, cy, 28 * k, 6 * k, couleur::Blanc);
        break;
    case Icone::Question:
    case Icone::Info: {
        // A ring with "?" or "i" drawn as strokes.
        g.lineStyle(3.5 * k, couleur::Blanc);
        g.drawCircle(cx, cy, 16 * k);
        g.noLine();
        g.beginFill(couleur::Blanc);
        if (i == Icone::Info) {
            g.drawCircle(cx, cy - 7 * k, 2.5 * k);
            g.drawRect(cx - 2 * k, cy - 2 * k, 4 * k, 11 * k);
        } else {
            g.drawCircle(cx, cy + 8 * k, 2.5 * k);
            // The fill has to end before the hook is stroked, otherwise the open curve would be
            // filled as well.
            g.endFill();
            g.lineStyle(3.5 * k, couleur::Blanc);
            g.moveTo(cx - 5 * k, cy - 4 * k);
            g.curveTo(cx - 5 * k, cy - 10 * k, cx, cy - 10 * k);
            g.curveTo(cx + 6 * k, cy - 10 * k, cx + 5 * k, cy - 4 * k);
            g.curveTo(cx + 4 * k, cy - 1 * k, cx, cy + 1 * k);
            g.lineTo(cx, cy + 3 * k);
            g.noLine();
        }
        g.endFill();
        break;
    }
    case Icone::Proche:
        // A target with its centre almost hit.
        g.lineStyle(3.5 * k, couleur::Blanc);
        g.drawCircle(cx, cy, 17 * k);
        g.drawCircle(cx, cy, 8 * k);
        g.noLine();
        g.beginFill(couleur::Blanc);
        g.drawCircle(cx + 5 * k, cy - 3 * k, 3.5 * k);
        g.endFill();
        break;
    case Icone::Ordre:
        // "≈": two waves.
        g.lineStyle(4 * k, couleur::Blanc);
        // Each wave is two curves meeting at cx, with control points on opposite sides. For dy =
        // -6 and k = 1 the heights go from -4 through -6 to -8, so the wave also rises slightly to
        // the right.
        for (double dy : {-6.0, 6.0}) {
            g.moveTo(cx - 18 * k, cy + (dy + 2) * k);
            g.curveTo(cx - 9 * k, cy + (dy - 8) * k, cx, cy + dy * k);
            g.curveTo(cx + 9 * k, cy + (dy + 8) * k, cx + 18 * k, cy + (dy - 2) * k);
        }
        g.noLine();
        break;
    case Icone::CodeQR: {
        // Three corner squares and a few modules.
        const double m = 32 * k / 7, x0 = cx - 16 * k, y0 = cy - 16 * k;
        g.noLine();
        // The grid is 7 modules wide and the squares take 3 each, which leaves module 3 empty
        // between them. The small modules below stay within the free quarter, from 4 to 7 both
        // ways.
        for (auto [ox, oy] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {0.0, 4.0}}) {
            g.beginFill(couleur::Blanc);
            g.drawRect(x0 + ox * m, y0 + oy * m, 3 * m, 3 * m);
        }
        g.beginFill(couleur::Blanc);
        g.drawRect(x0 + 4 * m, y0 + 4 * m, m, m);
        g.drawRect(x0 + 6 * m, y0 + 5 * m, m, 2 * m);
        g.drawRect(x0 + 5 * m, y0 + 6 * m, m, m);
        g.endFill();
        break;
    }
    }
}

TextField* fenetreModele(Node* n, double x, double y, double w, double h, Color c, Icone ic,
                         const QString& titre, const QString& nomTitre) {
    using namespace fenetreType;
    Graphics& g = n->graphics();
    const double r = 16;
    g.noLine();
    g.beginFill(couleur::Blanc);
    g.drawRoundRect(x, y, w, h, r);
    // A soft shadow that stays out of the bounds, so the window's size is the card's.
    n->setDropShadow(DropShadow{0x000000, 0.18, 8, 4, 90});
    // The band: rounded at the top, square where it meets the white.
    g.beginFill(c);
    g.drawRoundRect(x, y, w, Bande, r);
    g.beginFill(c);
    g.drawRect(x, y + Bande - r, w, r);
    g.endFill();
    const double xi = x + Marge + 18;
    // An icon 34 wide centred on xi begins 1 unit after the margin, and the title starts 13 units
    // past its right edge. Without an icon the title moves back to the margin itself.
    if (ic != Icone::Aucune) icone(g, ic, xi, y + Bande / 2, 34);
    TextField* t =
        texte(n, nomTitre, titre, TailleTitre, encreSur(c), ic == Icone::Aucune ? x + Marge : xi + 30, 0);
    t->setY(y + Bande / 2 - t->boxHeight() / 2);
    return t;
}

std::unique_ptr<Node> boutonFenetre(const QString& name, const QString& label, Color fill, double largeur) {
    return bouton(name, label, largeur, fenetreType::HauteurBouton, fill, EncreAuto, 24);
}

void coche(Graphics& g, double cx, double cy, double s, Color c) {
    // A tick as one thick polygon, s is its width.
    const double k = s / 24.0;
    // Clears whatever stroke the caller had set, so a caller that goes on drawing lines has to set
    // its style again.
    g.noLine();
    g.beginFill(c);
    g.drawPolygon({{cx - 12 * k, cy + 0 * k},
                   {cx - 8 * k, cy - 4 * k},
                   {cx - 3 * k, cy + 2 * k},
                   {cx + 8 * k, cy - 10 * k},
                   {cx + 12 * k, cy - 6 * k},
                   {cx - 3 * k, cy + 10 * k}});
    g.endFill();
}

void croix(Graphics& g, double cx, double cy, double s, double epaisseur, Color c, double degres) {
    // Two bars, each filled on its own (so that their crossing is not left hollow), with square ends
    // that stay crisp at any scale.
    const double h = s / 2, e = epaisseur / 2;
    for (double quart : {0.0, 1.0}) {
        const double a = (degres + quart * 90) * M_PI / 180;
        const double ca = std::cos(a), sa = std::sin(a);
        // Turns bar coordinates, u along and v across, into drawing coordinates. At 45 degrees
        // with s = 28, the end of the axis (14, 0) lands about 9.9 right of and 9.9 below the
        // centre.
        auto p = [&](double u, double v) { return QPointF(cx + u * ca - v * sa, cy + u * sa + v * ca); };
        g.noLine();
        g.beginFill(c);
        g.drawPolygon({p(-h, -e), p(h, -e), p(h, e), p(-h, e)});
        g.endFill();
    }
}

void fleche(Graphics& g, double cx, double cy, double s, Color c) {
    // A right-pointing arrow, s wide.
    const double k = s / 24.0;
    g.noLine();
    g.beginFill(c);
    // For s = 24 the shaft is 6 high and the head 18, with the tip at cx + 12. The height
    // therefore always follows the width.
    g.drawPolygon({{cx - 12 * k, cy - 3 * k},
                   {cx + 2 * k, cy - 3 * k},
                   {cx + 2 * k, cy - 9 * k},
                   {cx + 12 * k, cy},
                   {cx + 2 * k, cy + 9 * k},
                   {cx + 2 * k, cy + 3 * k},
                   {cx - 12 * k, cy + 3 * k}});
    g.endFill();
}

Node* encadre(Node* parent, const QString& name, const QString& titre, const QString& corps, double x,
              double y, double w, double place) {
    Node* e = parent->add<Node>(name);
    TextField* t = texte(e, "intitule", titre, 19, couleur::Ardoise2, x + 16, y + 10);
    TextField* c =
        texte(e, "texte", corps, 18, couleur::Ardoise, x + 16, t->y() + t->boxHeight() + 2, w - 32);
    // The frame is drawn last because its height depends on how many lines the body wraps to.
    // Below the body come 10 units of padding and then place, free room for what the caller adds.
    // The node stays at its parent's origin, so such additions use the same coordinates as x and
    // y.
    const double h = c->y() + c->boxHeight() + 10 + place - y;
    e->graphics().beginFill(couleur::Creme);
    e->graphics().drawRoundRect(x, y, w, h, 12);
    e->graphics().endFill();
    e->setMouseEnabled(false);
    e->setMouseChildren(false);
    return e;
}

TextField* texteLeLong(Node* parent, const QString& name, const QString& text, double size, Color color,
                       QPointF p, QPointF q, double ecart) {
    TextField* t = texte(parent, name, text, size, color, 0, 0);
    // The y axis points down, so the difference is taken from p to q reversed to get the usual
    // counterclockwise angle; the rotation then takes the opposite sign.
    const double a = std::atan2(p.y() - q.y(), q.x() - p.x()), ca = std::cos(a), sa = std::sin(a);
    t->setRotation(-a * 180 / M_PI);
    // The box's top-left corner, from the middle: half the text back along the segment, then its
    // height and the gap out along the normal (-sin a, -cos a).
    const QPointF m = (p + q) / 2;
    const double d = ecart + t->boxHeight();
    // For p = (0, 0) and q = (100, 0) the corner is at 50 minus half the text's width, and the
    // box's bottom edge is ecart above the segment. Swapping p and q turns the text upside down
    // and puts it on the other side.
    t->setPos(m.x() - t->boxWidth() / 2 * ca - d * sa, m.y() + t->boxWidth() / 2 * sa - d * ca);
    return t;
}

// Draws the two sides of the mark facing the corner (x, y), to its left and above it: for (100,
// 50) and cote 10, from (90, 50) by (90, 40) to (100, 40). The line style stays set afterwards.
void angleDroit(Graphics& g, double x, double y, double cote, double epaisseur, Color c) {
    g.lineStyle(epaisseur, c);
    g.moveTo(x - cote, y);
    g.lineTo(x - cote, y - cote);
    g.lineTo(x, y - cote);
}

void secteur(Graphics& g, QPointF centre, double rayon, double radians, Color c, double opacite, int pas) {
    std::vector<QPointF> pts{centre};
    for (int k = 0; k <= pas; ++k) {
        // pas must be at least 1, as it divides here. The arc starts on the right of the centre
        // and turns counterclockwise for a positive angle: a quarter turn in 4 steps gives points
        // every 22.5 degrees, both ends included.
        const double t = radians * k / pas;
        pts.emplace_back(centre.x() + rayon * std::cos(t), centre.y() - rayon * std::sin(t));
    }
    g.noLine();
    g.beginFill(c, opacite);
    g.drawPolygon(pts);
    g.endFill();
}

void pointMobile(Node* poignee, Color couleur, Color croix, double rayonToucher) {
    auto& g = poignee->graphics();
    g.noLine();
    // An opacity of 0 keeps this disc invisible: it is there for its extent, rayonToucher, while
    // the visible handle keeps a radius of 14.
    g.beginFill(couleur, 0);
    g.drawCircle(0, 0, rayonToucher);
    g.beginFill(couleur, 0.22);
    g.drawCircle(0, 0, 14);
    g.endFill();
    g.lineStyle(2, couleur, 0.9);
    g.drawCircle(0, 0, 14);
    croixDePoint(g, croix);
    poignee->setNearestHandle(true);
}

void croixDePoint(Graphics& g, Color c) {
    // The size is fixed and centred on the drawing's origin, and the stroke is left on for
    // whatever is drawn next.
    g.lineStyle(2.5, c);
    g.moveTo(-5, -5);
    g.lineTo(5, 5);
    g.moveTo(-5, 5);
    g.lineTo(5, -5);
}

/*---- Buttons ----*/

namespace {

// A filled rounded rectangle centred on the origin, with a faint shadow under it.
void pave(Graphics& g, double w, double h, Color fill, double radius) {
    // The shadow is drawn, not applied as an effect, so a button's drawing reaches 3 units below
    // its nominal height.
    g.noLine();
    g.beginFill(0x000000, 0.10);
    g.drawRoundRect(-w / 2, -h / 2 + 3, w, h, radius);
    g.beginFill(fill);
    g.drawRoundRect(-w / 2, -h / 2, w, h, radius);
    g.endFill();
}

} // namespace

std::unique_ptr<Node> bouton(const QString& name, const QString& label, double w, double h, Color fill,
                             Color textColor, double textSize) {
    auto b = std::make_unique<Node>(name);
    // Buttons under 28 high get half their height as radius and so become pills.
    pave(b->graphics(), w, h, fill, std::min(14.0, h / 2));
    texteCentre(b.get(), "label", label, textSize, textColor == EncreAuto ? encreSur(fill) : textColor, 0, 0);
    b->setMouseChildren(false);
    return b;
}

std::unique_ptr<Node> boutonValider(const QString& name) {
    auto b = std::make_unique<Node>(name);
    const double w = 180, h = 56;
    b->setLookCount(2);
    // Look 1: inactive, pale with a muted label.
    auto* l1 = b->add<Node>("inactif");
    pave(l1->graphics(), w, h, couleur::GrisInactif, 14);
    // The label sits 14 right of the middle to make room for the tick, whose left end is 31 before
    // the text. Tick and label together are thus centred at 14 - 15.5 = -1.5, close to the
    // button's middle.
    TextField* t1 = texteCentre(l1, "label", "Valider", 24, couleur::Ardoise2, 14, 0);
    coche(l1->graphics(), t1->x() - 20, 0, 22, couleur::Ardoise3);
    // Look 2: active, green with a white tick.
    auto* l2 = b->add<Node>("actif");
    pave(l2->graphics(), w, h, couleur::VertFonce, 14);
    TextField* t2 = texteCentre(l2, "label", "Valider", 24, couleur::Blanc, 14, 0);
    coche(l2->graphics(), t2->x() - 20, 0, 22, couleur::Blanc);
    b->setChildLooks(l1, {1});
    b->setChildLooks(l2, {2});
    b->setLook(1);
    b->setMouseChildren(false);
    return b;
}

std::unique_ptr<Node> boutonQuitter(const QString& name) {
    auto b = std::make_unique<Node>(name);
    Graphics& g = b->graphics();
    g.noLine();
    g.beginFill(0x000000, 0.12);
    g.drawCircle(0, 3, 30);
    g.beginFill(couleur::Blanc);
    g.drawCircle(0, 0, 30);
    g.beginFill(couleur::Rouge);
    // The red disc is 4 smaller in radius than the white one, which leaves a white ring around it.
    g.drawCircle(0, 0, 26);
    g.endFill();
    croix(g, 0, 0, 22, 6, couleur::Blanc);
    b->setMouseChildren(false);
    return b;
}

std::unique_ptr<Node> boutonFermer(const QString& name) {
    auto b = std::make_unique<Node>(name);
    Graphics& g = b->graphics();
    g.noLine();
    g.beginFill(couleur::Blanc);
    g.drawCircle(0, 0, 25);
    g.beginFill(couleur::Ardoise2);
    g.drawCircle(0, 0, 22);
    g.endFill();
    croix(g, 0, 0, 20, 5, couleur::Blanc);
    b->setMouseChildren(false);
    return b;
}

std::unique_ptr<Node> boutonSuite(const QString& name, const QString& label) {
    auto b = std::make_unique<Node>(name);
    const double h = 56;
    // The slab's width depends on the label, so the text is first measured in a throwaway node,
    // freed on return. A label box 200 wide gives 280; anything up to 100 keeps the minimum of
    // 180.
    auto probe = std::make_unique<Node>();
    TextField* mesure = texte(probe.get(), "m", label, 24, couleur::Blanc, 0, 0);
    const double w = std::max(180.0, mesure->boxWidth() + 80);
    pave(b->graphics(), w, h, couleur::BleuFonce, 14);
    TextField* t = texteCentre(b.get(), "label", label, 24, couleur::Blanc, -14, 0);
    // The arrow covers 6 to 30 units past the label. With the label shifted by -14, the pair is
    // centred within 1 unit of the button's middle.
    fleche(b->graphics(), t->x() + t->boxWidth() + 18, 0, 24, couleur::Blanc);
    b->setMouseChildren(false);
    return b;
}

/*---- Backgrounds ----*/

std::unique_ptr<Node> fond(const QString& name, Color base) {
    auto f = std::make_unique<Node>(name);
    Graphics& g = f->graphics();
    g.noLine();
    g.beginFill(base);
    g.drawRect(0, 0, 1024, 768);
    // A few large translucent shapes, quarter discs in the corners and half discs on the edges, all
    // inside the rectangle so the background's bounds stay exactly 1024 × 768 (it is stretched from
    // them), and mostly at the sides so that the margins of a wide screen look drawn on purpose.
    struct Forme {
        // x and y are the pie's centre, debut and angle are in degrees, and a is the opacity.
        // Angles start on the right and grow clockwise on screen, the opposite way to secteur: the
        // top-left corner uses 0 to 90, the bottom-left one 270 to 360.
        double x, y, r, debut, angle, a;
        Color c;
    };
    const Forme formes[] = {
        {0, 0, 300, 0, 90, 0.08, 0xFFFFFF},        {0, 768, 200, 270, 90, 0.07, 0xFFFFFF},
        {1024, 0, 220, 90, 90, 0.06, 0xFFFFFF},    {1024, 768, 340, 180, 90, 0.08, 0xFFFFFF},
        {0, 430, 120, 270, 180, 0.05, 0x000000},   {1024, 300, 150, 90, 180, 0.05, 0x000000},
        {560, 768, 180, 180, 180, 0.05, 0xFFFFFF}, {380, 0, 110, 0, 180, 0.05, 0x000000},
    };
    // A new shape needs its centre on an edge or corner and its angles turned inwards, as in the
    // table, or it would enlarge the bounds.
    for (const Forme& d : formes) {
        g.beginFill(d.c, d.a);
        g.drawPie(d.x, d.y, d.r, d.debut, d.angle);
    }
    g.endFill();
    return f;
}

} // namespace art
