/*
 * Plays scenario text line by line against a Harness that is created on first need. runFile()
 * hands the file's text to runText(), which passes the lines to runLine() until one returns a
 * non-zero code. There the first word picks a branch, and the helpers throw Failure to leave with
 * an exit code and a message. The harness, the options and the last mark persist, so a line acts
 * on the state left by earlier ones.
 */
#include "probe/Scenario.h"
#include "platform/Events.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "probe/Harness.h"
#include <QFile>
#include <map>
#include <stdexcept>

namespace {

// Caught in runLine(), where code becomes the return value and why is printed under the line that
// failed.
struct Failure {
    int code; // 1: expectation failed, 2: malformed line
    QString why;
};

// Splits a line into words; a double-quoted word keeps its spaces, with \n, \" and \\ escapes.
QStringList words(const QString& line) {
    QStringList out;
    int i = 0;
    const int n = line.size();
    while (i < n) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n) break;
        QString w;
        // Only a quote at the start of a word opens a quoted one: a"b stays a single word, while
        // "a"b gives two, a and b. An empty pair of quotes yields an empty word, which still
        // counts for arity().
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i];
                // A backslash takes the next character with it, so \" does not close the word;
                // characters other than n and t stand for themselves. A backslash that ends the
                // line is kept as text, and the word then fails as unclosed.
                if (c == '\\' && i + 1 < n) {
                    const QChar e = line[i + 1];
                    w += e == 'n' ? QChar('\n') : e == 't' ? QChar('\t') : e;
                    i += 2;
                } else if (c == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    w += c;
                    ++i;
                }
            }
            if (!closed) throw Failure{2, "unclosed quote"};
        } else {
            while (i < n && !line[i].isSpace())
                w += line[i++];
        }
        out << w;
    }
    return out;
}

// The whole word must parse in the C locale: 1.5 and 1e3 pass, while 1,5 stops the scenario as
// malformed.
double number(const QString& s) {
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok) throw Failure{2, "number expected: " + s};
    return v;
}

bool boolean(const QString& s) {
    if (s == "true") return true;
    if (s == "false") return false;
    throw Failure{2, "true or false expected: " + s};
}

// n counts the command word too, hence n - 1 in the message: move passes 3 for its two
// coordinates.
void arity(const QStringList& w, int n) {
    if (w.size() != n) throw Failure{2, QString("%1 argument(s) expected").arg(n - 1)};
}

Key keyNamed(const QString& s) {
    static const std::map<QString, Key> keys{
        {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Left", Key::Left},
        {"Right", Key::Right},         {"Home", Key::Home},     {"End", Key::End},
        {"Enter", Key::Enter},         {"Return", Key::Enter},  {"Tab", Key::Tab},
        {"BackTab", Key::BackTab},     {"Escape", Key::Escape}, {"Up", Key::Up},
        {"Down", Key::Down},
    };
    auto it = keys.find(s);
    if (it == keys.end()) throw Failure{2, "unknown key: " + s};
    return it->second;
}

QString shown(const QString& s) {
    return "\"" + QString(s).replace("\n", "\\n") + "\"";
}

} // namespace

Scenario::Scenario(Options o, QTextStream& out) : o_(o), out_(out) {}
// Defined here, where Harness is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
Scenario::~Scenario() = default;

// The options are read once, at creation, so a later change to them would not reach the harness;
// this is why size and seed are refused once it exists.
Harness& Scenario::harness() {
    if (!harness_) harness_ = std::make_unique<Harness>(o_.width, o_.height, o_.seed);
    return *harness_;
}

int Scenario::runFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        out_ << path << ": cannot read the file\n";
        return 2;
    }
    return runText(QString::fromUtf8(f.readAll()), path);
}

int Scenario::runText(const QString& text, const QString& source) {
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int rc = runLine(lines[i], i + 1, source);
        if (rc != 0) return rc;
    }
    out_.flush();
    return 0;
}

int Scenario::runLine(const QString& raw, int number_, const QString& source) {
    QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith('#')) return 0;
    try {
        const QStringList w = words(line);
        const QString& cmd = w[0];
        // Creates the harness if needed but does not launch the program: among the commands, only
        // start calls Harness::start().
        auto needStarted = [&]() -> Harness& { return harness(); };
        auto path = [&](int i) { return w.value(i); };
        auto pixel = [&]() { return w.size() == 3; };

        if (cmd == "size") {
            arity(w, 3);
            if (harness_) throw Failure{2, "size must come before start"};
            o_.width = static_cast<int>(number(w[1]));
            o_.height = static_cast<int>(number(w[2]));
            // Checked after truncation, so 0.5 becomes 0 and is refused; each side may run from 1
            // to 8000.
            if (o_.width <= 0 || o_.height <= 0 || o_.width > 8000 || o_.height > 8000)
                throw Failure{2, "size out of range"};
        } else if (cmd == "seed") {
            arity(w, 2);
            if (harness_) throw Failure{2, "seed must come before start"};
            o_.seed = static_cast<std::uint64_t>(number(w[1]));
        } else if (cmd == "start") {
            arity(w, 1);
            needStarted().start();
        } else if (cmd == "press" || cmd == "release" || cmd == "click") {
            if (w.size() != 2 && w.size() != 3) throw Failure{2, "a path or two coordinates expected"};
            Harness& h = needStarted();
            if (pixel()) {
                const double x = number(w[1]), y = number(w[2]);
                cmd == "press" ? h.pressAt(x, y) : cmd == "release" ? h.releaseAt(x, y) : h.clickAt(x, y);
            } else {
                // A missing node counts as a failed expectation (code 1), whereas a wrong word
                // count is a malformed line (code 2).
                if (!h.find(path(1))) throw Failure{1, "no node " + path(1)};
                cmd == "press" ? h.press(path(1)) : cmd == "release" ? h.release(path(1)) : h.click(path(1));
            }
        } else if (cmd == "move") {
            arity(w, 3);
            needStarted().moveTo(number(w[1]), number(w[2]));
        } else if (cmd == "drag") {
            arity(w, 4);
            Harness& h = needStarted();
            if (!h.find(path(1))) throw Failure{1, "no node " + path(1)};
            h.drag(path(1), number(w[2]), number(w[3]));
        } else if (cmd == "wait") {
            arity(w, 2);
            const double s = number(w[1]);
            if (s < 0 || s > 3600) throw Failure{2, "duration out of range"};
            needStarted().advance(s);
        } else if (cmd == "type") {
            // The rest of the line, or one quoted word.
            QString t = line.mid(4).trimmed();
            // Unquoted text comes from the line itself and keeps its inner runs of spaces. Quoted
            // text is split again to resolve its escapes, and only the first word is used: type "a
            // b" c enters just a b.
            if (t.startsWith('"')) t = words(t).value(0);
            needStarted().type(t);
        } else if (cmd == "key") {
            arity(w, 2);
            needStarted().key(keyNamed(w[1]));
        } else if (cmd == "shot") {
            arity(w, 2);
            if (!needStarted().shot(w[1])) throw Failure{1, "cannot write " + w[1]};
        } else if (cmd == "dump") {
            if (w.size() > 2) throw Failure{2, "one path expected"};
            Harness& h = needStarted();
            if (w.size() == 2 && w[1] != "stage" && !h.find(w[1])) throw Failure{1, "no node " + w[1]};
            out_ << h.dump(w.value(1));
        } else if (cmd == "mark") {
            arity(w, 1);
            // Keeps the current count for a later "expect listeners marked"; a new mark replaces
            // the previous one.
            mark_ = needStarted().listeners();
        } else if (cmd == "expect") {
            if (w.size() < 2) throw Failure{2, "expect what?"};
            Harness& h = needStarted();
            const QString& what = w[1];
            // Returns the path it has checked, so that the check can sit inside the argument of
            // the reading call.
            auto node = [&](const QString& p) {
                if (!h.find(p)) throw Failure{1, "no node " + p};
                return p;
            };
            if (what == "screen") {
                arity(w, 3);
                const int want = static_cast<int>(number(w[2]));
                if (h.screen() != want)
                    throw Failure{1, QString("screen %1, expected %2").arg(h.screen()).arg(want)};
            } else if (what == "text") {
                arity(w, 4);
                const QString got = h.text(node(w[2]));
                if (got != w[3]) throw Failure{1, "text " + shown(got) + ", expected " + shown(w[3])};
            } else if (what == "look") {
                arity(w, 4);
                const int got = h.look(node(w[2]));
                if (got != static_cast<int>(number(w[3])))
                    throw Failure{1, QString("look %1, expected %2").arg(got).arg(w[3])};
            } else if (what == "visible" || what == "enabled") {
                arity(w, 4);
                const bool want = boolean(w[3]);
                const bool got = what == "visible" ? h.visible(node(w[2])) : h.enabled(node(w[2]));
                if (got != want) throw Failure{1, QString("%1 is %2").arg(what, got ? "true" : "false")};
            } else if (what == "log") {
                arity(w, 3);
                if (!h.logged(w[2])) throw Failure{1, "no log line " + shown(w[2])};
            } else if (what == "link") {
                arity(w, 3);
                // A substring is enough here, unlike text, which must match whole.
                if (!h.lastLink().contains(w[2])) throw Failure{1, "last link " + shown(h.lastLink())};
            } else if (what == "listeners") {
                arity(w, 3);
                int want = 0;
                if (w[2] == "marked") {
                    // mark_ is -1 until a mark line runs; asking for it earlier is an error in the
                    // scenario (code 2), not a failed expectation.
                    if (mark_ < 0) throw Failure{2, "no mark before"};
                    want = mark_;
                } else {
                    want = static_cast<int>(number(w[2]));
                }
                if (h.listeners() != want)
                    throw Failure{1, QString("%1 listeners, expected %2").arg(h.listeners()).arg(want)};
            } else {
                throw Failure{2, "unknown expect: " + what};
            }
        } else {
            throw Failure{2, "unknown command: " + cmd};
        }
    } catch (const Failure& f) {
        // Flushed here because runText() returns at once on a failure, without reaching its own
        // flush.
        out_ << source << ":" << number_ << ": " << line << "\n  " << f.why << "\n";
        out_.flush();
        return f.code;
    } catch (const std::exception& e) {
        // Other standard exceptions also end the run, with the same code as a failed expectation.
        out_ << source << ":" << number_ << ": " << line << "\n  " << e.what() << "\n";
        out_.flush();
        return 1;
    }
    return 0;
}
