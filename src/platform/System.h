#pragma once
#include <QString>
#include <QStringList>

// What the program hands to the machine: diagnostic lines, links to open, and the name of the
// operating system. In tests the log and the links are recorded instead.
namespace sys {
// One line per diagnostic: written on stderr by the program, recorded in tests.
void debugLog(const QString& line);
// Hands a web address or a mailto: link to the operating system.
void openLink(const QString& url);
QString osName();

// Test support: record instead of acting.
void setRecording(bool on);
const QStringList& recordedLog();
const QStringList& recordedLinks();
void clearRecords();
void setOsNameOverride(const QString& name); // empty: the real name
} // namespace sys
