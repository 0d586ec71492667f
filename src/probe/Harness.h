#pragma once
#include "platform/Events.h"
#include "platform/Render.h"
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class Appli;
class Node;
class Stage;

// The headless stage for tests and the probe tool: the application at a chosen screen size, with
// the manual clock, a fixed random seed, recorded log and links, and pointer and key input by node
// path or by screen pixel. Paths are chains of node names from the stage joined by "/", each step
// searched among descendants depth-first, topmost child first.
class Harness {
  public:
    Harness(int width = 1024, int height = 768, std::uint64_t seed = 1);
    ~Harness();

    // Launches the program: screen 1, then the menu.
    void start();
    Stage& stage();
    Appli& app();
    Node* root();
    int screen() const; // current screen number (0 before start)

    Node* find(const QString& path) const; // null when absent
    template <class T> T* findAs(const QString& path) const { return dynamic_cast<T*>(find(path)); }
    // Like find, but a test failure (exception) with the path when absent.
    Node* need(const QString& path) const;

    /*---- Input ----*/
    QPointF centre(const QString& path) const; // centre of the node's stage bounds
    void press(const QString& path);
    void release(const QString& path);
    void click(const QString& path);
    void pressAt(double x, double y);
    void releaseAt(double x, double y);
    void clickAt(double x, double y);
    void moveTo(double x, double y);
    // Press on the node, move to (x, y) in `steps` frames, release there.
    void drag(const QString& path, double x, double y, int steps = 10);
    void dragAt(double fromX, double fromY, double x, double y, int steps = 10);
    void type(const QString& text);
    void key(Key k);

    /*---- Time ----*/
    void advance(double seconds);
    void frames(int n);

    /*---- Reading ----*/
    QString text(const QString& path) const;
    int look(const QString& path) const;
    bool visible(const QString& path) const; // the node and its ancestors shown on their looks
    bool enabled(const QString& path) const; // a press at its centre reaches it (or a descendant)
    const QStringList& log() const;
    bool logged(const QString& line) const;
    const QStringList& links() const;
    QString lastLink() const;
    int listeners() const; // live listeners, frame callbacks and delayed calls
    RenderedImage shot() const;
    bool shot(const QString& pngPath) const;
    // The subtree as text: names, looks, texts, bounds.
    QString dump(const QString& path) const;

  private:
    int w_, h_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Appli> app_;
};
