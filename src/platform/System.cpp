/*
 * Diagnostics and links go to the machine or, while recording is on, into lists in one shared
 * record; the system name and the missing-part hook are replaced independently of that switch.
 */
#include "platform/System.h"
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QSysInfo>
#include <QUrl>

namespace {
// The program's diagnostics: silent unless asked for, e.g. QT_LOGGING_RULES="ortalis.diagnostic=true".
Q_LOGGING_CATEGORY(lcDiagnostic, "ortalis.diagnostic", QtInfoMsg)

struct Records {
    bool on = false;
    QStringList log, links;
    QString osOverride;
};
// Built on the first call, so it is ready even during static initialization.
Records& records() {
    static Records r;
    return r;
}
} // namespace

namespace sys {

void debugLog(const QString& line) {
    Records& r = records();
    if (r.on) {
        r.log << line;
        return;
    }
    // Without noquote, the QString would be printed in quotes with special characters escaped.
    qCDebug(lcDiagnostic).noquote() << line;
}

void openLink(const QString& url) {
    Records& r = records();
    if (r.on) {
        r.links << url;
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

QString osName() {
    const QString& o = records().osOverride;
    return o.isEmpty() ? QSysInfo::prettyProductName() : o;
}

void setRecording(bool on) {
    records().on = on;
}
const QStringList& recordedLog() {
    return records().log;
}
const QStringList& recordedLinks() {
    return records().links;
}
// The recording switch and the system name override keep their values.
void clearRecords() {
    records().log.clear();
    records().links.clear();
}
void setOsNameOverride(const QString& name) {
    records().osOverride = name;
}

} // namespace sys

namespace sys {
namespace {
std::function<void(const QString&)>& missingPartHook() {
    static std::function<void(const QString&)> h;
    return h;
}
} // namespace

void reportMissingPart(const QString& path) {
    debugLog(QStringLiteral("Partie manquante : %1").arg(path));
    // Calling an empty std::function throws, hence the test.
    if (missingPartHook()) missingPartHook()(path);
}

// The old hook is moved out to the caller, who can pass it back to restore it; an empty one
// removes the hook.
std::function<void(const QString&)> setMissingPartHook(std::function<void(const QString&)> hook) {
    return std::exchange(missingPartHook(), std::move(hook));
}
} // namespace sys
