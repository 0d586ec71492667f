#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// What the program hands to the machine: diagnostic lines, links to open, and the name of the
// operating system. In tests the log and the links are recorded instead.
namespace sys {
// One line per diagnostic: in the program, a debug message of the logging category
// "ortalis.diagnostic", off unless QT_LOGGING_RULES turns it on; recorded in tests.
void debugLog(const QString& line);
// Hands a web address or a mailto: link to the operating system.
void openLink(const QString& url);
QString osName();
// A named part that the code requires is missing from a drawn asset: logged as
// "Partie manquante : <path>", then handed to the hook (tests fail the running test there).
void reportMissingPart(const QString& path);
// Sets the hook for missing parts; returns the previous one.
std::function<void(const QString&)> setMissingPartHook(std::function<void(const QString&)> hook);

// Test support: record instead of acting.
void setRecording(bool on);
const QStringList& recordedLog();
const QStringList& recordedLinks();
void clearRecords();
void setOsNameOverride(const QString& name); // empty: the real name
} // namespace sys
