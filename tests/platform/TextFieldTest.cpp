/*
 * Pins down how a text field measures its text, sizes its box, edits under key events and versions
 * what it paints. Changes of text, size or layout feed the measures, and the measures feed the box
 * when auto-size is on, so many checks compare the box with the text plus its gutters. Editing is
 * driven by key events handed to the field directly, or through a stage that routes them to the
 * field with the focus. Expected widths come mostly from relations between fields rather than
 * fixed numbers. The content version ties these together: it must change with what is painted and
 * with nothing else.
 */
#include "platform/TextField.h"
#include "platform/Stage.h"
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

// Builds the reference field other tests compare with: its box follows the text because the
// auto-size mode is on when the text arrives.
std::unique_ptr<TextField> autoField(const QString& text, double size = 20) {
    auto t = std::make_unique<TextField>();
    t->setSize(size);
    t->setAutoSize(AutoSize::Left);
    t->setText(text);
    return t;
}

} // namespace

/*---- Measures ----*/

TEST(TextField, AutoSizedBoxIsTheTextPlusTheGutter) {
    for (double size : {14.0, 20.0, 28.0, 22.5}) {
        for (const QString& text : {QStringLiteral("AB"), QStringLiteral("Hypoténuse"), QString()}) {
            TextField t;
            t.setSize(size);
            t.setAutoSize(AutoSize::Left);
            t.setText(text);
            EXPECT_DOUBLE_EQ(t.boxWidth(), t.textWidth() + 2 * TextField::Gutter)
                << size << " " << text.toStdString();
            EXPECT_DOUBLE_EQ(t.boxHeight(), t.textHeight() + 2 * TextField::Gutter);
            EXPECT_GT(t.textHeight(), size) << "one line is at least the font size high";
            // The empty text is the edge case: it has no width but still the height of one line,
            // so its box is exactly two gutters wide.
            EXPECT_EQ(t.textWidth() > 0, !text.isEmpty());
        }
    }
}

TEST(TextField, WidthsComeFromTheFontItself) {
    // Carlito Bold's own advances at 20 px, hinting off: the same on every machine.
    TextField t;
    t.setSize(20);
    t.setAutoSize(AutoSize::Left);
    t.setText(QStringLiteral("Hypoténuse"));
    EXPECT_NEAR(t.textWidth(), 99.75, 0.05);
    const double at20 = t.textWidth();
    // Unhinted advances scale with the size.
    t.setSize(40);
    EXPECT_NEAR(t.textWidth(), 2 * at20, 0.5);
    t.setSize(20);
    // Going back to 20 must give the first width again exactly, so a measure depends on the
    // current size alone and not on the sizes the field went through.
    EXPECT_DOUBLE_EQ(t.textWidth(), at20);
    // A trailing space counts, so a field can start where the previous one ends.
    EXPECT_GT(autoField(QStringLiteral("la longueur "))->textWidth(),
              autoField(QStringLiteral("la longueur"))->textWidth() + 2);
}

TEST(TextField, AutoSizeKeepsItsAnchor) {
    struct Row {
        AutoSize mode;
        double anchor; // 0 left edge, 0.5 centre, 1 right edge
    };
    for (const Row& r : {Row{AutoSize::Left, 0}, Row{AutoSize::Center, 0.5}, Row{AutoSize::Right, 1}}) {
        for (double scale : {1.0, 2.0}) {
            Node parent;
            auto* t = parent.add<TextField>();
            t->setAutoSize(r.mode);
            t->setText(QStringLiteral("court"));
            t->setScaleX(scale);
            t->setPos(300, 40);
            // The anchor is a point in the parent's coordinates, so the box width counts
            // multiplied by the scale. For a centred field at scale 2 whose box grows from 50 to
            // 150, x must drop by 0.5 × 100 × 2 = 100 for this sum to stay put.
            const double before = t->x() + r.anchor * t->boxWidth() * scale;
            t->setText(QStringLiteral("un texte bien plus long"));
            EXPECT_NEAR(t->x() + r.anchor * t->boxWidth() * scale, before, 1e-9) << static_cast<int>(r.mode);
            // A new font size resizes the box as a new text does, and must hold the same anchor.
            // Only x may move for it; the extra height goes downwards, which the check on y
            // confirms.
            t->setSize(30);
            EXPECT_NEAR(t->x() + r.anchor * t->boxWidth() * scale, before, 1e-9) << static_cast<int>(r.mode);
            EXPECT_DOUBLE_EQ(t->y(), 40);
        }
    }
}

TEST(TextField, FixedBoxKeepsItsSize) {
    TextField t;
    // No auto-size mode is set here, so this also fixes the default: a box given a size keeps it,
    // and a text too long for it does not stretch it.
    t.setBoxSize(120, 30);
    t.setText(QStringLiteral("Un texte bien trop long pour cette boîte"));
    EXPECT_DOUBLE_EQ(t.boxWidth(), 120);
    EXPECT_DOUBLE_EQ(t.boxHeight(), 30);
    EXPECT_EQ(t.contentBounds(), QRectF(0, 0, 120, 30));
    EXPECT_TRUE(t.contentContains(QPointF(119, 29)));
    // One unit past the right edge of a box 120 wide: the hit area is the box, even though the
    // text itself is longer.
    EXPECT_FALSE(t.contentContains(QPointF(121, 10)));
    // Setting the width changes the box, not the scale.
    t.setWidth(200);
    EXPECT_DOUBLE_EQ(t.boxWidth(), 200);
    EXPECT_DOUBLE_EQ(t.scaleX(), 1);
    EXPECT_DOUBLE_EQ(t.width(), 200);
}

TEST(TextField, LineCounts) {
    const QString verdict =
        QStringLiteral("Le niveau de maîtrise de la compétence est très satisfaisant, bravo !");
    struct Row {
        QString text;
        bool wrap;
        int minLines, maxLines;
    };
    // Wrapped rows allow a range, since where a line breaks depends on the letter widths. A line
    // feed at the end opens one more, empty line, so "fin\n" counts two, and an empty text still
    // counts one.
    const Row rows[] = {
        {verdict, false, 1, 1},
        {verdict, true, 3, 5},
        {QStringLiteral("a\nb\nc"), false, 3, 3},
        {QStringLiteral("insuffisant...\nIl est nécessaire"), true, 2, 3},
        {QStringLiteral("fin\n"), false, 2, 2},
        {QString(), true, 1, 1},
    };
    for (const Row& r : rows) {
        TextField t;
        // The width of 200 is what wrapped rows must keep. The height of 30 is only a start:
        // auto-size replaces it with the height of the text, as the last check of the loop
        // requires.
        t.setBoxSize(200, 30);
        t.setWordWrap(r.wrap);
        t.setAutoSize(AutoSize::Left);
        t.setText(r.text);
        EXPECT_GE(t.numLines(), r.minLines) << r.text.toStdString();
        EXPECT_LE(t.numLines(), r.maxLines) << r.text.toStdString();
        if (r.wrap) {
            // Wrapping keeps the width and grows the height.
            EXPECT_DOUBLE_EQ(t.boxWidth(), 200);
            // Lines wrap inside the gutters, not at the edges of the box, so the widest line has
            // 200 less both gutters to fit in.
            EXPECT_LE(t.textWidth(), 200 - 2 * TextField::Gutter);
        }
        EXPECT_DOUBLE_EQ(t.boxHeight(), t.textHeight() + 2 * TextField::Gutter);
    }
}

TEST(TextField, LeadingAddsSpaceBetweenLines) {
    auto t = autoField(QStringLiteral("un\ndeux\ntrois"));
    const double tight = t->textHeight();
    t->setLeading(6);
    // Leading goes between lines only: three lines have two gaps, so 6 adds 12 to the height and
    // not 18.
    EXPECT_NEAR(t->textHeight(), tight + 2 * 6, 1e-9);
}

/*---- Editing ----*/

namespace {

KeyEvent typed(const QString& s) {
    return KeyEvent{Key::None, s};
}
KeyEvent key(Key k) {
    return KeyEvent{k, {}};
}
// A dead key of the keyboard: its accent waits for the next letter.
KeyEvent deadKey(QChar accent) {
    // The last member marks the event as a dead key. The same character sent through typed() lacks
    // the mark and is a combining accent for the letter already before the caret, so the two
    // helpers test opposite orders of accent and letter.
    return KeyEvent{Key::None, QString(accent), true};
}

struct EditRow {
    const char* what;
    QString start;
    int caret; // -1: at the end
    std::vector<KeyEvent> keys;
    QString expected;
    int expectedCaret;
    // Zero sets no limit, as the rows that leave it out and type freely show.
    int maxChars = 0;
    bool multiline = false;
};

} // namespace

TEST(TextField, Editing) {
    // These are combining marks, but the rows expect composed letters: a circumflex and an e end
    // as one ê with the caret at 1. Only a mark with no letter to go on stays a unit of its own,
    // which then moves the caret by one.
    const QChar circumflex(0x0302), diaeresis(0x0308), acute(0x0301), grave(0x0300);
    // clang-format off
    const EditRow rows[] = {
        {"typing", "", -1, {typed("a"), typed("bc")}, "abc", 3},
        {"accented letters", "Pr", -1, {typed("é"), typed("nom")}, "Prénom", 6},
        {"dead circumflex", "", -1, {deadKey(circumflex), typed("e")}, "ê", 1},
        {"dead diaeresis", "ma", -1, {deadKey(diaeresis), typed("i"), typed("s")}, "maïs", 4},
        {"dead grave on a capital", "", -1, {deadKey(grave), typed("A")}, "À", 1},
        {"dead key then space", "", -1, {deadKey(acute), typed(" ")}, QString(QChar(0x00B4)), 1},
        {"dead key on a letter it cannot take", "", -1, {deadKey(circumflex), typed("x")}, "^x", 2},
        {"dead key twice", "", -1, {deadKey(circumflex), deadKey(circumflex)}, "^", 1},
        {"backspace drops a pending dead key", "ab", -1, {deadKey(circumflex), key(Key::Backspace), typed("e")}, "abe", 3},
        // A combining mark typed after its letter, as decomposing keyboards send it, goes on that letter.
        {"acute after its letter", "", -1, {typed("Z"), typed("o"), typed("e"), typed(acute)}, "Zoé", 3},
        {"acute after its letter, then more", "", -1, {typed("A"), typed("m"), typed("e"), typed(acute), typed("l"), typed("i"), typed("e")}, "Amélie", 6},
        {"diaeresis after its letter", "", -1, {typed("N"), typed("o"), typed("e"), typed(diaeresis), typed("l")}, "Noël", 4},
        {"a letter and its mark in one event", "Cl", -1, {typed(QStringLiteral("e\u0301o"))}, "Cléo", 4},
        {"a mark after a letter the caret went back to", "ab", 1, {typed(circumflex)}, "âb", 1},
        {"two marks on one letter", "", -1, {typed("o"), typed(QString(QChar(0x031B))), typed(QString(QChar(0x0301)))}, QStringLiteral("\u1EDB"), 1},
        {"a mark with no letter before it stays as typed", "", -1, {typed(acute), typed("e")}, QStringLiteral("\u0301e"), 2},
        {"a mark after a line feed stays apart", "a\n", -1, {typed(acute)}, QStringLiteral("a\n\u0301"), 3, 0, true},
        {"a mark composes in a full field", "abcde", -1, {typed(acute)}, "abcdé", 5, 5},
        {"dead key then a letter", "Ma", -1, {deadKey(diaeresis), typed("i"), typed("s")}, "Maïs", 4},
        {"dead key then a letter after a mark typed after its own", "", -1, {typed("e"), typed(acute), deadKey(grave), typed("a")}, "éà", 2},
        {"backspace", "Prenom", 3, {key(Key::Backspace)}, "Prnom", 2},
        {"backspace at the start", "abc", 0, {key(Key::Backspace)}, "abc", 0},
        {"delete", "abc", 0, {key(Key::Delete)}, "bc", 0},
        {"delete at the end", "abc", -1, {key(Key::Delete)}, "abc", 3},
        {"backspace removes a whole decomposed letter", QStringLiteral("e\u0301t"), 2, {key(Key::Backspace)}, "t", 0},
        {"arrows", "abc", -1, {key(Key::Left), key(Key::Left), typed("X"), key(Key::Right), typed("Y")}, "aXbYc", 4},
        {"arrows stop at the ends", "ab", -1, {key(Key::Right), key(Key::Left), key(Key::Left), key(Key::Left), typed("Z")}, "Zab", 1},
        {"home and end", "abc", 1, {key(Key::Home), typed("<"), key(Key::End), typed(">")}, "<abc>", 5},
        {"max chars", "", -1, {typed("abcdefg")}, "abcde", 5, 5},
        {"max chars reached", "abcde", -1, {typed("f"), key(Key::Backspace), typed("xy")}, "abcdx", 5, 5},
        {"enter on one line", "ab", -1, {key(Key::Enter)}, "ab", 2},
        {"enter on several lines", "ab", 1, {KeyEvent{Key::Enter, "\r"}}, "a\nb", 2, 0, true},
        {"home and end on a line", "un\ndeux", 4, {key(Key::Home), typed("["), key(Key::End), typed("]")}, "un\n[deux]", 9, 0, true},
        {"down keeps the column", "abcd\nabcd", 2, {key(Key::Down), typed("|")}, "abcd\nab|cd", 8, 0, true},
        {"up comes back", "abcd\nabcd", 2, {key(Key::Down), key(Key::Up), typed("^")}, "ab^cd\nabcd", 3, 0, true},
        {"down on the last line stays", "ab\ncd", 4, {key(Key::Down), typed("x")}, "ab\ncxd", 5, 0, true},
        {"control characters are not typed", "a", -1, {typed("\t"), typed("\b")}, "a", 1},
    };
    // clang-format on
    for (const EditRow& r : rows) {
        TextField t;
        t.setEditable(true);
        // Decides what Enter does: a single-line field ignores it, a multiline one inserts a line
        // feed, even when the event carries a carriage return.
        t.setMultiline(r.multiline);
        // The limit cuts typed text to what still fits instead of refusing it whole: at 5,
        // "abcdefg" leaves "abcde". It counts the composed result, so an accent that joins the
        // last letter of a full field is still accepted.
        t.setMaxChars(r.maxChars);
        t.setText(r.start);
        // Rows with -1 skip this call and so rely on setText leaving the caret at the end of the
        // text.
        if (r.caret >= 0) t.setCaret(r.caret);
        // The events of a row go to one field in order, because a pending accent or the column
        // kept by Up and Down lives in the field between them. In "un\ndeux" from caret 4, Home
        // goes to 3, "[" moves to 4, End goes to 8 and "]" ends at 9. In "abcd\nabcd" from 2, Down
        // lands on 5 + 2 = 7, and typing moves to 8.
        for (const KeyEvent& k : r.keys)
            t.keyInput(k);
        EXPECT_EQ(t.text(), r.expected) << r.what;
        EXPECT_EQ(t.caret(), r.expectedCaret) << r.what;
    }
}

TEST(TextField, TypingNeedsAnEditableField) {
    TextField t;
    t.setText(QStringLiteral("fixe"));
    // The field was never made editable, so this also checks that read-only is the default, for
    // typed text and for editing keys alike.
    t.keyInput(typed("x"));
    t.keyInput(key(Key::Backspace));
    EXPECT_EQ(t.text(), QStringLiteral("fixe"));
}

TEST(TextField, EditsReGrowTheAutoSizedBox) {
    TextField t;
    t.setEditable(true);
    t.setAutoSize(AutoSize::Left);
    const double empty = t.boxWidth();
    t.keyInput(typed("NOM"));
    EXPECT_GT(t.boxWidth(), empty);
    // The size of t is left at its default, so this holds only if that default gives the same
    // width as the 20 autoField uses.
    EXPECT_DOUBLE_EQ(t.boxWidth(), autoField(QStringLiteral("NOM"))->boxWidth());
}

TEST(TextField, ChangeListenersHearThePupilsEditsOnly) {
    TextField t;
    t.setEditable(true);
    int changes = 0;
    Connection c = t.onChange([&] { ++changes; });
    t.setText(QStringLiteral("ab"));
    EXPECT_EQ(changes, 0);
    t.keyInput(typed("c"));
    EXPECT_EQ(changes, 1);
    t.keyInput(key(Key::Left));         // a move is not an edit
    t.keyInput(deadKey(QChar(0x0302))); // nor is a pending accent
    EXPECT_EQ(changes, 1);
    // The o takes up the waiting circumflex, so accent and letter together count as one edit. Left
    // had moved the caret before the c, which is why ô lands there.
    t.keyInput(typed("o"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(t.text(), QStringLiteral("abôc"));
    // Resetting the connection detaches the listener: the backspace that follows still edits the
    // text, but the count stays at 2.
    c.reset();
    t.keyInput(key(Key::Backspace));
    EXPECT_EQ(changes, 2);
}

TEST(TextField, APressGivesTheFocusAndTheStageRoutesKeys) {
    Stage stage(400, 300);
    auto* t = stage.root()->add<TextField>("ch_Nom");
    t->setBoxSize(150, 30);
    t->setPos(100, 100);
    t->setEditable(true);
    EXPECT_FALSE(t->hasFocus());
    // The box spans 100 to 250 across and 100 to 130 down on the stage, so this point lies inside
    // it. The text is then sent to the stage, not the field, and arrives only through the focus.
    stage.pointerPress(QPointF(150, 115));
    stage.pointerRelease(QPointF(150, 115));
    EXPECT_TRUE(t->hasFocus());
    stage.keyInput(typed("Dupont"));
    EXPECT_EQ(t->text(), QStringLiteral("Dupont"));
    // A read-only field gives the focus up.
    t->setEditable(false);
    EXPECT_FALSE(t->hasFocus());
}

TEST(TextField, APressPutsTheCaretUnderThePointer) {
    Stage stage(400, 300);
    auto* t = stage.root()->add<TextField>();
    t->setAutoSize(AutoSize::Left);
    t->setEditable(true);
    t->setText(QStringLiteral("abcdef"));
    // The field sits at the stage's origin, unscaled, so stage and field coordinates agree. The
    // exact caret depends on the letter widths, hence the check for any position strictly inside
    // the word.
    stage.pointerPress(QPointF(t->boxWidth() / 2, t->boxHeight() / 2));
    EXPECT_GT(t->caret(), 0);
    EXPECT_LT(t->caret(), 6);
    stage.pointerPress(QPointF(1, t->boxHeight() / 2));
    EXPECT_EQ(t->caret(), 0);
}

// The angle names a field puts under one hat: three capitals standing alone, the middle one
// circumflexed; the text shown has that letter bare.
TEST(TextField, AngleNamesInRunningText) {
    struct Cas {
        const char* texte;
        // Start and length of each name, counted in the QString and not in the bytes of texte: the
        // first row's name starts at 8, although the curly apostrophe makes it byte 10 in UTF-8.
        std::vector<std::pair<int, int>> noms;
        const char* montre;
    };
    // The row with no names holds the near misses: a fourth capital on either side, a small letter
    // at either end, two letters only, and the hat on the first letter. Their hats must stay in
    // the text shown.
    const Cas cas[] = {
        {"l’angle BÂC.", {{8, 3}}, "l’angle BAC."},
        {"IÔA~=~x", {{0, 3}}, "IOA~=~x"},
        {"(BÂC) et DÂE", {{1, 3}, {9, 3}}, "(BAC) et DAE"},
        {"sin BĈA = AB/AC", {{4, 3}}, "sin BCA = AB/AC"},
        {"BÂCD, ABÂC, BÂc, bÂC, BÂ, ÂBC", {}, "BÂCD, ABÂC, BÂc, bÂC, BÂ, ÂBC"},
        {"FENÊTRE, CÔTÉ, BAC", {}, "FENÊTRE, CÔTÉ, BAC"},
        {"", {}, ""},
    };
    for (const Cas& c : cas) {
        const QString t = QString::fromUtf8(c.texte);
        SCOPED_TRACE(c.texte);
        QString montre;
        EXPECT_EQ(angleNames(t, &montre), c.noms);
        EXPECT_EQ(montre, QString::fromUtf8(c.montre));
        // The output text is optional; leaving it out must not change the names found.
        EXPECT_EQ(angleNames(t), c.noms);
    }
    // The field's text and its measures are those of the text as written.
    TextField f;
    f.setAutoSize(AutoSize::Left);
    f.setText(QStringLiteral("BÂC"));
    EXPECT_EQ(f.text(), QStringLiteral("BÂC"));
    EXPECT_EQ(f.numLines(), 1);
}

// What a field paints has a version: every change of it gives a new one, never one another field has
// had, and a move or a fade alone keeps it. A field that shows its caret has none (it is painted each
// time), nor, faded, one over a background or in a border (its text is faded over them, not with them).
TEST(TextField, ItsContentHasAVersionWhileItCanBePaintedFromAnImage) {
    Stage stage(400, 300);
    auto* t = stage.root()->add<TextField>("t");
    auto* other = stage.root()->add<TextField>("autre");
    t->setAutoSize(AutoSize::Left);
    t->setText(QStringLiteral("AB = "));
    // The steps run in order on the same field and build on each other. The field's own alpha
    // stays at 0.5 after the fade, yet versions are still expected once it has a background and a
    // border: what counts is the alpha passed to contentVersion, here 1.
    const struct {
        const char* change;
        std::function<void()> apply;
        bool newVersion;
    } steps[] = {
        {"nothing", [] {}, false},
        {"moved", [&] { t->setPos(12.5, 40.25); }, false},
        {"turned and scaled", [&] { t->setRotation(12), t->setScale(1.4); }, false},
        {"faded", [&] { t->setAlpha(0.5); }, false},
        {"the same text again", [&] { t->setText(QStringLiteral("AB = ")); }, false},
        {"text", [&] { t->setText(QStringLiteral("AC = ")); }, true},
        {"size", [&] { t->setSize(26); }, true},
        {"colour", [&] { t->setColor(0x3BAEDA); }, true},
        {"alignment", [&] { t->setAlign(TextAlign::Right); }, true},
        {"auto-size", [&] { t->setAutoSize(AutoSize::None); }, true},
        {"box", [&] { t->setBoxSize(90, 40); }, true},
        {"width", [&] { t->setWidth(120); }, true},
        {"word wrap", [&] { t->setWordWrap(true); }, true},
        {"leading", [&] { t->setLeading(3); }, true},
        {"background", [&] { t->setBackground(true, 0xFFEEDD); }, true},
        {"border", [&] { t->setBorder(true, 0x222222); }, true},
        {"editable", [&] { t->setEditable(true); }, true},
        {"caret", [&] { t->setCaret(1); }, true},
        {"another field changed", [&] { other->setText(QStringLiteral("x")); }, false},
    };
    // Starts with the other field's version, so a clash between the two fields is caught as well
    // as a return to an old version of t.
    std::set<std::uint64_t> seen{other->contentVersion(1)};
    std::uint64_t last = t->contentVersion(1);
    // Zero stands for no version, so it must be ruled out before versions are compared.
    ASSERT_NE(last, 0u);
    seen.insert(last);
    for (const auto& s : steps) {
        s.apply();
        const std::uint64_t v = t->contentVersion(1);
        ASSERT_NE(v, 0u) << s.change;
        EXPECT_EQ(v != last, s.newVersion) << s.change;
        if (s.newVersion) {
            // Comparing with the previous version alone would miss a number coming back after
            // several changes; the set remembers them all.
            EXPECT_TRUE(seen.insert(v).second) << s.change << ": a version seen before";
        }
        last = v;
    }
    EXPECT_NE(other->contentVersion(1), 0u);
    EXPECT_TRUE(seen.insert(other->contentVersion(1)).second) << "another field's version was this one's";

    // Faded: none over a background or in a border.
    const struct {
        // Any alpha below 1 counts as faded, even 0.99, and either a background or a border is
        // enough to withhold the version. With neither, a fade keeps it; at full alpha both may be
        // present.
        bool background, border;
        double alpha;
        bool version;
    } fades[] = {{true, true, 0.5, false},
                 {true, false, 0.5, false},
                 {false, true, 0.99, false},
                 {false, false, 0.5, true},
                 {true, true, 1, true}};
    t->setEditable(false);
    for (const auto& f : fades) {
        t->setBackground(f.background);
        t->setBorder(f.border);
        EXPECT_EQ(t->contentVersion(f.alpha) != 0, f.version)
            << f.background << " " << f.border << " " << f.alpha;
    }
    // With the focus, an editable field shows its caret: none until it loses the focus.
    t->setEditable(true);
    const std::uint64_t before = t->contentVersion(1);
    stage.setFocus(t);
    ASSERT_TRUE(t->hasFocus());
    EXPECT_EQ(t->contentVersion(1), 0u);
    stage.setFocus(nullptr);
    // Gaining and losing the focus changes nothing in the content, so the version from before must
    // come back rather than a new one.
    EXPECT_EQ(t->contentVersion(1), before);
}
