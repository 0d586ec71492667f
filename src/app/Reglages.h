#pragma once
#include <QString>

// The addresses that the program hands to the operating system, kept in one place.
namespace reglages {

// The author's mail address and the subject of the mails written to it.
inline const QString mailAuteur = QStringLiteral("auteur@example.org");
inline const QString sujetMail = QStringLiteral("Ortalis");
// The maker's page on a social network.
inline const QString pageReseauSocial = QStringLiteral("https://social.example.org/@ortalis");
// The maker's web site; a page is chosen by its number.
inline const QString siteEditeur = QStringLiteral("https://www.example.org/");

// A new mail to the author, with its subject.
inline QString lienMail() {
    return QStringLiteral("mailto:") + mailAuteur + QStringLiteral("?subject=") + sujetMail;
}
// Page n of the maker's web site.
inline QString pageSite(int n) {
    return siteEditeur + QStringLiteral("?p=") + QString::number(n);
}
// The fixed page of the maker's web site that the end-of-exercise report opens (`btDownload`).
inline QString pageTelechargement() {
    return siteEditeur + QStringLiteral("ortalis/telechargement");
}

} // namespace reglages
