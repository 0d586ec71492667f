#include "platform/TextField.h"
#include "platform/PaintSupport.h"
#include "platform/Render.h"
#include "platform/Stage.h"
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

// The text is laid out with QTextLayout, one layout per paragraph (line breaks in the text), in the
// embedded font at a whole pixel size with hinting off; a fractional size is reached by scaling the
// layout, so every measure is the font's own and the same on every machine. Layout coordinates are
// field units divided by `scale`.

namespace {

bool isBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}

// The spacing form of a dead key's accent, typed when the accent cannot sit on the next character.
QString spacingAccent(const QString& mark) {
    switch (mark.isEmpty() ? 0 : mark.at(0).unicode()) {
    case 0x0300:
        return QStringLiteral("`");
    case 0x0301:
        return QString(QChar(0x00B4));
    case 0x0302:
        return QStringLiteral("^");
    case 0x0303:
        return QStringLiteral("~");
    case 0x0304:
        return QString(QChar(0x00AF));
    case 0x0306:
        return QString(QChar(0x02D8));
    case 0x0307:
        return QString(QChar(0x02D9));
    case 0x0308:
        return QString(QChar(0x00A8));
    case 0x030A:
        return QString(QChar(0x02DA));
    case 0x030B:
        return QString(QChar(0x02DD));
    case 0x030C:
        return QString(QChar(0x02C7));
    case 0x0327:
        return QString(QChar(0x00B8));
    case 0x0328:
        return QString(QChar(0x02DB));
    default:
        return mark;
    }
}

// An angle's name written in running text with a circumflexed middle capital, "BÂC", shows its hat
// over the three letters, as a textbook prints it: the middle letter is laid out bare and one wide hat
// is drawn over the name. The text itself keeps the circumflex, for the screen reader and the tests.
// A name stands alone: three capitals, the middle one circumflexed, no letter or digit on either side.
QChar bareCapital(QChar c) {
    if (!c.isUpper() || c.decompositionTag() != QChar::Canonical) return {};
    const QString d = c.decomposition();
    return d.size() == 2 && d.at(1) == QChar(0x0302) && d.at(0).isUpper() ? d.at(0) : QChar();
}

bool isNameLetter(QChar c) {
    return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing;
}

} // namespace

std::vector<std::pair<int, int>> angleNames(const QString& text, QString* shown) {
    std::vector<std::pair<int, int>> names;
    if (shown) *shown = text;
    const int n = static_cast<int>(text.size());
    for (int i = 1; i + 1 < n; ++i) {
        const QChar bare = bareCapital(text.at(i));
        if (bare.isNull() || !text.at(i - 1).isUpper() || !text.at(i + 1).isUpper()) continue;
        if (!bareCapital(text.at(i - 1)).isNull() || !bareCapital(text.at(i + 1)).isNull()) continue;
        if ((i >= 2 && isNameLetter(text.at(i - 2))) || (i + 2 < n && isNameLetter(text.at(i + 2)))) continue;
        names.emplace_back(i - 1, 3);
        if (shown) (*shown)[i] = bare;
    }
    return names;
}

namespace {

bool isDeadKey(const QString& t) {
    return t.size() == 1 && t.at(0).category() == QChar::Mark_NonSpacing;
}

// What typing may insert: control characters (a line feed from Enter, a tab, a backspace) never.
QString printable(const QString& t) {
    QString out;
    out.reserve(t.size());
    for (QChar c : t)
        if (c.category() != QChar::Other_Control) out += c;
    return out;
}

struct ChangeList {
    int nextId = 0;
    std::vector<std::pair<int, std::shared_ptr<std::function<void()>>>> items;
};

} // namespace

struct TextField::Impl {
    struct Para {
        int start = 0, length = 0;
        std::unique_ptr<QTextLayout> layout;
    };
    QFont font;
    double scale = 1;
    std::vector<Para> paras;
    std::vector<std::pair<int, int>> lines; // (paragraph, line in it), top to bottom
    std::vector<std::pair<int, int>> hats;  // angle names under one hat: (start, length) in the text
    double textW = 0, textH = 0;
    bool clip = false; // the text overflows a fixed box
    QRectF ink;        // the glyphs' outlines, in the field's frame
    Connection press;
    std::shared_ptr<ChangeList> changes = std::make_shared<ChangeList>();

    QTextLine line(int flat) const { return paras[lines[flat].first].layout->lineAt(lines[flat].second); }
    int lineStart(int flat) const { return paras[lines[flat].first].start; }
    // The line that shows position `pos` of the text, as a flat index.
    int lineOf(int pos) const;
    int flatIndex(int para, int lineInPara) const;
    // The text position nearest to a point of the field's frame.
    int positionAt(QPointF local) const;
    // The hats over the angle names, in layout units.
    void paintHats(QPainter& p, const QColor& c) const;

    // Editing steps; they change the field's text and caret but do not lay it out again.
    static void type(TextField& f, const QString& typed);
    static void dead(TextField& f, const QString& mark);
    static void insert(TextField& f, QString s);
    static void notifyChange(TextField& f);
};

int TextField::Impl::flatIndex(int para, int lineInPara) const {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].first == para && lines[i].second == lineInPara) return static_cast<int>(i);
    return 0;
}

int TextField::Impl::lineOf(int pos) const {
    for (size_t i = 0; i < paras.size(); ++i) {
        const Para& p = paras[i];
        if (pos > p.start + p.length) continue;
        const QTextLine l = p.layout->lineForTextPosition(std::max(0, pos - p.start));
        return flatIndex(static_cast<int>(i), l.isValid() ? l.lineNumber() : 0);
    }
    return static_cast<int>(lines.size()) - 1;
}

void TextField::Impl::paintHats(QPainter& p, const QColor& c) const {
    // A shallow arch from the first letter to the last, over the capitals' tops, drawn as the
    // formulas draw theirs.
    const QFontMetricsF m(font);
    const double px = font.pixelSize();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, std::max(2.0 / scale, px / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const auto& [start, length] : hats) {
        const int flat = lineOf(start);
        const Para& para = paras[lines[flat].first];
        const QTextLine l = line(flat);
        const int a = start - para.start, b = a + length;
        if (a < l.textStart() || b > l.textStart() + l.textLength()) continue;
        const double left = l.cursorToX(a) + px * 0.08, right = l.cursorToX(b) - px * 0.08;
        const double base = l.y() + l.ascent() - m.capHeight() - px * 0.07;
        const double top = std::max(l.y() + px * 0.02, base - px * 0.2);
        p.drawPolyline(
            QPolygonF({QPointF(left, base), QPointF((left + right) / 2, top), QPointF(right, base)}));
    }
    p.restore();
}

/*---- Construction and properties ----*/

TextField::TextField(QString name) : Node(std::move(name)), impl_(std::make_unique<Impl>()) {
    relayout(false);
}

TextField::~TextField() = default;

void TextField::setText(const QString& t) {
    if (t == text_) return;
    text_ = t;
    caret_ = static_cast<int>(text_.size());
    pendingDead_.clear();
    relayout(true);
}

void TextField::setSize(double px) {
    if (!(px > 0) || px == size_) return;
    size_ = px;
    relayout(true);
}

void TextField::setColor(Color c) {
    color_ = c;
    contentChanged();
}

void TextField::setAlign(TextAlign a) {
    align_ = a;
    relayout(true);
}

void TextField::setAutoSize(AutoSize a) {
    autoSize_ = a;
    relayout(true);
}

void TextField::setWordWrap(bool w) {
    wordWrap_ = w;
    relayout(true);
}

void TextField::setMultiline(bool m) {
    multiline_ = m;
}

void TextField::setLeading(double l) {
    leading_ = l;
    relayout(true);
}

void TextField::setBackground(bool on, Color c) {
    background_ = on;
    backgroundColor_ = c;
    contentChanged();
}

void TextField::setBorder(bool on, Color c) {
    border_ = on;
    borderColor_ = c;
    contentChanged();
}

void TextField::setSelectable(bool s) {
    selectable_ = s;
}

void TextField::setEditable(bool e) {
    editable_ = e;
    if (e && !impl_->press) {
        // The stage gives the focus to an editable field that takes a press; the field puts the caret
        // under the pointer.
        impl_->press = on(PointerType::Press, [this](const PointerEvent& ev) {
            if (!hasFocus()) return;
            pendingDead_.clear();
            setCaret(impl_->positionAt(ev.local));
        });
    } else if (!e) {
        impl_->press.reset();
        if (hasFocus()) Stage::current().setFocus(nullptr);
    }
    relayout(true); // an editable field shows what is typed as it is: no hats
}

/*---- Box ----*/

void TextField::setBoxSize(double w, double h) {
    boxW_ = std::max(0.0, w);
    boxH_ = std::max(0.0, h);
    relayout(false);
}

double TextField::width() const {
    return Node::width();
}
double TextField::height() const {
    return Node::height();
}

void TextField::setWidth(double w) {
    if (scaleX() != 0) setBoxSize(w / std::abs(scaleX()), boxH_);
}

void TextField::setHeight(double h) {
    if (scaleY() != 0) setBoxSize(boxW_, h / std::abs(scaleY()));
}

double TextField::textWidth() const {
    return impl_->textW;
}
double TextField::textHeight() const {
    return impl_->textH;
}
int TextField::numLines() const {
    return static_cast<int>(impl_->lines.size());
}

QRectF TextField::contentBounds() const {
    return QRectF(0, 0, boxW_, boxH_);
}

QRectF TextField::paintedBounds() const {
    // What the glyphs' outlines cover (they may reach past the box by their side bearings), a unit
    // wider for antialiasing, cut to the box when the text is; the whole box when it is filled, framed
    // or edited, or shows hats over angle names.
    const QRectF box = contentBounds();
    QRectF r = impl_->ink.isNull() ? QRectF() : impl_->ink.adjusted(-1, -1, 1, 1);
    if (impl_->clip && !r.isNull()) r = r.intersected(box);
    if (background_ || border_ || editable_ || !impl_->hats.empty()) r = r.isNull() ? box : r.united(box);
    return r;
}

bool TextField::contentContains(QPointF p) const {
    return contentBounds().contains(p);
}

/*---- Layout ----*/

void TextField::relayout(bool keepAnchor) {
    Impl& d = *impl_;
    const int px = std::max(1, static_cast<int>(std::lround(size_)));
    if (d.font.pixelSize() != px || d.font.family() != embeddedFontFamily()) {
        d.font = QFont(embeddedFontFamily());
        d.font.setPixelSize(px);
        d.font.setWeight(QFont::Bold);
        d.font.setHintingPreference(QFont::PreferNoHinting);
    }
    d.scale = size_ / px;
    const double s = d.scale;

    QTextOption option;
    option.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // A text sized to itself counts its trailing spaces, so "la longueur " ends after the space and the
    // next field can start there. Wrapped lines leave them out, as they fall at the breaks.
    if (!wordWrap_) option.setFlags(QTextOption::IncludeTrailingSpaces);
    const double wrapWidth = std::max(0.0, boxW_ - 2 * Gutter) / s;

    d.paras.clear();
    d.lines.clear();
    // What a pupil types shows as typed; our own texts show their angle names under one hat.
    QString shown;
    d.hats = editable_ ? std::vector<std::pair<int, int>>() : angleNames(text_, &shown);
    if (d.hats.empty()) shown = text_;
    double y = 0, widest = 0;
    const int n = static_cast<int>(text_.size());
    for (int start = 0;;) {
        int end = start;
        while (end < n && !isBreak(text_.at(end)))
            ++end;
        Impl::Para para;
        para.start = start;
        para.length = end - start;
        para.layout = std::make_unique<QTextLayout>(shown.mid(start, para.length), d.font);
        para.layout->setTextOption(option);
        para.layout->setCacheEnabled(true);
        para.layout->beginLayout();
        for (int i = 0;; ++i) {
            QTextLine line = para.layout->createLine();
            if (!line.isValid()) break;
            line.setLineWidth(wordWrap_ ? wrapWidth : 1e7);
            if (!d.lines.empty()) y += leading_ / s;
            line.setPosition(QPointF(0, y));
            y += line.height();
            widest = std::max(widest, line.naturalTextWidth());
            d.lines.emplace_back(static_cast<int>(d.paras.size()), i);
        }
        para.layout->endLayout();
        d.paras.push_back(std::move(para));
        if (end >= n) break;
        start = end + (text_.at(end) == u'\r' && end + 1 < n && text_.at(end + 1) == u'\n' ? 2 : 1);
        if (start > n) break;
    }
    d.textW = widest * s;
    d.textH = y * s;

    double w = boxW_, h = boxH_;
    if (autoSize_ != AutoSize::None) {
        h = d.textH + 2 * Gutter;
        if (!wordWrap_) w = d.textW + 2 * Gutter;
    }
    if (keepAnchor && w != boxW_ && autoSize_ != AutoSize::None && autoSize_ != AutoSize::Left) {
        // Keep the centre or the right edge in place, along the field's own x axis.
        const double shift = (boxW_ - w) * (autoSize_ == AutoSize::Center ? 0.5 : 1.0);
        const Matrix m = localMatrix();
        setPos(this->x() + m.a * shift, this->y() + m.b * shift);
    }
    boxW_ = w;
    boxH_ = h;

    for (size_t i = 0; i < d.lines.size(); ++i) {
        QTextLine line = d.line(static_cast<int>(i));
        const double lw = line.naturalTextWidth() * s;
        const double x = align_ == TextAlign::Left     ? Gutter
                         : align_ == TextAlign::Center ? (boxW_ - lw) / 2
                                                       : boxW_ - Gutter - lw;
        line.setPosition(QPointF(x / s, line.y() + Gutter / s));
    }
    d.clip = d.textW + 2 * Gutter > boxW_ + 1e-6 || d.textH + 2 * Gutter > boxH_ + 1e-6;
    QRectF ink;
    for (const Impl::Para& para : d.paras)
        for (const QGlyphRun& run : para.layout->glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> at = run.positions();
            for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i) {
                const QRectF g = font.boundingRect(glyphs[i]).translated(at[i]);
                if (!g.isEmpty()) ink = ink.isNull() ? g : ink.united(g);
            }
        }
    d.ink = ink.isNull() ? QRectF() : QRectF(ink.x() * s, ink.y() * s, ink.width() * s, ink.height() * s);
    contentChanged();
}

/*---- Painting ----*/

void TextField::contentChanged() {
    // One count for every field: a version names one content of one field.
    static std::uint64_t versions = 0;
    version_ = ++versions;
    markChanged();
}

std::uint64_t TextField::contentVersion(double alpha) const {
    if (editable_ && hasFocus()) return 0;
    if (alpha < 1 && (background_ || border_)) return 0;
    return version_;
}

void TextField::paintContent(QPainter& p, const ColorTransform& ct, double alpha) const {
    const Impl& d = *impl_;
    p.save();
    p.setOpacity(alpha);
    const QRectF box(0, 0, boxW_, boxH_);
    if (background_) p.fillRect(box, qtColor(ct.apply(backgroundColor_)));
    if (border_) {
        p.setPen(QPen(qtColor(ct.apply(borderColor_)), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (d.clip) p.setClipRect(box, Qt::IntersectClip);
    p.scale(d.scale, d.scale);
    const QColor textColor = qtColor(ct.apply(color_));
    p.setPen(textColor);
    for (const Impl::Para& para : d.paras)
        para.layout->draw(&p, QPointF(0, 0));
    if (!d.hats.empty()) d.paintHats(p, textColor);
    if (editable_ && hasFocus() && !d.lines.empty()) {
        // A steady caret: blinking would need a timer running while nothing else moves.
        const int flat = d.lineOf(caret_);
        const Impl::Para& para = d.paras[d.lines[flat].first];
        const QTextLine line = d.line(flat);
        const double x = line.cursorToX(caret_ - para.start);
        p.setPen(QPen(textColor, 1 / d.scale));
        p.drawLine(QPointF(x, line.y()), QPointF(x, line.y() + line.height()));
    }
    p.restore();
}

/*---- Editing ----*/

bool TextField::hasFocus() const {
    return Stage::exists() && Stage::current().focus() == this;
}

void TextField::setCaret(int pos) {
    caret_ = std::clamp(pos, 0, static_cast<int>(text_.size()));
    contentChanged();
}

int TextField::Impl::positionAt(QPointF local) const {
    if (lines.empty()) return 0;
    const double ly = local.y() / scale;
    int flat = static_cast<int>(lines.size()) - 1;
    for (int i = 0; i < flat; ++i)
        if (ly < line(i).y() + line(i).height()) {
            flat = i;
            break;
        }
    return lineStart(flat) + line(flat).xToCursor(local.x() / scale);
}

Connection TextField::onChange(std::function<void()> fn) {
    const std::shared_ptr<ChangeList>& list = impl_->changes;
    const int id = ++list->nextId;
    list->items.emplace_back(id, std::make_shared<std::function<void()>>(std::move(fn)));
    return Connection([weak = std::weak_ptr<ChangeList>(list), id] {
        if (auto l = weak.lock())
            std::erase_if(l->items, [id](const auto& item) { return item.first == id; });
    });
}

void TextField::keyInput(const KeyEvent& ev) {
    if (!editable_) return;
    const QString before = text_;
    const int caretBefore = caret_;
    const Impl& d = *impl_;

    auto boundary = [this](int from, bool forward) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_);
        finder.setPosition(from);
        const qsizetype to = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
        return to < 0 ? from : static_cast<int>(to);
    };
    // Moves to the line `delta` lines away, at the same x (no move past the first or last line).
    auto verticalMove = [&](int delta) {
        const int from = d.lineOf(caret_), to = from + delta;
        if (to < 0 || to >= static_cast<int>(d.lines.size())) return;
        const double x = d.line(from).cursorToX(caret_ - d.paras[d.lines[from].first].start);
        caret_ = d.paras[d.lines[to].first].start + d.line(to).xToCursor(x);
    };

    if (ev.key != Key::None) {
        const bool hadDead = !pendingDead_.isEmpty();
        pendingDead_.clear();
        switch (ev.key) {
        case Key::Backspace:
            // A pending accent is dropped first, as the system's own fields do.
            if (!hadDead && caret_ > 0) {
                const int from = boundary(caret_, false);
                text_.remove(from, caret_ - from);
                caret_ = from;
            }
            break;
        case Key::Delete:
            if (caret_ < text_.size()) text_.remove(caret_, boundary(caret_, true) - caret_);
            break;
        case Key::Left:
            caret_ = boundary(caret_, false);
            break;
        case Key::Right:
            caret_ = boundary(caret_, true);
            break;
        case Key::Home:
        case Key::End: {
            const int flat = d.lineOf(caret_);
            const Impl::Para& para = d.paras[d.lines[flat].first];
            const QTextLine line = d.line(flat);
            if (ev.key == Key::Home) {
                caret_ = para.start + line.textStart();
            } else {
                int end = para.start + line.textStart() + line.textLength();
                // A wrapped line ends with the space it broke at; the caret goes before it.
                const bool lastOfPara = line.lineNumber() == para.layout->lineCount() - 1;
                if (!lastOfPara && end > para.start + line.textStart() && text_.at(end - 1).isSpace()) --end;
                caret_ = end;
            }
            break;
        }
        case Key::Up:
            verticalMove(-1);
            break;
        case Key::Down:
            verticalMove(1);
            break;
        case Key::Enter:
            if (multiline_) Impl::insert(*this, QStringLiteral("\n"));
            break;
        default:
            break;
        }
    } else if (ev.dead) {
        Impl::dead(*this, ev.text);
    } else {
        Impl::type(*this, printable(ev.text));
    }

    if (text_ != before) {
        relayout(true);
        Impl::notifyChange(*this); // last: a listener may destroy the field
    } else if (caret_ != caretBefore) {
        contentChanged();
    }
}

void TextField::Impl::dead(TextField& f, const QString& mark) {
    if (!isDeadKey(mark)) {
        type(f, printable(mark));
        return;
    }
    // A dead key waits for the next character. A second dead key lets the first show as its accent;
    // the same one twice ends there.
    QString& dead = f.pendingDead_;
    if (dead.isEmpty()) {
        dead = mark;
        return;
    }
    const QString first = spacingAccent(dead);
    dead = dead == mark ? QString() : mark;
    insert(f, first);
}

void TextField::Impl::type(TextField& f, const QString& typed) {
    if (typed.isEmpty()) return;
    QString& dead = f.pendingDead_;
    QString text = typed;
    if (!dead.isEmpty()) {
        const QString composed = (text.left(1) + dead).normalized(QString::NormalizationForm_C);
        if (text.at(0) == u' ')
            text = spacingAccent(dead) + text.mid(1);
        else if (composed.size() == 1)
            text = composed + text.mid(1);
        else
            text = spacingAccent(dead) + text;
        dead.clear();
    }
    insert(f, text);
}

void TextField::Impl::insert(TextField& f, QString s) {
    // The inserted text is composed (NFC) with the letter before the caret and the marks already on
    // it, so that "e" then U+0301 is one "é", whatever sent them.
    int from = f.caret_;
    auto isMark = [](QChar c) {
        const QChar::Category k = c.category();
        return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing;
    };
    while (from > 0 && isMark(f.text_.at(from - 1)))
        --from;
    if (from > 0 && !isBreak(f.text_.at(from - 1))) {
        --from;
        if (from > 0 && f.text_.at(from).isLowSurrogate() && f.text_.at(from - 1).isHighSurrogate()) --from;
    }
    const qsizetype before = f.caret_ - from;
    QString joined = (f.text_.mid(from, before) + s).normalized(QString::NormalizationForm_C);
    if (f.maxChars_ > 0) {
        const qsizetype room = f.maxChars_ - f.text_.size() + before;
        if (joined.size() > room) {
            if (room <= before) return;
            joined.truncate(room);
            if (joined.back().isHighSurrogate()) joined.chop(1);
        }
    }
    f.text_.replace(from, before, joined);
    f.caret_ = from + static_cast<int>(joined.size());
}

void TextField::Impl::notifyChange(TextField& f) {
    // A snapshot: a listener may remove itself or others, or destroy the field.
    const std::shared_ptr<ChangeList> list = f.impl_->changes;
    const auto snapshot = list->items;
    const Ref<Node> alive(&f);
    for (const auto& [id, fn] : snapshot) {
        if (!alive) return;
        const bool registered = std::any_of(list->items.begin(), list->items.end(),
                                            [id = id](const auto& item) { return item.first == id; });
        if (registered) (*fn)();
    }
}
