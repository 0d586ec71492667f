#pragma once
#include <QString>
#include <QTextStream>
#include <cstdint>
#include <memory>

class Harness;

// Plays a scenario file on the headless stage: one command a line, "#" starts a comment. Stops at the
// first failed expectation (exit code 1) or malformed line (exit code 2), printing the line number
// and the line; 0 when every line passed.
class Scenario {
  public:
    struct Options {
        int width = 1024, height = 768;
        std::uint64_t seed = 1;
        bool sizeGiven = false, seedGiven = false;
    };
    explicit Scenario(Options o, QTextStream& out);
    ~Scenario();

    int runFile(const QString& path);
    int runText(const QString& text, const QString& source = "scenario");
    // The harness, created by the first line that needs it (`size` and `seed` must come before).
    Harness& harness();
    bool started() const { return harness_ != nullptr; }

  private:
    int runLine(const QString& line, int number, const QString& source);
    Options o_;
    QTextStream& out_;
    std::unique_ptr<Harness> harness_;
    int mark_ = -1;
};
