#pragma once
#include "platform/Node.h"
#include <utility>
#include <vector>

enum class TextAlign { Left, Center, Right };
enum class AutoSize { None, Left, Center, Right };

// A box of text in the embedded bold font. The box is the text's extent plus a gutter of 2 units on
// every side when auto-sized (with word wrap, only the height follows the text: the width is the wrap
// width); otherwise it keeps the size given and clips what overflows. Setting width or height changes
// the box, not the scale. Whenever an auto-sized box is fitted again (text, size, wrap, leading, auto-size
// changes), its anchor stays in place: the left edge for Left, the centre for Center, the right edge for
// Right. A line break ("\n" or "\r") in the text always starts a line; `multiline` lets Enter type one.
// Editable fields take the keyboard focus on a press (the stage gives it), put the caret under the
// pointer and edit their text; `maxChars` limits what is typed, not setText.
// The angle names of a text written with their hat on the middle letter ("BÂC", "IÔA"): (start,
// length) of each, and in `shown` the text with those middle letters bare, as a field lays it out.
std::vector<std::pair<int, int>> angleNames(const QString& text, QString* shown = nullptr);

class TextField : public Node {
  public:
    static constexpr double Gutter = 2;

    explicit TextField(QString name = {});
    ~TextField() override;

    const QString& text() const { return text_; }
    void setText(const QString& t);
    double size() const { return size_; } // pixel size of the font in the field's frame
    void setSize(double px);
    Color color() const { return color_; }
    void setColor(Color c);
    TextAlign align() const { return align_; }
    void setAlign(TextAlign a);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    bool multiline() const { return multiline_; }
    void setMultiline(bool m);
    // Extra space between lines, in pixels.
    double leading() const { return leading_; }
    void setLeading(double l);
    bool hasBackground() const { return background_; }
    void setBackground(bool on, Color c = 0xFFFFFF);
    bool hasBorder() const { return border_; }
    void setBorder(bool on, Color c = 0x000000);
    // Kept as the behaviour sets it; there is no text selection.
    bool selectable() const { return selectable_; }
    void setSelectable(bool s);
    bool editable() const { return editable_; }
    void setEditable(bool e);
    int maxChars() const { return maxChars_; } // 0: no limit
    void setMaxChars(int n) { maxChars_ = n; }

    // The box: top-left at (0, 0) in the field's frame.
    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }
    void setBoxSize(double w, double h);
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;
    // Width and height of the laid-out text alone (no gutter).
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    // Editing (the stage routes the keyboard here while the field has the focus). A lone combining accent
    // in KeyEvent::text is a dead key: it goes on the next letter typed (NFC), or shows as its spacing
    // accent when it cannot. The caret is drawn steady while the field has the focus.
    bool hasFocus() const;
    int caret() const { return caret_; }
    void setCaret(int pos);
    void keyInput(const KeyEvent& ev);
    // Called after every edit by the pupil (not by setText).
    Connection onChange(std::function<void()> fn);

    QRectF contentBounds() const override;
    QRectF paintedBounds() const override;
    bool contentContains(QPointF p) const override;
    void paintContent(QPainter& p, const ColorTransform& ct, double alpha) const override;
    // Faded, a field with a background or a border shows its text over them, each faded: not as one
    // image. Nor is a field that shows its caret.
    std::uint64_t contentVersion(double alpha) const override;

  private:
    void relayout(bool keepAnchor);
    // What the field paints changed.
    void contentChanged();
    QString text_;
    double size_ = 20;
    Color color_ = 0x000000;
    TextAlign align_ = TextAlign::Left;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false, multiline_ = false;
    double leading_ = 0;
    bool background_ = false, border_ = false;
    Color backgroundColor_ = 0xFFFFFF, borderColor_ = 0;
    bool selectable_ = false, editable_ = false;
    int maxChars_ = 0;
    double boxW_ = 100, boxH_ = 24;
    int caret_ = 0;
    std::uint64_t version_ = 0;
    QString pendingDead_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
