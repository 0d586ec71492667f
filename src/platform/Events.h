#pragma once
#include <QPointF>
#include <QString>

class Node;

enum class PointerType { Press, Release, Click, Move, RollOver, RollOut };

// What a pointer listener receives. `target` is the node the pointer hit (the stage when none);
// `current` is the node whose listener runs; `local` is the pointer in `current`'s frame.
struct PointerEvent {
    PointerType type;
    QPointF stage;
    QPointF local;
    Node* target = nullptr;
    Node* current = nullptr;
};

// Keys the stage forwards to the focused text field (and to key listeners).
enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter, Tab, BackTab, Escape, Up, Down };

struct KeyEvent {
    Key key = Key::None;
    // The characters typed. A combining mark in it belongs to the letter before it, as decomposing
    // keyboards and input tools send it.
    QString text;
    // A dead key: `text` is its combining accent, which goes on the next letter typed.
    bool dead = false;
};
