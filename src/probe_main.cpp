// ortalis-probe: drives the headless stage from the command line (screenshots, scenarios, the
// calculator and the expression compiler), for tests and for looking at screens without a display.
#include "platform/System.h"
#include "probe/Harness.h"
#include "probe/Scenario.h"
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#if __has_include("parsers/ProbeCompile.h")
#include "parsers/ProbeCompile.h"
#define ORTALIS_HAS_COMPILE 1
#endif
#if __has_include("tools/ProbeCalc.h")
#include "tools/ProbeCalc.h"
#define ORTALIS_HAS_CALC 1
#endif

namespace {

int usage(QTextStream& err) {
    err << "usage:\n"
           "  ortalis-probe shot [--size WxH] [--seed N] [--script FILE] OUT.png\n"
           "  ortalis-probe run [--size WxH] [--seed N] FILE\n"
           "  ortalis-probe calc [--] EXPR\n"
           "  ortalis-probe compile [--] EXPR\n";
    err.flush();
    return 2;
}

bool parseSize(const QString& s, Scenario::Options& o) {
    const QStringList p = s.toLower().split('x');
    if (p.size() != 2) return false;
    bool a = false, b = false;
    const int w = p[0].toInt(&a), h = p[1].toInt(&b);
    if (!a || !b || w <= 0 || h <= 0 || w > 8000 || h > 8000) return false;
    o.width = w, o.height = h, o.sizeGiven = true;
    return true;
}

// The expression of calc and compile: taken literally (even empty or starting with "-"), after an
// optional "--".
bool literalArgument(const QStringList& args, QString& expr) {
    if (args.size() == 3 && args[2] == "--") return expr = QString(), true;
    if (args.size() == 3) return expr = args[2], true;
    if (args.size() == 4 && args[2] == "--") return expr = args[3], true;
    if (args.size() == 2) return expr = QString(), true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The arguments as given: Qt takes its own options (-platform, -reverse…) out of argv, and an
    // expression such as "-reverse" must reach the compiler untouched.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Run without a desktop session: a private runtime folder keeps Qt from warning about its absence.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    int qtArgc = 1;
    QGuiApplication qapp(qtArgc, argv);
    QTextStream out(stdout), err(stderr);
    if (args.size() < 2) return usage(err);
    const QString cmd = args[1];

    if (cmd == "calc" || cmd == "compile") {
        QString expr;
        if (!literalArgument(args, expr)) return usage(err);
        if (cmd == "compile") {
#ifdef ORTALIS_HAS_COMPILE
            return probeCompile(expr, out);
#else
            err << "compile: not available\n";
            return 3;
#endif
        }
#ifdef ORTALIS_HAS_CALC
        return probeCalc(expr, out);
#else
        err << "calc: not available\n";
        return 3;
#endif
    }

    if (cmd != "shot" && cmd != "run") return usage(err);
    Scenario::Options o;
    QString script, target;
    for (int i = 2; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--size" && i + 1 < args.size()) {
            if (!parseSize(args[++i], o)) return usage(err);
        } else if (a == "--seed" && i + 1 < args.size()) {
            bool ok = false;
            o.seed = args[++i].toULongLong(&ok);
            o.seedGiven = true;
            if (!ok) return usage(err);
        } else if (a == "--script" && i + 1 < args.size() && cmd == "shot") {
            script = args[++i];
        } else if (target.isEmpty() && !a.startsWith("--")) {
            target = a;
        } else {
            return usage(err);
        }
    }
    if (target.isEmpty()) return usage(err);

    Scenario sc(o, out);
    if (cmd == "run") {
        // A drawn part that the code requires and does not find fails the scenario, by name.
        QStringList manquantes;
        sys::setMissingPartHook([&manquantes](const QString& path) { manquantes << path; });
        const int rc = sc.runFile(target);
        for (const QString& m : manquantes)
            err << "Partie manquante : " << m << "\n";
        return rc != 0 ? rc : (manquantes.isEmpty() ? 0 : 1);
    }

    if (!script.isEmpty()) {
        const int rc = sc.runFile(script);
        if (rc != 0) return rc;
    }
    if (!sc.started()) sc.harness().start();
    if (!sc.harness().shot(target)) {
        err << "cannot write " << target << "\n";
        return 1;
    }
    return 0;
}
